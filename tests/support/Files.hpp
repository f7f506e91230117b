#pragma once
// Reading a file the test's run wrote, whole, to compare or search it; a folder of the test's own.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sr::test {

/// The file's bytes as they are; empty when it cannot be opened (the comparison then says so).
inline std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// A new folder under the temporary folder, removed with everything in it at the end. Its name is
/// made unique by mkdtemp ("<prefix>-XXXXXX"), so tests that run at once, in one process or in
/// several, never share one. Throws when no folder can be made: a test never goes on with a path
/// that is not its own.
class TempFolder {
public:
    explicit TempFolder(std::string_view prefix = "sr-test") {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    /// A path inside the folder.
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace sr::test
