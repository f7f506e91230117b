#pragma once
/// A screen-space overlay: the root of a tree of UI objects, laid out on a reference resolution and
/// scaled to the window.
///
/// Scale: the canvas scales its reference layout to the screen by the width ratio, the height ratio
/// or a blend of both, as `matchWidthOrHeight` says (0 width, 1 height, between them a blend of the
/// two ratios' logarithms, so 0.5 on a screen twice as wide and equally high scales by sqrt 2). The
/// default matches the height: on a landscape phone wider than 16:9 controls keep their size against
/// the screen's height and anchored ones move apart sideways.
///
/// Canvases with a higher sorting order lie over lower ones; with equal orders the one that became
/// live later lies on top. A canvas inside another canvas is part of the outer one.

#include "engine/core/Component.hpp"
#include "engine/ui/UiTypes.hpp"

namespace sr::ui {

struct CanvasDef {
    int sortingOrder = 0;
    /// Size of the layout, in reference units.
    Vec2 referenceResolution{1920, 1080};
    /// 0 matches the width, 1 the height.
    float matchWidthOrHeight = 1;
};

class Canvas : public Component {
public:
    explicit Canvas(CanvasDef def = {})
        : sortingOrder(def.sortingOrder), referenceResolution(def.referenceResolution),
          matchWidthOrHeight(def.matchWidthOrHeight) {}

    int sortingOrder;
    Vec2 referenceResolution;
    float matchWidthOrHeight;

    /// Window pixels per reference unit on a screen of `screen` pixels.
    float ScaleFactor(Vec2 screen) const;
    /// The whole screen in reference units (origin top left): screen / ScaleFactor.
    Rect UnitRect(Vec2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace sr::ui
