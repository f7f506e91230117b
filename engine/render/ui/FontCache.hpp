#pragma once
/// The font's baked distance fields kept on disk, so that only a machine's first start pays for
/// the bake: $XDG_CACHE_HOME/strandrunner (or ~/.cache/strandrunner), one file per font file and
/// bake code. The file's name carries a hash of the font's bytes and of the code that bakes
/// (worked out when the build is configured), so a new font or a changed bake never reads an old
/// file. A file that is missing, short, oversized or inconsistent is ignored and baked anew.

#include "engine/core/Result.hpp"
#include "engine/render/ui/Font.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sr::uidraw {

/// Everything a bake makes, as stored.
struct BakedFont {
    float ascent = 0;
    int width = 0, height = 0;
    std::vector<uint8_t> texels;
    std::vector<Glyph> glyphs;
};

/// The cache folder of this user; a missing error when neither $XDG_CACHE_HOME nor $HOME is set.
Result<std::filesystem::path> FontCacheFolder();
/// The cache file's name for a font of these bytes: it changes with the font and the bake code.
std::string FontCacheName(const std::vector<unsigned char>& fontBytes);
/// The cache file for a font of these bytes, in `folder`.
std::filesystem::path FontCacheFile(const std::filesystem::path& folder,
                                    const std::vector<unsigned char>& fontBytes);

/// The bake stored in `file`; a missing error when there is none, an error when it is too large
/// or does not parse.
Result<BakedFont> ReadFontCache(const std::filesystem::path& file);
/// A stored bake's bytes, as a cache file holds them (the build's own bake: BuiltFont.hpp); an
/// error when they are short, too large or inconsistent.
Result<BakedFont> ParseFontCache(std::string_view stored);
/// Written to a temporary file and renamed into place; an error when that fails (nothing is left).
Result<> WriteFontCache(const std::filesystem::path& file, const BakedFont& baked);

} // namespace sr::uidraw
