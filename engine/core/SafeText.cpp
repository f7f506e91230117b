/*
 * Turns outside text into printable UTF-8: printable ASCII is copied unchanged, and other text is
 * decoded to code points, each of which is then either written as an escape or encoded again.
 */
#include "engine/core/SafeText.hpp"

#include "engine/core/Utf8.hpp"

#include <cstdio>

namespace sr {
namespace {

// Expects a code point of at most U+10FFFF that is no surrogate, since nothing here checks it.
// U+00E9 takes the second branch: 0xC0 | 3 and 0x80 | 0x29 give the bytes C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool Plain(std::string_view text) {
    for (char ch : text) {
        auto b = static_cast<unsigned char>(ch);
        if (b < 0x20 || b >= 0x7F) return false;
    }
    return true;
}

} // namespace

std::string SafeText(std::string_view text) {
    if (Plain(text)) return std::string(text); // the common case: printable ASCII
    std::string out;
    out.reserve(text.size() + 8);
    for (char32_t c : DecodeUtf8(text)) {
        char escape[8];
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(c));
            out += escape;
        } else if (c >= 0x80 && c <= 0x9F) {
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            out += escape;
        } else {
            AppendUtf8(out, c);
        }
    }
    return out;
}

} // namespace sr
