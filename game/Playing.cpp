/*
 * Both ways of changing play end in Apply, which sets the manager's flag and the world's time
 * scale. SetPlaying calls it directly unless a held PauseHold exists; then the request lands in
 * the hold's two saved fields, from which Lift applies it later. Hold fills the same fields from
 * the state it stops.
 */
#include "game/Playing.hpp"

#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "game/GameManager.hpp"

#include <string>

namespace game {
namespace {

void Apply(sr::World& world, float timeScale, bool playing, std::string_view by) {
    if (GameManager* manager = GameManager::manager.Get()) manager->playing = playing;
    float before = world.GetTime().timeScale;
    world.SetTimeScale(timeScale);
    // Read back from the world, so the trace reports the scale it now holds.
    float after = world.GetTime().timeScale;
    if (after != before)
        sr::Trace::Event(world, "time scale changed",
                         {{"timeScale", after}, {"playing", playing}, {"by", std::string(by)}});
}

} // namespace

void SetPlaying(sr::World& world, float timeScale, bool playing, std::string_view by) {
    if (PauseHold* pause = world.FindFirst<PauseHold>(); pause && pause->held_) {
        pause->timeScale_ = timeScale;
        pause->playing_ = playing;
        sr::Trace::Event(world, "kept paused",
                         {{"timeScale", timeScale}, {"playing", playing}, {"by", std::string(by)}});
        return;
    }
    Apply(world, timeScale, playing, by);
}

void PauseHold::Hold(std::string_view by) {
    if (held_) return;
    sr::World& world = GetWorld();
    // Both values are saved before Apply sets them to 0 and false, or Lift would have nothing to
    // go back to.
    timeScale_ = world.GetTime().timeScale;
    playing_ = GameManager::manager ? GameManager::manager->playing : true;
    Apply(world, 0, false, by);
    held_ = true;
}

void PauseHold::Lift(std::string_view by) {
    if (!held_) {
        Apply(GetWorld(), 1, true, by);
        return;
    }
    held_ = false;
    // Time that runs is play that runs; stopped time keeps what stopped it (a connection panel
    // stops time with play still on).
    Apply(GetWorld(), timeScale_, timeScale_ > 0 || playing_, by);
}

} // namespace game
