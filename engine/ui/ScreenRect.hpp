#pragma once
/// The placement of a UI object inside its parent's rectangle, in reference units.
///
/// Anchors are fractions of the parent's rectangle, (0, 0) its top-left corner and (1, 1) its
/// bottom-right corner (y grows downward, as on the screen). With both anchors at one point the
/// object keeps its `size` and sits at `anchoredPosition` from that point; with anchors apart it
/// stretches with the parent, and `size` is added to the anchors' span (a negative size insets it).
/// The pivot, a fraction of the object's own rectangle, is the point that `anchoredPosition` places
/// (measured from the pivot's blend of the anchors).
///
/// An object under a canvas without a ScreenRect fills its parent's rectangle.

#include "engine/core/Component.hpp"
#include "engine/ui/UiTypes.hpp"

namespace sr::ui {

struct ScreenRectDef {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    /// Reference units from the anchor point to the pivot; +y is downward.
    Vec2 anchoredPosition{};
    /// Reference units; added to the anchors' span.
    Vec2 size{100, 100};
};

class ScreenRect : public Component {
public:
    explicit ScreenRect(ScreenRectDef def = {})
        : anchorMin(def.anchorMin), anchorMax(def.anchorMax), pivot(def.pivot),
          anchoredPosition(def.anchoredPosition), size(def.size) {}

    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, size;

    /// This object's rectangle inside `parent`; both in the same units.
    Rect Layout(const Rect& parent) const;
    /// Sets anchoredPosition so that the pivot lands on `unitPoint`, a point in the parent's units
    /// (UiSystem::PlaceAtScreenPoint converts a pixel, such as a camera's projection of a world point).
    void PlacePivotAt(Vec2 unitPoint, const Rect& parent);
};

} // namespace sr::ui
