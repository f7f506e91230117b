#pragma once
/// The options screen: music and effects volume, render scale, fullscreen, reduce motion, and the
/// key of each action; over everything on its canvas, hidden until `entry` is clicked. The same
/// screen serves the main menu and the pause panel (game/OptionsPanel does its work).

#include <array>
#include <string_view>

namespace sr {
class Object;
}

namespace content::menu {

/// The screen's controls, as scripts press them.
inline constexpr std::array<std::string_view, 16> kOptionsControlNames{
    "options-music-down", "options-music-up",     "options-effects-down", "options-effects-up",
    "options-scale-down", "options-scale-up",     "options-fullscreen",   "options-motion",
    "options-key-power",  "options-key-jump",     "options-key-trick",    "options-key-kick",
    "options-key-fly-up", "options-key-fly-down", "options-key-pause",    "options-back"};

/// Builds the screen under `canvasRoot` (after everything it must cover) and opens it from
/// `entry`; its BACK (`options-back`) closes it.
sr::Object& BuildOptionsScreen(sr::Object& canvasRoot, sr::Object& entry);

} // namespace content::menu
