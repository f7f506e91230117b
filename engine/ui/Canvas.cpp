/*
 * Works out how many pixels a layout unit takes on a given screen, and enrols the canvas with the
 * world's UiSystem while it is enabled.
 */
#include "engine/ui/Canvas.hpp"

#include "engine/core/Math.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/UiSystem.hpp"

#include <algorithm>
#include <cmath>

namespace sr::ui {

float Canvas::ScaleFactor(Vec2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float byWidth = std::log2(screen.x / referenceResolution.x);
    float byHeight = std::log2(screen.y / referenceResolution.y);
    if (fit) return std::exp2(std::min(byWidth, byHeight));
    // Width ratio 2, height ratio 1 and a match of 0.25 give 1 + (0 - 1) * 0.25 = 0.75, a scale of
    // 2^0.75, about 1.68.
    return std::exp2(byWidth + (byHeight - byWidth) * Clamp01(matchWidthOrHeight));
}

Rect Canvas::UnitRect(Vec2 screen) const {
    float s = ScaleFactor(screen);
    return {0, 0, screen.x / s, screen.y / s};
}

Rect Canvas::UnitRect(const Rect& area) const {
    return area.Scaled(1 / ScaleFactor(area.Size()));
}

void Canvas::OnEnable() {
    if (auto* system = GetWorld().GetSystem<UiSystem>()) system->AddCanvas(*this);
}

void Canvas::OnDisable() {
    if (auto* system = GetWorld().GetSystem<UiSystem>()) system->RemoveCanvas(*this);
}

} // namespace sr::ui
