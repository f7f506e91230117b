#pragma once
/// Placing controls on the 1920 x 1080 reference layout, shared by the game's screens: from a
/// corner of the parent, or from its centre. Positions and sizes are in reference units.

#include "engine/ui/ScreenRect.hpp"

namespace content::ui {

using sr::ui::Vec2;

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

/// `size` with its own `corner` `fromCorner` away from the parent's matching corner.
inline sr::ui::ScreenRectDef At(Corner corner, sr::ui::Vec2 fromCorner, sr::ui::Vec2 size) {
    bool right = corner == Corner::TopRight || corner == Corner::BottomRight;
    bool bottom = corner == Corner::BottomLeft || corner == Corner::BottomRight;
    sr::ui::Vec2 point{right ? 1.0f : 0.0f, bottom ? 1.0f : 0.0f};
    return {.anchorMin = point,
            .anchorMax = point,
            .pivot = point,
            .anchoredPosition = {right ? -fromCorner.x : fromCorner.x, bottom ? -fromCorner.y : fromCorner.y},
            .size = size};
}

/// `size` with its centre `offset` from the parent's centre (+y downward).
inline sr::ui::ScreenRectDef Centred(sr::ui::Vec2 offset, sr::ui::Vec2 size) {
    return {.anchoredPosition = offset, .size = size};
}

} // namespace content::ui
