/*
 * Composes placements from the canvas root downward: a child is laid out in its parent's unscaled
 * space, while scaling gathers separately in toCanvas.
 */
#include "engine/ui/Placement.hpp"

#include "engine/core/Object.hpp"
#include "engine/ui/ScreenRect.hpp"

#include <algorithm>

namespace sr::ui {

Rect Affine2::Apply(const Rect& r) const {
    // A negative scale swaps the corners, so they are sorted again: x 0 to 10 scaled by -1 gives x
    // -10, width 10.
    Vec2 a = Apply(r.Min()), b = Apply(r.Max());
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
}

Placement RootPlacement(const Rect& canvasUnits) {
    return {canvasUnits, {}};
}

Placement PlaceChild(const Object& child, const Placement& parent) {
    return PlaceChild(child, child.GetComponent<ScreenRect>(), parent);
}

Placement PlaceChild(const Object& child, const ScreenRect* rect, const Placement& parent) {
    Rect r = rect ? rect->Layout(parent.layout) : parent.layout;
    const Transform& t = child.GetTransform();
    Vec3 move = t.LocalPosition(), scale = t.LocalScale();
    r.x += move.x;
    r.y += move.y;
    Vec2 pivot = rect ? rect->pivot : Vec2{0.5f, 0.5f};
    // Taken after the move, so scaling keeps the moved pivot fixed: x 100, width 200, scale 2
    // about 200 spans 0 to 400.
    Vec2 pivotPoint = r.Min() + Scale(r.Size(), pivot);
    return {r, parent.toCanvas.Then(Affine2::About(pivotPoint, {scale.x, scale.y}))};
}

} // namespace sr::ui
