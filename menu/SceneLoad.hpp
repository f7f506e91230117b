#pragma once
/// Loading another scene from a menu control: the main menu's play buttons, the city carousels
/// and the endless choice all go through here.

#include <cstdint>

namespace sr {
class World;
}

namespace game {

/// Loads scene `number` (a `Scene`) in place of the current one. A number
/// the game has no scene for is logged as "LoadLevel: no scene N" and changes nothing.
void LoadSceneNumber(sr::World& world, int32_t number);

} // namespace game
