#pragma once
/// The level scene (scene 1): the level driver, the HUD, the follow camera, the light, the floor,
/// the fall zone, the tutorial street and the endless street's root, and the finish.

namespace sr {
class World;
}

namespace content::level {

/// The scene's number, as the game loads it.
inline constexpr int kLevelScene = 1;

void BuildLevelScene(sr::World& world);

} // namespace content::level
