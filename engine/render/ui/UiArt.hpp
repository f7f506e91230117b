#pragma once
/// The UI's sprite atlas and font, made once per process on first use (when the first drawing
/// context is attached; headless runs never pay for them) and shared by every renderer.

#include "engine/render/ui/Font.hpp"
#include "engine/render/ui/SpriteAtlas.hpp"

#include <memory>

namespace sr::uidraw {

struct UiArt {
    SpriteAtlas sprites;
    /// Null when no UI font is on the machine; texts are then not drawn (the log says so once).
    std::unique_ptr<Font> font;
};

const UiArt& SharedUiArt();

} // namespace sr::uidraw
