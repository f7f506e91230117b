#pragma once
/// `--show-catch-bands`: draws every catch box of the street as a see-through green block, so a
/// picture shows where a strand would stick (the boxes themselves are never drawn in play).

namespace sr {
class World;
}

namespace app {

/// Before a frame: gives every catch box a see-through block of its size and place.
void ShowCatchBands(sr::World& world);

} // namespace app
