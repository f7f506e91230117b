#pragma once
/// The game's state in a run report: what a tester wants to see of the scene at the end.

#include <nlohmann/json.hpp>

namespace sr {
class World;
}

namespace app {

/// Adds the game's fields (as far as the scene has them) to `report`.
void AddGameState(const sr::World& world, nlohmann::json& report);

} // namespace app
