#pragma once
/// The colours the game's screens share, so a new screen looks like the others: texts, the main
/// action's yellow, the menu's blue buttons, cards and the shades behind them. The shield and coil
/// colours are the pickups' own, shown again by their icons on the HUD. Colours used by one screen
/// only stay beside that screen.

#include "engine/render/Color.hpp"
#include "engine/ui/UiTypes.hpp"

namespace content::ui {

using sr::ui::Color;

/// `c` as the canvas takes it.
constexpr Color Ui(sr::Color c) {
    return {c.r, c.g, c.b, c.a};
}
/// `c` with its alpha replaced.
constexpr Color WithAlpha(Color c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

namespace palette {

/// Text on dark ground.
inline constexpr Color kLight{1, 1, 1, 1};
/// Text on light ground (the yellow buttons, the answers).
inline constexpr Color kDark{0.05f, 0.05f, 0.08f, 1};
/// Titles of the menu and the loading picture.
inline constexpr Color kTitle{1, 0.95f, 0.85f, 1};
/// The button a screen is about: play, start, next, rate now, close.
inline constexpr Color kAccent{0.95f, 0.8f, 0.2f, 1};
/// The menu's other buttons.
inline constexpr Color kButton{0.16f, 0.2f, 0.42f, 0.92f};
/// The tick on a switch that is on.
inline constexpr Color kCheck{0.2f, 0.9f, 0.3f, 1};
/// A card over a shade: the rating prompt, the leaderboard.
inline constexpr Color kCard{0.08f, 0.1f, 0.2f, 0.97f};
/// The shade over the game behind a panel or a card; each screen picks its alpha.
inline constexpr Color kShade{0.02f, 0.02f, 0.06f, 0.75f};
/// Gold: the coin icons and the arcade score's multiplier.
inline constexpr Color kGold{1, 0.8f, 0.2f, 1};

/// The pickups and their icons on the HUD.
inline constexpr sr::Color kShield{0.3f, 0.8f, 1.0f};
inline constexpr sr::Color kCoil{0.6f, 1.0f, 0.4f};

} // namespace palette
} // namespace content::ui
