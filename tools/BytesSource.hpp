#pragma once
// Writes bytes as a C++ string literal for the build's bake tools: compilers read one long
// literal far faster than a list of numbers. Three-digit octal escapes throughout, so that no
// escape runs into the character after it.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>

namespace tools {

inline void WriteLiteral(std::ostream& out, std::string_view bytes) {
    constexpr size_t kPerLine = 64;
    if (bytes.empty()) out << "    \"\"\n";
    for (size_t at = 0; at < bytes.size(); at += kPerLine) {
        out << "    \"";
        for (size_t i = at; i < bytes.size() && i < at + kPerLine; ++i) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", unsigned(static_cast<unsigned char>(bytes[i])));
            out << escape;
        }
        out << "\"\n";
    }
}

/// Writes `text` to a file beside `path` and renames it into place, so that a build stopped half
/// way never leaves half a source. False, with a line on stderr, when that fails.
inline bool ReplaceFile(const std::filesystem::path& path, const std::string& text) {
    const std::filesystem::path part = path.string() + ".part";
    {
        std::ofstream file(part, std::ios::binary | std::ios::trunc);
        if (!file.write(text.data(), std::streamsize(text.size())) || !file.flush()) {
            std::fprintf(stderr, "cannot write %s\n", part.c_str());
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(part, path, error);
    if (error) std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), error.message().c_str());
    return !error;
}

} // namespace tools
