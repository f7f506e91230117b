#include "engine/render/ui/UiArt.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/ui/BuiltSprites.hpp"
#include "engine/render/ui/FontCache.hpp"

namespace sr::uidraw {
namespace {

UiArt Make() {
    UiArt art{SpriteAtlas::FromDrawn(BuiltSpriteTexels()), nullptr};
    std::string error;
    if (auto path = Font::FindUiFont()) {
        art.font = Font::Load(*path, error, FontCacheFolder());
    } else {
        error = "looked for";
        for (const auto& p : Font::UiFontCandidates())
            error += " " + p.string();
    }
    if (!art.font) Log::Write("no UI font (" + error + "): texts are not drawn; install fonts-dejavu-core");
    return art;
}

} // namespace

const UiArt& SharedUiArt() {
    static const UiArt art = Make();
    return art;
}

} // namespace sr::uidraw
