#pragma once
/// The UI font's distance fields as the build baked them: tools/bake_font.cpp bakes the font it
/// finds on the building machine and writes the stored bake (FontCache.hpp's format) into a
/// source of the engine, with the cache name of that font and bake code. Font::Load takes it when
/// the font it reads has that name, so even a first start with an empty cache bakes nothing.
/// Empty when the build found no font or could not run its own tools (a cross build).

#include <string_view>

namespace sr::uidraw {

struct BuiltFontFields {
    /// FontCacheName of the font the build baked, or empty.
    std::string_view name;
    /// The bake, as a cache file holds it.
    std::string_view stored;
};

BuiltFontFields BuiltFont();

} // namespace sr::uidraw
