#include "engine/core/Fatal.hpp"

#include <cstdio>
#include <cstdlib>

namespace sr {

void Fatal(std::string_view what) {
    // Straight to stderr: the log's echo may be off, and nothing else runs after this.
    std::fprintf(stderr, "fatal: %.*s\n", static_cast<int>(what.size()), what.data());
    std::fflush(stderr);
    std::abort();
}

} // namespace sr
