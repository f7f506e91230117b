#pragma once
/// The main menu scene (scene 0) as the level designer lays it out: a camera and a light on two
/// menu heroes standing on a roof before the evening skyline, and the menu's canvas on the 1920 x
/// 1080 reference with the main panel, the upgrades shop's panel and, over everything, the loading
/// picture that is up when the scene opens. Every control is an object named as scripts and the
/// bot press it (kMenuControlNames).

#include <array>
#include <string_view>

namespace sr {
class World;
}
namespace game {
class MainMenu;
}

namespace content::menu {

/// Names of the main panel's controls: play (the level scene), the level selection, the shop, both
/// menu heroes, save, the effects and music switches, the rewarded video and the score run. The
/// other screens list theirs beside their builders (kLevelControlNames, kShopControlNames).
inline constexpr std::array<std::string_view, 10> kMenuControlNames{
    "menu-play",  "menu-levels", "menu-customize", "menu-heroes", "menu-save",
    "menu-sound", "menu-music",  "menu-video",     "menu-arcade", "menu-options"};

/// Builds the menu's objects; the game manager comes from the scene builder (content/Scenes.cpp).
game::MainMenu& BuildMainMenuScene(sr::World& world);

} // namespace content::menu
