#pragma once
/// Pausing and resuming play: the world's time scale and the game manager's `playing` change
/// together, and a change of the time scale is traced ("time scale changed").
///
/// Over every freeze of the game (the bomber shot, a lesson, a failure, the continue after an
/// advert) lies the player's own pause, `PauseHold`: while it holds, play stays stopped whatever
/// else would start it, and only lifting it lets play run again.

#include "engine/core/Component.hpp"

#include <string_view>

namespace sr {
class World;
}

namespace game {

/// Sets the time scale to `timeScale` and, when there is a game manager, its `playing` flag.
/// `by` names the operation in the trace. While the player's pause holds, the change is only
/// noted: it is what play goes back to when the pause is lifted.
void SetPlaying(sr::World& world, float timeScale, bool playing, std::string_view by);

/// The player's pause, one a scene (the HUD's object carries it). Every pause the player asks
/// for (the pause button, its keys, a window that loses focus) holds it; the resume lifts it.
class PauseHold final : public sr::Component {
public:
    bool Held() const { return held_; }
    /// Stops play for the player and remembers what it was. Holding it twice changes nothing.
    void Hold(std::string_view by);
    /// Play goes back to what it would be now: running, unless a freeze that is still up (a
    /// lesson the pause came over, say) keeps it stopped.
    void Lift(std::string_view by);
    /// Gone without going back: a restart starts play afresh.
    void Drop() { held_ = false; }

private:
    friend void SetPlaying(sr::World&, float, bool, std::string_view);
    bool held_ = false;
    float timeScale_ = 1;
    bool playing_ = true;
};

} // namespace game
