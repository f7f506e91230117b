/*
 * Layout turns anchors, pivot and size into a rectangle; PlacePivotAt solves the same pivot
 * equation for anchoredPosition, which does not involve size.
 */
#include "engine/ui/ScreenRect.hpp"

namespace sr::ui {

namespace {
Vec2 At(const Rect& r, Vec2 fraction) {
    return r.Min() + Scale(r.Size(), fraction);
}
} // namespace

Rect ScreenRect::Layout(const Rect& parent) const {
    Vec2 lo = At(parent, anchorMin), hi = At(parent, anchorMax);
    // Anchors 0 and 1 in a parent 1000 wide with size -20 give 980.
    Vec2 extent = hi - lo + size;
    Vec2 pivotPoint = lo + Scale(hi - lo, pivot) + anchoredPosition;
    Vec2 corner = pivotPoint - Scale(extent, pivot);
    return {corner.x, corner.y, extent.x, extent.y};
}

void ScreenRect::PlacePivotAt(Vec2 unitPoint, const Rect& parent) {
    Vec2 lo = At(parent, anchorMin), hi = At(parent, anchorMax);
    anchoredPosition = unitPoint - (lo + Scale(hi - lo, pivot));
}

} // namespace sr::ui
