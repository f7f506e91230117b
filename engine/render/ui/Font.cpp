/*
 * Loads a TrueType face and serves its characters as distance-field glyphs in one atlas of
 * single-byte texels. Loading tries the bake built into the engine, then a cache file, then bakes
 * afresh and tries to store the result. Each way fills the same members and ends by choosing the
 * fallback glyph that lookups of unknown characters return. The face stays in memory afterwards,
 * because kerning is still read from it, pair by pair, on demand.
 */
#include "engine/render/ui/Font.hpp"

#include "engine/core/Utf8.hpp"
#include "engine/render/ui/BuiltFont.hpp"
#include "engine/render/ui/FontCache.hpp"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace sr::uidraw {
namespace {

/// Characters baked at start-up.
std::vector<char32_t> BakedCharacters() {
    std::vector<char32_t> out;
    for (char32_t c = 0x20; c <= 0x7E; ++c)
        out.push_back(c);
    // 0x7F to 0x9F are left out: they are control codes with nothing to draw.
    for (char32_t c = 0xA0; c <= 0x17F; ++c)
        out.push_back(c);
    // A character outside these lists gets the fallback glyph, even if the face has it.
    for (char32_t c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC, 0x2190, 0x2191,
                       0x2192, 0x2193, 0x2212, 0x2605, 0x2606, 0x2713, 0xFFFD})
        out.push_back(c);
    return out;
}

constexpr int kAtlasWidth = 1024;
/// Stored distance per bake pixel: the padding spans half the byte range.
constexpr float kDistanceScale = 128.0f / Font::kPadding;

} // namespace

// stbtt_fontinfo keeps a pointer into `data`, so the bytes must live as long as `info` and must
// not be resized after stbtt_InitFont.
struct Font::Face {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float scale = 0;
};

Font::Font() : face_(std::make_unique<Face>()) {}
// Defined where Face is complete, which unique_ptr needs in order to delete it.
Font::~Font() = default;

// The first existing file wins, so the order is the preference: regular faces before bold ones.
const std::vector<std::filesystem::path>& Font::UiFontCandidates() {
    static const std::vector<std::filesystem::path> paths = {
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",   // Debian, Ubuntu
        "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf", // Fedora
        "/usr/share/fonts/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf", // Arch
        "/usr/local/share/fonts/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans-Bold.ttf",
        "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
    };
    return paths;
}

Result<std::filesystem::path> Font::FindUiFont() {
    std::string looked = "looked for";
    for (const auto& p : UiFontCandidates()) {
        // With an error code, a path that cannot be examined counts as absent instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p;
        looked += " " + p.string();
    }
    return Error{looked, true};
}

// The face is read and initialised even when a stored bake is taken, because Kerning needs it. A
// stored bake that does not parse, or that Adopt turns down, makes the loading move on to the next
// source.
Result<std::unique_ptr<Font>> Font::Load(const std::filesystem::path& path,
                                         const std::optional<std::filesystem::path>& cacheFolder,
                                         bool takeBuilt) {
    std::unique_ptr<Font> font(new Font());
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return Error{"cannot read " + path.string()};
    // In one read: a character at a time, the face's bytes took milliseconds of every start.
    Face& f = *font->face_;
    // The file was opened at its end, so the position is its size. An empty file passes the read
    // below and is refused through the offset of -1.
    const std::streamoff size = in.tellg();
    f.data.resize(size > 0 ? size_t(size) : 0);
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(f.data.data()), std::streamsize(f.data.size())))
        return Error{"cannot read " + path.string()};
    int offset = f.data.empty() ? -1 : stbtt_GetFontOffsetForIndex(f.data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&f.info, f.data.data(), offset))
        return Error{path.string() + " is not a TrueType font"};
    // Turns the face's own units into pixels at the bake size; advances, ascent and kerning are
    // all multiplied by it.
    f.scale = stbtt_ScaleForPixelHeight(&f.info, kBakePixels);
    // The build's own bake, when it was made from these very bytes by this very code.
    if (const BuiltFontFields built = BuiltFont();
        takeBuilt && !built.name.empty() && built.name == FontCacheName(f.data))
        if (Result<BakedFont> stored = ParseFontCache(built.stored);
            stored && font->Adopt(std::move(stored.Value())))
            return font;
    std::optional<std::filesystem::path> cache;
    if (cacheFolder) cache = FontCacheFile(*cacheFolder, f.data);
    if (cache)
        if (Result<BakedFont> stored = ReadFontCache(*cache);
            stored && font->Adopt(std::move(stored.Value())))
            return font;
    if (Result<> baked = font->Bake(); !baked) return baked.GetError();
    // A cache that cannot be written only costs the next start another bake.
    if (cache) (void)WriteFontCache(*cache, font->Baked());
    return font;
}

bool Font::Adopt(BakedFont&& baked) {
    glyphs_.clear();
    for (const Glyph& g : baked.glyphs)
        glyphs_[g.codepoint] = g;
    ascent_ = baked.ascent;
    width_ = baked.width;
    height_ = baked.height;
    texels_ = std::move(baked.texels);
    // Two stored glyphs with the same codepoint leave the map smaller than the list (3 glyphs, two
    // of them for 'A', give 2 entries), which marks the bake as unusable, as does a missing
    // fallback.
    return glyphs_.size() == baked.glyphs.size() && FindFallback().Ok();
}

// The counterpart of Adopt. The fallback is not stored, since Adopt looks it up again, nor is
// kerning, which comes from the face.
BakedFont Font::Baked() const {
    BakedFont b{.ascent = ascent_, .width = width_, .height = height_, .texels = texels_, .glyphs = {}};
    for (const auto& [c, g] : glyphs_)
        b.glyphs.push_back(g);
    return b;
}

// fallback_ points into glyphs_, so this runs after the glyphs are in place. Get dereferences it
// unchecked, so a set with neither character must fail here.
Result<> Font::FindFallback() {
    fallback_ = Find(kReplacementCharacter);
    if (!fallback_) fallback_ = Find(U'?');
    if (!fallback_) return Error{"the font has neither U+FFFD nor a question mark"};
    return {};
}

Result<> Font::Bake() {
    Face& f = *face_;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&f.info, &ascent, &descent, &gap);
    ascent_ = float(ascent) * f.scale;

    // Metrics first, one thread; then the distance fields, the slow part, on every core.
    std::vector<Glyph*> baked;
    for (char32_t c : BakedCharacters()) {
        int index = stbtt_FindGlyphIndex(&f.info, int(c));
        // Index 0 is the face's missing-glyph shape. The question mark is kept even then, so that
        // FindFallback has something to find after a bake.
        if (index == 0 && c != U'?') continue; // not in this face
        Glyph& g = glyphs_[c];
        g.codepoint = c;
        g.index = index;
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&f.info, index, &advance, &bearing);
        g.advance = float(advance) * f.scale;
        // Relies on glyphs_ keeping its elements in place while more are added, as the standard
        // maps do.
        baked.push_back(&g);
    }
    struct Bitmap {
        unsigned char* pixels = nullptr;
        int w = 0, h = 0, xoff = 0, yoff = 0, x = 0, y = 0;
    };
    std::vector<Bitmap> bitmaps(baked.size());
    ParallelFor(baked.size(), [&](size_t i) {
        Bitmap& b = bitmaps[i];
        // The outline is stored as 128, about the 0.5 the UI shader takes for the edge. A point
        // outside it by half the padding gets 128 - 64 = 64, and by the whole padding 0.
        b.pixels = stbtt_GetGlyphSDF(&f.info, f.scale, baked[i]->index, kPadding, 128, kDistanceScale, &b.w,
                                     &b.h, &b.xoff, &b.yoff);
    });
    ShelfPacker packer(kAtlasWidth, 1);
    for (size_t i = 0; i < baked.size(); ++i) {
        Bitmap& b = bitmaps[i];
        if (!b.pixels) continue; // nothing to draw: a space
        Glyph& g = *baked[i];
        g.visible = true;
        // The box is relative to the pen position on the baseline, y downwards, and includes the
        // padding, so it is larger than the visible shape.
        g.x0 = float(b.xoff);
        g.y0 = float(b.yoff);
        g.x1 = float(b.xoff + b.w);
        g.y1 = float(b.yoff + b.h);
        packer.Place(b.w, b.h, b.x, b.y);
    }
    width_ = kAtlasWidth;
    // The height is known only once the last block is placed, so copying texels and computing
    // texture coordinates wait for a second pass.
    height_ = packer.Height();
    texels_.assign(size_t(width_) * size_t(height_), 0);
    for (size_t i = 0; i < baked.size(); ++i) {
        const Bitmap& b = bitmaps[i];
        if (!b.pixels) continue;
        for (int y = 0; y < b.h; ++y)
            std::copy_n(b.pixels + size_t(y) * size_t(b.w), b.w,
                        texels_.begin() + std::ptrdiff_t(size_t(b.y + y) * size_t(width_) + size_t(b.x)));
        baked[i]->uv = TexelRect(b.x, b.y, b.w, b.h, width_, height_);
        stbtt_FreeSDF(b.pixels, nullptr);
    }
    return FindFallback();
}

const Glyph* Font::Find(char32_t c) const {
    auto it = glyphs_.find(c);
    return it == glyphs_.end() ? nullptr : &it->second;
}

const Glyph& Font::Get(char32_t c) const {
    const Glyph* g = Find(c);
    return g ? *g : *fallback_;
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
    // The left index fills the upper 32 bits and the right the lower, so 5 then 7 gives
    // 21474836487 and differs from 7 then 5.
    uint64_t key = uint64_t(uint32_t(left.index)) << 32 | uint32_t(right.index);
    auto it = kerning_.find(key);
    if (it != kerning_.end()) return it->second;
    float k = float(stbtt_GetGlyphKernAdvance(&face_->info, left.index, right.index)) * face_->scale;
    // Pairs without kerning are kept too, as 0, so each pair asks the face once. This writes in a
    // const method, so two threads must not call it at the same time.
    kerning_.emplace(key, k);
    return k;
}

} // namespace sr::uidraw
