#pragma once
/// The scene builders of the designer's data, registered by number.

namespace sr {
class World;
}

namespace content {

/// Registers every scene the game has: 0 main menu, 1 level, 2 arcade (as they come).
void RegisterScenes(sr::World& world);

} // namespace content
