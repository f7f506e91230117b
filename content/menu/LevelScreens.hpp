#pragma once
/// The main menu's level selection, as the level designer lays it out on the 1920 x 1080
/// reference: the city selector (four choices in a ring with their locks, the level overview of
/// one tile per level) and over it, once a city is chosen, that city's carousel of level panels.

#include <array>
#include <string_view>

namespace sr {
class Object;
}

namespace content::menu {

/// Names of the level selection's controls, as scripts and the bot press them.
inline constexpr std::array<std::string_view, 8> kLevelControlNames{
    "city-left", "city-right", "city-go", "city-back", "level-left", "level-right", "level-go", "level-back"};

/// Builds the selector under `canvas`, hidden; `entry` (a button of `mainPanel`) opens it in place
/// of the main panel, and its way back returns there.
sr::Object& BuildLevelSelection(sr::Object& canvas, sr::Object& mainPanel, sr::Object& entry);

} // namespace content::menu
