#pragma once
/// Pausing and resuming play: the world's time scale and the game manager's `playing` change
/// together, and a change of the time scale is traced ("time scale changed").

#include <string_view>

namespace sr {
class World;
}

namespace game {

/// Sets the time scale to `timeScale` and, when there is a game manager, its `playing` flag.
/// `by` names the operation in the trace.
void SetPlaying(sr::World& world, float timeScale, bool playing, std::string_view by);

} // namespace game
