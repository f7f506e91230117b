#pragma once
// Reading a file the test's run wrote, whole, to compare or search it; a folder of the test's own.

#include <stdlib.h>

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

/// A new folder under the temporary folder, removed with everything in it at the end.
struct TempDir {
    std::filesystem::path dir;
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sr-test-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};

} // namespace sr::test
