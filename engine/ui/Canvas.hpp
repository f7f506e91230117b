#pragma once
/// A screen-space overlay: the root of a tree of UI objects, laid out on a reference resolution and
/// scaled to the window.
///
/// Scale: by default the canvas fits its whole reference layout on the screen, scaling by the
/// smaller of the width and height ratios: on a screen wider than the reference, controls keep
/// their size against the screen's height and anchored ones move apart sideways; on a narrower or
/// taller one (4:3, a phone held upright) they keep it against the width and move apart up and
/// down. So a layout that fits the reference fits every shape. With `fit` off the canvas scales by
/// the width ratio, the height ratio or a blend of both, as `matchWidthOrHeight` says (0 width, 1
/// height, between them a blend of the two ratios' logarithms, so 0.5 on a screen twice as wide
/// and equally high scales by sqrt 2).
///
/// The canvas lays out in the screen's safe area (UiSystem::SetSafeArea): the part of the window
/// no notch, rounded corner or system bar covers; without one, the whole window.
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
    /// Fit the whole reference layout on the screen (the smaller ratio); off: `matchWidthOrHeight`.
    bool fit = true;
    /// 0 matches the width, 1 the height (with `fit` off).
    float matchWidthOrHeight = 1;
};

class Canvas : public Component {
public:
    explicit Canvas(CanvasDef def = {})
        : sortingOrder(def.sortingOrder), referenceResolution(def.referenceResolution), fit(def.fit),
          matchWidthOrHeight(def.matchWidthOrHeight) {}

    int sortingOrder;
    Vec2 referenceResolution;
    bool fit;
    float matchWidthOrHeight;

    /// Window pixels per reference unit on a screen (or safe area) of `screen` pixels.
    float ScaleFactor(Vec2 screen) const;
    /// The whole screen in reference units (origin top left): screen / ScaleFactor.
    Rect UnitRect(Vec2 screen) const;
    /// The pixel rectangle `area` (a safe area) in reference units, scaled to fit `area`'s size.
    Rect UnitRect(const Rect& area) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace sr::ui
