/*
 * Walks each canvas's object tree and turns images, sliders and texts into quads in painting
 * order. Build starts one walk per canvas, Visit handles an object and then calls itself for the
 * children, and AddImage makes the quads for images and for both slider parts. Opacity travels in
 * the shared Context: Visit multiplies it on the way in and must restore it on every way out.
 */
#include "engine/render/ui/UiDrawList.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/ui/Font.hpp"
#include "engine/render/ui/SpriteAtlas.hpp"
#include "engine/render/ui/TextLayout.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/SliderLook.hpp"
#include "engine/ui/UiSystem.hpp"

#include <algorithm>
#include <cmath>

namespace sr::uidraw {
namespace {

/// A slider's handle is this many times as tall as the slider.
constexpr float kHandleScale = 1.6f;
const ui::SliderLookDef kDefaultLook{};

// Alpha is kept, so a held control gets darker without getting more transparent.
ui::Color Darker(ui::Color c, bool pressed) {
    if (!pressed) return c;
    return {c.r * kPressedShade, c.g * kPressedShade, c.b * kPressedShade, c.a};
}

ui::Color Faded(ui::Color c, float opacity) {
    return {c.r, c.g, c.b, c.a * opacity};
}

// Written as a negation so that a NaN size counts as empty too.
bool Empty(const ui::Rect& r) {
    return !(r.width > 0 && r.height > 0);
}

} // namespace

struct UiDrawBuilder::Context {
    std::vector<UiQuad>& out;
    std::vector<Object*> pressed;
    /// Window pixels per reference unit of the canvas being drawn.
    float canvasScale = 1;
    /// The product of the Opacity components from the canvas down to the object being drawn.
    float opacity = 1;
};

void UiDrawBuilder::Build(const ui::UiSystem& ui, std::vector<UiQuad>& out) {
    out.clear();
    Context context{out, ui.PressedControls()};
    std::vector<ui::Canvas*> canvases = ui.Ordered();
    // Walked from the back because later quads cover earlier ones, so the lowest canvas has to be
    // added first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        context.canvasScale = ui.CanvasScale(**it);
        Visit((*it)->GetObject(), ui.CanvasRoot(**it), context);
    }
}

void UiDrawBuilder::Visit(const Object& o, const ui::Placement& placement, Context& c) {
    if (!o.ActiveInHierarchy()) return;
    const ui::Rect px = placement.CanvasRect().Scaled(c.canvasScale);
    // A negative scale counts by its size alone; nothing is drawn mirrored.
    const ui::Vec2 scale{std::abs(placement.toCanvas.scale.x), std::abs(placement.toCanvas.scale.y)};
    // Reference units of this object's own size, in pixels.
    const float unitPixels = c.canvasScale * std::min(scale.x, scale.y);
    // Matches the held object itself; a child is darkened only if it is in the list too.
    const bool pressed = std::find(c.pressed.begin(), c.pressed.end(), &o) != c.pressed.end();
    const float outerOpacity = c.opacity;
    if (const auto* opacity = o.GetComponent<ui::Opacity>(); opacity && opacity->IsActiveAndEnabled())
        c.opacity *= std::clamp(opacity->alpha, 0.0f, 1.0f);
    // Nothing below can become visible again, as opacities only multiply (0.5 inside 0.5 gives
    // 0.25). The outer value is put back here as well, or the siblings visited next would vanish
    // too.
    if (c.opacity <= 0) {
        c.opacity = outerOpacity;
        return;
    }
    for (const auto& component : o.Components()) {
        // A disabled component skips only itself; the object's other components and its children
        // are still drawn.
        if (!component->IsActiveAndEnabled()) continue;
        if (const auto* image = dynamic_cast<const ui::Image*>(component.get())) {
            AddImage(o, px, image->sprite, Darker(image->color, pressed), unitPixels, c);
        } else if (const auto* slider = dynamic_cast<const ui::Slider*>(component.get())) {
            const auto* look = o.GetComponent<ui::SliderLook>();
            const ui::Color fill = look ? look->fill : kDefaultLook.fill;
            const ui::Color handle = look ? look->handle : kDefaultLook.handle;
            std::string sprite = look ? look->fillSprite : std::string();
            // With no fill sprite named, the fill borrows the sprite of the object's own image, so
            // both have the same shape.
            if (sprite.empty())
                if (const auto* background = o.GetComponent<ui::Image>()) sprite = background->sprite;
            const float t = slider->NormalizedValue();
            AddImage(o, {px.x, px.y, px.width * t, px.height}, sprite, Darker(fill, pressed), unitPixels, c);
            // The slider's own rectangle is tested because the handle's size comes from the height
            // alone: a slider of zero width would otherwise still show one.
            if (slider->interactable && !Empty(px)) {
                // The handle is centred on the end of the fill. For a 200 by 20 slider at 0.25,
                // the fill is 50 wide and the handle 32 across, starting 34 from the left and 6
                // above the top.
                float d = px.height * kHandleScale;
                AddImage(o, {px.x + px.width * t - d / 2, px.y + (px.height - d) / 2, d, d}, "circle",
                         Darker(handle, pressed), unitPixels, c);
            }
        } else if (const auto* text = dynamic_cast<const ui::Text*>(component.get())) {
            // The scale test also protects the division by scale.y below.
            if (!font_ || text->text.empty() || text->color.a <= 0 || scale.x <= 0 || scale.y <= 0) continue;
            TextStyle style{.size = float(text->fontSize) * c.canvasScale * scale.y,
                            .stretch = scale.x / scale.y,
                            .alignment = text->alignment};
            // Texts take the opacity but not the pressed shade.
            for (const PlacedGlyph& g : LayoutText(*font_, text->text, style, px).glyphs)
                c.out.push_back({g.rect, g.uv, Faded(text->color, c.opacity), QuadTexture::Glyphs, &o});
        }
    }
    // Children are visited while c.opacity still includes this object's share, and after its own
    // graphics so that they lie on top.
    for (const Transform* child : o.GetTransform().Children())
        Visit(child->GetObject(), ui::PlaceChild(child->GetObject(), placement), c);
    c.opacity = outerOpacity;
}

void UiDrawBuilder::AddImage(const Object& source, const ui::Rect& px, const std::string& name,
                             ui::Color color, float unitPixels, Context& c) {
    color = Faded(color, c.opacity);
    if (Empty(px) || color.a <= 0) return;
    const Sprite* sprite = nullptr;
    if (!name.empty()) {
        sprite = sprites_.Find(name);
        // insert reports true only for a name not yet in the set, which outlives the frame, so the
        // log isn't filled on each Build.
        if (!sprite && unknownSprites_.insert(name).second)
            Log::Write("no sprite '" + name + "'; drawn as a plain rectangle");
    }
    if (!sprite) {
        c.out.push_back({px, sprites_.White(), color, QuadTexture::Solid, &source});
        return;
    }
    if (!sprite->Sliced()) {
        c.out.push_back({px, sprite->uv, color, QuadTexture::Sprites, &source});
        return;
    }
    // Nine slices: the corners keep their size, the edges stretch one way, the middle both. The
    // outer ring grows past the rectangle by the texels outside the shape's edge.
    const float corner = std::min({sprite->cornerUnits * unitPixels, px.width / 2, px.height / 2});
    const float margin = corner * sprite->marginRatio;
    const UvRect &outer = sprite->uv, &inner = sprite->inner;
    // With that corner, a margin ratio of 0.25 and px.x at 100, the margin is 7.5 and the columns
    // fall at 92.5, 130, 270 and 307.5.
    const float xs[4] = {px.x - margin, px.x + corner, px.x + px.width - corner, px.x + px.width + margin};
    const float ys[4] = {px.y - margin, px.y + corner, px.y + px.height - corner, px.y + px.height + margin};
    const float us[4] = {outer.u0, inner.u0, inner.u1, outer.u1};
    const float vs[4] = {outer.v0, inner.v0, inner.v1, outer.v1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Capped corners leave the middle row or column with no size, as in a bar with round
            // ends; such patches are skipped.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            const bool solid = i == 1 && j == 1 && sprite->solidMiddle;
            c.out.push_back({{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                             solid ? sprites_.White() : UvRect{us[i], vs[j], us[i + 1], vs[j + 1]},
                             color,
                             solid ? QuadTexture::Solid : QuadTexture::Sprites,
                             &source});
        }
}

} // namespace sr::uidraw
