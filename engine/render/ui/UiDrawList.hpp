#pragma once
/// The UI as a list of textured quads, built from the UI model each frame with no drawing context,
/// so it is tested headless; the GL side (gl/UiRenderer) only uploads and draws the list.
///
/// Order: root canvases by sorting order, lowest first (equal orders: the one that became live
/// first), each canvas's tree depth first, an object's graphics before its children's and
/// children in sibling order, so later siblings lie over earlier ones, as pointers see it. On one
/// object the components draw in the order they were added:
/// - Image: its rectangle tinted by its colour (a solid quad); with a sprite, that sprite (panels,
///   buttons and bars nine-sliced, a solid middle as a solid quad); an unknown sprite name is drawn
///   as a plain rectangle and logged once.
/// - Slider: the fill up to its normalized value, then, while interactable, a round handle
///   (SliderLook.hpp for the colours).
/// - Text: its glyphs laid out in the object's rectangle (TextLayout.hpp), a line as high as the
///   font size times the canvas's and the object's scale.
/// Pressed look: the images and slider parts of a control that a pointer holds are darkened.
/// Hidden graphics, inactive objects, empty rectangles and fully transparent colours add nothing.

#include "engine/render/ui/Atlas.hpp"
#include "engine/ui/Placement.hpp"
#include "engine/ui/UiTypes.hpp"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace sr {
class Object;
namespace ui {
class UiSystem;
}
} // namespace sr

namespace sr::uidraw {

class Font;
class SpriteAtlas;

enum class QuadTexture : uint8_t {
    /// The sprite atlas.
    Sprites,
    /// The glyph atlas.
    Glyphs,
    /// None: the tint alone, for plain rectangles and the solid middles of sliced sprites (the
    /// software renderer pays for every texel read at every pixel, and a fade or a panel covers
    /// much of the screen). Its `uv` is the atlas's white block, which reads the same.
    Solid,
};

struct UiQuad {
    /// Window pixels, origin top left.
    ui::Rect rect;
    UvRect uv;
    /// Tint, straight (not premultiplied) alpha.
    ui::Color color;
    QuadTexture texture = QuadTexture::Sprites;
    /// The object whose graphic made the quad.
    const Object* source = nullptr;
};

/// How much of its colour a held control keeps.
inline constexpr float kPressedShade = 0.7f;

class UiDrawBuilder {
public:
    /// `font` may be null (no font on the machine): texts are then left out.
    UiDrawBuilder(const SpriteAtlas& sprites, const Font* font) : sprites_(sprites), font_(font) {}

    /// Replaces `out` with the quads of every live canvas of `ui`, in drawing order.
    void Build(const ui::UiSystem& ui, std::vector<UiQuad>& out);

private:
    struct Context;
    void Visit(const Object& object, const ui::Placement& placement, Context& context);
    void AddImage(const Object& source, const ui::Rect& px, const std::string& sprite, ui::Color color,
                  float unitPixels, Context& context);

    const SpriteAtlas& sprites_;
    const Font* font_;
    std::set<std::string> unknownSprites_;
};

} // namespace sr::uidraw
