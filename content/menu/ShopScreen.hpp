#pragma once
/// The main menu's shop and customize screen, as the level designer lays it out: at the right the
/// shop (the coin balance, a button per skin, the buy bar, the family and outfit choice, the way
/// back), at the left a touch area over the preview hero that turns him while held.

#include <array>
#include <string_view>

namespace sr {
class Object;
}
namespace game {
class MainMenu;
}

namespace content::menu {

/// Names of the shop's controls, as scripts and the bot press them.
inline constexpr std::array<std::string_view, 15> kShopControlNames{
    "skin-0",        "skin-1",       "skin-2",       "skin-3",      "skin-4",
    "skin-5",        "skin-buy",     "no-coins",     "shop-back",   "shop-turn",
    "family-police", "family-ghost", "family-light", "outfit-left", "outfit-right"};

/// Builds the shop screen under `canvas`, hidden, for the menu `menu` whose first hero is the
/// preview; `customize` (a button of `mainPanel`) opens it in place of the main panel. Sets the
/// menu's `upgrades` and `upgradesSc`.
void BuildShopScreen(sr::Object& canvas, game::MainMenu& menu, sr::Object& mainPanel, sr::Object& customize);

} // namespace content::menu
