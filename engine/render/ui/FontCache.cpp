/*
 * Keeps a baked font on disk and reads it back. The file's name is a hash of the font's bytes and
 * the bake code, which ties a bake to what it was made from. `WriteFontCache` and `ParseFontCache`
 * share one layout without separators (magic, header, glyph fields, texels), so a field changed in
 * one must change in the other. The parser checks the header's limits before it allocates, and the
 * exact size before it takes the texels.
 */
#include "engine/render/ui/FontCache.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <unistd.h>

#ifndef SR_FONT_BAKE_CODE
#define SR_FONT_BAKE_CODE "unknown"
#endif

namespace sr::uidraw {
namespace {

constexpr char kMagic[8] = {'S', 'R', 'F', 'I', 'E', 'L', 'D', '1'};
// Far above the real bake (a 1024-wide atlas a few hundred rows high, about 400 glyphs).
constexpr uint32_t kMaxSide = 8192;
constexpr uint32_t kMaxGlyphs = 65536;

// FNV-1a, going on from `h` rather than from a fixed start, so that calls can be chained: hashing
// the font and then the code gives the same as hashing the two joined.
uint64_t Fnv(uint64_t h, const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        h ^= p[i];
        h *= 0x100000001b3ull;
    }
    return h;
}

// Copies the value's memory as it stands, in this machine's byte order, so `T` must be a plain
// type without pointers.
template <class T> void Put(std::string& out, const T& v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof(T));
}

/// Reads fixed-size values from a byte string, remembering whether it ran out.
struct Reader {
    std::string_view in;
    size_t at = 0;
    bool ok = true;
    // Past the end this returns a zero value and leaves `ok` false for good, so a caller can read
    // a group of fields and check once afterwards.
    template <class T> T Get() {
        T v{};
        if (at + sizeof(T) > in.size()) {
            ok = false;
            return v;
        }
        std::memcpy(&v, in.data() + at, sizeof(T));
        at += sizeof(T);
        return v;
    }
};

} // namespace

Result<std::filesystem::path> FontCacheFolder() {
    // A relative or empty XDG_CACHE_HOME is passed over as if unset, and HOME decides.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / "strandrunner";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / "strandrunner";
    return Error{"neither XDG_CACHE_HOME nor HOME is set", true};
}

std::string FontCacheName(const std::vector<unsigned char>& fontBytes) {
    uint64_t h = 0xcbf29ce484222325ull;
    h = Fnv(h, fontBytes.data(), fontBytes.size());
    const std::string code = SR_FONT_BAKE_CODE;
    h = Fnv(h, code.data(), code.size());
    char name[40];
    std::snprintf(name, sizeof name, "font-fields-%016llx.bin", static_cast<unsigned long long>(h));
    return name;
}

std::filesystem::path FontCacheFile(const std::filesystem::path& folder,
                                    const std::vector<unsigned char>& fontBytes) {
    return folder / FontCacheName(fontBytes);
}

Result<BakedFont> ReadFontCache(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec)
        return Error{"cannot read " + file.string() + ": " + ec.message(),
                     ec == std::errc::no_such_file_or_directory};
    // Bounds the memory the read below can take. sizeof(Glyph) covers a stored glyph, which holds
    // the same fields without padding, and 64 covers the 24 bytes of magic and header.
    if (size > size_t(kMaxSide) * kMaxSide + size_t(kMaxGlyphs) * sizeof(Glyph) + 64)
        return Error{file.string() + " is larger than a stored bake can be"};
    std::ifstream f(file, std::ios::binary);
    if (!f) return Error{"cannot read " + file.string()};
    const std::string in((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return ParseFontCache(in);
}

Result<BakedFont> ParseFontCache(std::string_view in) {
    if (in.size() < sizeof kMagic || std::memcmp(in.data(), kMagic, sizeof kMagic) != 0)
        return Error{"not a stored bake"};
    Reader r{in, sizeof kMagic};
    BakedFont b;
    b.ascent = r.Get<float>();
    const auto width = r.Get<uint32_t>(), height = r.Get<uint32_t>(), count = r.Get<uint32_t>();
    // Checked before the reserve and the casts to int: a damaged count could otherwise ask for
    // billions of glyphs.
    if (!r.ok || width == 0 || width > kMaxSide || height > kMaxSide || count == 0 || count > kMaxGlyphs)
        return Error{"a stored bake with a short or impossible header"};
    b.width = int(width);
    b.height = int(height);
    b.glyphs.reserve(count);
    for (uint32_t i = 0; i < count && r.ok; ++i) {
        Glyph g;
        g.codepoint = r.Get<char32_t>();
        g.index = r.Get<int32_t>();
        g.advance = r.Get<float>();
        g.x0 = r.Get<float>();
        g.y0 = r.Get<float>();
        g.x1 = r.Get<float>();
        g.y1 = r.Get<float>();
        g.uv = r.Get<UvRect>();
        g.visible = r.Get<uint8_t>() != 0;
        for (float v : {g.advance, g.x0, g.y0, g.x1, g.y1, g.uv.u0, g.uv.v0, g.uv.u1, g.uv.v1})
            if (!std::isfinite(v)) return Error{"a stored bake with a glyph that is not finite"};
        b.glyphs.push_back(g);
    }
    const size_t texels = size_t(width) * height;
    // An exact match, so extra bytes are refused as well as missing ones: a 1024 x 300 bake must
    // have 307200 bytes left here.
    if (!r.ok || in.size() - r.at != texels)
        return Error{"a stored bake whose size does not match its header"};
    b.texels.assign(in.begin() + std::ptrdiff_t(r.at), in.end());
    return b;
}

Result<> WriteFontCache(const std::filesystem::path& file, const BakedFont& b) {
    std::string out(kMagic, sizeof kMagic);
    Put(out, b.ascent);
    Put(out, uint32_t(b.width));
    Put(out, uint32_t(b.height));
    Put(out, uint32_t(b.glyphs.size()));
    for (const Glyph& g : b.glyphs) {
        Put(out, g.codepoint);
        Put(out, int32_t(g.index));
        Put(out, g.advance);
        Put(out, g.x0);
        Put(out, g.y0);
        Put(out, g.x1);
        Put(out, g.y1);
        Put(out, g.uv);
        Put(out, uint8_t(g.visible));
    }
    out.append(reinterpret_cast<const char*>(b.texels.data()), b.texels.size());

    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // A name of this process's own: two games starting at once never write into one file.
    const std::filesystem::path temp = file.string() + ".tmp" + std::to_string(getpid());
    {
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        // The flush brings out errors that buffering would hide, such as a full disk. The
        // enclosing block closes the stream before the rename.
        if (!f.write(out.data(), std::streamsize(out.size())) || !f.flush()) {
            f.close();
            std::filesystem::remove(temp, ec);
            return Error{"cannot write " + temp.string()};
        }
    }
    // Both names are in one folder, so the rename replaces an older file in one step: a reader
    // sees either the old bake or the whole new one.
    std::filesystem::rename(temp, file, ec);
    if (!ec) return {};
    // The message is built first because the remove below overwrites `ec`.
    Error error{"cannot rename " + temp.string() + " to " + file.filename().string() + ": " + ec.message()};
    std::filesystem::remove(temp, ec);
    return error;
}

} // namespace sr::uidraw
