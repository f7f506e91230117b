#pragma once
// Builds record streams byte by byte, so that tests can write the forms another writer might
// choose and the damage a file might suffer.

#include <cstdint>
#include <string>
#include <vector>

namespace game::test {

struct Bytes {
    std::vector<uint8_t> data;

    Bytes& U8(int v) {
        data.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    Bytes& I32(int64_t v) {
        auto u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i)
            data.push_back(static_cast<uint8_t>(u >> (8 * i)));
        return *this;
    }
    Bytes& U64(uint64_t v) {
        for (int i = 0; i < 8; ++i)
            data.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    /// A length-prefixed string: 7-bit groups of the length, then the bytes.
    Bytes& Str(const std::string& s) {
        size_t n = s.size();
        do {
            uint8_t b = n & 0x7F;
            n >>= 7;
            data.push_back(n ? static_cast<uint8_t>(b | 0x80) : b);
        } while (n);
        data.insert(data.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& Append(const Bytes& other) {
        data.insert(data.end(), other.data.begin(), other.data.end());
        return *this;
    }
    Bytes& Header(int32_t rootId = 1) { return U8(0).I32(rootId).I32(-1).I32(1).I32(0); }
    Bytes& Library(int32_t id, const std::string& name) { return U8(12).I32(id).Str(name); }
    Bytes& End() { return U8(11); }
};

} // namespace game::test
