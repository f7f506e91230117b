#pragma once
/// Where a UI object lies on its canvas: its layout rectangle, then its transform.
///
/// Layout (ScreenRect, or filling the parent) gives a rectangle in reference units. The object's
/// Transform then acts on it as animations expect: its local position (x, y) moves it, in
/// reference units with y downward like the layout, and its local scale (x, y) scales it and its
/// children about its pivot. Rotation and z are not used: rectangles stay axis-aligned.

#include "engine/ui/UiTypes.hpp"

namespace sr {
class Object;
}

namespace sr::ui {

class ScreenRect;

/// Scale then offset, per axis: p -> p * scale + offset.
struct Affine2 {
    Vec2 scale{1, 1};
    Vec2 offset{};

    constexpr Vec2 Apply(Vec2 p) const { return Scale(p, scale) + offset; }
    Rect Apply(const Rect& r) const;
    /// The mapping that applies `inner` first, then this.
    constexpr Affine2 Then(const Affine2& inner) const {
        return {Scale(scale, inner.scale), Apply(inner.offset)};
    }
    /// Scaling by `s` about point `p`.
    static constexpr Affine2 About(Vec2 p, Vec2 s) { return {s, p - Scale(p, s)}; }
};

struct Placement {
    /// The object's unscaled rectangle in the layout space its parent's children share.
    Rect layout{};
    /// Layout space of this object's children to canvas units (includes this object's own scale).
    Affine2 toCanvas{};

    /// The object's rectangle in canvas units.
    Rect CanvasRect() const { return toCanvas.Apply(layout); }
};

/// The placement of a canvas's root: the whole canvas.
Placement RootPlacement(const Rect& canvasUnits);
/// The placement of `child` inside its parent's placement.
Placement PlaceChild(const Object& child, const Placement& parent);
/// The same with the child's ScreenRect (its first, or null) already at hand.
Placement PlaceChild(const Object& child, const ScreenRect* rect, const Placement& parent);

} // namespace sr::ui
