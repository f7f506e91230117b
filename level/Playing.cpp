/*
 * Writes the playing flag, if a manager exists, then the time scale, and traces only a scale that
 * moved.
 */
#include "level/Playing.hpp"

#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "game/GameManager.hpp"

namespace game {

void SetPlaying(sr::World& world, float timeScale, bool playing, std::string_view by) {
    if (GameManager* manager = GameManager::manager.Get()) manager->playing = playing;
    float before = world.GetTime().timeScale;
    world.SetTimeScale(timeScale);
    // Read back, not taken from the argument, so the trace shows what the world holds.
    float after = world.GetTime().timeScale;
    if (after != before)
        sr::Trace::Event(world, "time scale changed",
                         {{"timeScale", after}, {"playing", playing}, {"by", std::string(by)}});
}

} // namespace game
