#include "engine/core/Utf8.hpp"

#include <cstdint>

namespace sr {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
        uint8_t lead = byte(i);
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                        : lead >= 0xE0 && lead <= 0xEF ? 3
                        : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                       : 0;
        char32_t cp = length == 2 ? lead & 0x1Fu : length == 3 ? lead & 0x0Fu : lead & 0x07u;
        size_t k = 1;
        for (; length && k < length && i + k < text.size() && (byte(i + k) & 0xC0) == 0x80; ++k)
            cp = (cp << 6) | (byte(i + k) & 0x3Fu);
        bool complete = length && k == length;
        // Overlong three- and four-byte forms, surrogates and values past the last plane.
        bool valid = complete && !(length == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) &&
                     !(length == 4 && (cp < 0x10000 || cp > 0x10FFFF));
        out.push_back(valid ? cp : kReplacementCharacter);
        // A bad sequence gives up its lead byte and the continuation bytes it did take.
        i += length ? k : 1;
    }
    return out;
}

} // namespace sr
