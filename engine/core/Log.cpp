/*
 * Keeps the log in one process-wide state, created on first use, beside a count of lines ever
 * written. Trimming and clearing shorten the list but leave the count alone, so a mark taken
 * earlier can still be turned into a position among the kept lines.
 */
#include "engine/core/Log.hpp"

#include "engine/core/SafeText.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdio>

namespace sr {
namespace {
struct LogState {
    std::vector<std::string> lines;
    uint64_t written = 0; ///< lines ever written, those trimmed and cleared away included
    bool echo = false;
};
LogState& State() {
    static LogState s;
    return s;
}
// Keeps memory bounded in very long runs; reports show the newest lines.
constexpr size_t kMaxLines = 20000;
} // namespace

void Log::Write(std::string_view line) {
    auto& s = State();
    // Dropping 10000 lines at once keeps the costly erase at the front rare.
    if (s.lines.size() >= kMaxLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxLines / 2);
    const std::string& kept = s.lines.emplace_back(SafeText(line));
    ++s.written;
    if (s.echo) std::fprintf(stderr, "strandrunner: %s\n", kept.c_str());
}
const std::vector<std::string>& Log::Lines() {
    return State().lines;
}
uint64_t Log::Written() {
    return State().written;
}
std::vector<std::string> Log::LinesSince(uint64_t mark) {
    const auto& s = State();
    // Number of the oldest kept line: 25000 written with 15000 kept gives 10000, so mark 12000
    // skips 2000 lines and mark 3000 skips none.
    const uint64_t firstKept = s.written - s.lines.size();
    const auto skip = static_cast<std::ptrdiff_t>(std::max(mark, firstKept) - firstKept);
    if (skip >= static_cast<std::ptrdiff_t>(s.lines.size())) return {};
    return {s.lines.begin() + skip, s.lines.end()};
}
void Log::Clear() {
    State().lines.clear();
}
void Log::SetEcho(bool on) {
    State().echo = on;
}
bool Log::Contains(std::string_view line) {
    const auto& l = State().lines;
    return std::find(l.begin(), l.end(), line) != l.end();
}

} // namespace sr
