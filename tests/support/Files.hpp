#pragma once
// Reading a file the test's run wrote, whole, to compare or search it.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace sr::test {

/// The file's bytes as they are; empty when it cannot be opened (the comparison then says so).
inline std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace sr::test
