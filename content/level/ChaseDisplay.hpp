#pragma once
/// The chase display on the level HUD: the distance left to the finish under the inventory, and
/// the bomb warning that flashes over the bomber.

namespace sr {
class Camera;
}
namespace game {
class GoblinHud;
class Hud;
} // namespace game

namespace content::level {

/// Adds the chase display to the HUD's canvas; `camera` places the warning over the bomber.
game::GoblinHud& BuildChaseDisplay(game::Hud& hud, sr::Camera& camera);

} // namespace content::level
