#pragma once
/// The UI's typeface: a TrueType file read with stb_truetype, its glyphs baked into one
/// single-channel texture of signed distances (0.5 on the outline), so that text stays sharp at
/// every size from one bake. The bake is kept on disk (FontCache.hpp): a machine pays for it once.
///
/// Baked: printable ASCII, Latin-1 and Latin Extended-A, general punctuation the game's texts use
/// (dashes, quotes, ellipsis, bullet), the euro sign, arrows, the minus and multiplication signs,
/// stars, a check mark and U+FFFD. Other characters are drawn as U+FFFD (or "?" when the face has
/// none).

#include "engine/core/Result.hpp"
#include "engine/render/ui/Atlas.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace sr::uidraw {

struct Glyph {
    char32_t codepoint = 0;
    /// The face's glyph index, for kerning.
    int index = 0;
    /// Pen advance in bake pixels.
    float advance = 0;
    /// The glyph's quad from the pen position on the baseline, bake pixels, y downward.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    UvRect uv;
    /// False for glyphs with nothing to draw (spaces).
    bool visible = false;
};

class Font {
public:
    /// Line height the glyphs are baked at (ascender to descender), in pixels.
    static constexpr float kBakePixels = 48;
    /// Bake pixels around each glyph over which the stored distance runs out.
    static constexpr int kPadding = 6;

    /// The UI font on this machine: DejaVu Sans where the distributions put it, then its bold face.
    /// A missing error naming the places looked at when none of them holds one.
    static Result<std::filesystem::path> FindUiFont();
    /// The places FindUiFont looks, in order.
    static const std::vector<std::filesystem::path>& UiFontCandidates();

    /// Reads and bakes a TrueType file; an error when it cannot be read or parsed.
    /// The build's own bake of the same font by the same code is taken instead (BuiltFont.hpp)
    /// unless `takeBuilt` is false; else, with a cache folder, a bake stored there is read, and a
    /// new bake is stored there (FontCache.hpp).
    static Result<std::unique_ptr<Font>>
    Load(const std::filesystem::path& path,
         const std::optional<std::filesystem::path>& cacheFolder = std::nullopt, bool takeBuilt = true);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// Above the baseline, in bake pixels.
    float Ascent() const { return ascent_; }
    /// The baked glyph for a character, or null.
    const Glyph* Find(char32_t c) const;
    /// The glyph drawn for a character: its own, else the replacement glyph.
    const Glyph& Get(char32_t c) const;
    /// Extra advance between two glyphs, in bake pixels (usually negative or 0).
    float Kerning(const Glyph& left, const Glyph& right) const;

    int AtlasWidth() const { return width_; }
    int AtlasHeight() const { return height_; }
    /// Width × height distance texels, rows from the top.
    const std::vector<uint8_t>& AtlasTexels() const { return texels_; }
    size_t GlyphCount() const { return glyphs_.size(); }

private:
    struct Face;
    Font();
    Result<> Bake();
    /// Takes a stored bake; false when it does not fit this face.
    bool Adopt(struct BakedFont&& baked);
    struct BakedFont Baked() const;
    Result<> FindFallback();

    std::unique_ptr<Face> face_;
    float ascent_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    const Glyph* fallback_ = nullptr;
    mutable std::unordered_map<uint64_t, float> kerning_;
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> texels_;
};

} // namespace sr::uidraw
