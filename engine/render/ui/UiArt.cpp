/*
 * Builds the UI's sprites and font on the first call of SharedUiArt and returns the same object
 * from then on. Failing to find or load a font is logged and leaves the pointer null; the sprites
 * remain usable.
 */
#include "engine/render/ui/UiArt.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/ui/BuiltSprites.hpp"
#include "engine/render/ui/FontCache.hpp"

namespace sr::uidraw {
namespace {

Result<std::unique_ptr<Font>> LoadUiFont() {
    const Result<std::filesystem::path> path = Font::FindUiFont();
    if (!path) return path.GetError();
    const Result<std::filesystem::path> cache = FontCacheFolder();
    // Without a cache folder the font is still loaded, just with none given.
    return Font::Load(path.Value(), cache ? std::optional(cache.Value()) : std::nullopt);
}

UiArt Make() {
    UiArt art{SpriteAtlas::FromDrawn(BuiltSpriteTexels()), nullptr};
    Result<std::unique_ptr<Font>> font = LoadUiFont();
    if (font)
        art.font = std::move(font.Value());
    else
        Log::Write("no UI font (" + font.GetError().message +
                   "): texts are not drawn; install fonts-dejavu-core");
    return art;
}

} // namespace

const UiArt& SharedUiArt() {
    static const UiArt art = Make();
    return art;
}

} // namespace sr::uidraw
