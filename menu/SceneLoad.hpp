#pragma once
/// Loading another scene from a menu control: the main menu's play buttons, the city carousels
/// and the endless choice all go through here.

#include <cstdint>

namespace sr {
class World;
}

namespace game {

/// Loads scene `number` in place of the current one (0 main menu, 1 level, 2 arcade). A number
/// the game has no scene for is logged as "LoadLevel: no scene N" and changes nothing.
void LoadSceneNumber(sr::World& world, int32_t number);

} // namespace game
