#pragma once
/// The bot player of --autoplay: it plays as a person would, only by pressing the on-screen
/// controls by name (start, power held and let go, jump, trick, kick, the flight buttons, the
/// lesson's next button, the finished-stage panel's next button, the rating prompt's answers and
/// the main menu's play button). It looks at the scene to decide (BotSight) and never moves the hero or
/// changes the game itself. Its choices (reaction times, the length of a hold, which throw of several that
/// would stick) come from its own random source, seeded from the run's seed, so a seed repeats
/// a run.
///
/// It never continues after a failure: it turns the offer down and tries the stage again, or,
/// when the run stops at the stage's end, leaves the failure panel standing.

#include "app/BotSight.hpp"
#include "engine/core/Numbers.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace sr {
class World;
}

namespace app::bot {

struct Action {
    enum class Kind { Press, Release, Click };
    Kind kind = Kind::Click;
    std::string control;
    bool operator==(const Action&) const = default;
};

/// Hands `actions` to the world's UI, as a finger would.
void Perform(sr::World& world, const std::vector<Action>& actions);

class Autoplay {
public:
    /// `stopAtStageEnd`: leave the finished-stage and failure panels standing (the run ends there).
    explicit Autoplay(uint64_t seed, bool stopAtStageEnd = false);

    /// The presses of one frame, decided from what the screen and the scene show before it.
    std::vector<Action> Decide(const Sight& sight);

    /// Looks at the world, decides and hands the presses to its UI, before the frame runs.
    void Play(sr::World& world);

    /// Frames the power button is to be held for, as chosen by the last press of it.
    int HoldFrames() const { return holdFrames_; }

private:
    void Panels(const Sight& sight, std::vector<Action>& out);
    void Fly(const Sight& sight, std::vector<Action>& out);
    /// A kick, trick or jump that keeps the hero clear of a bomb or an obstacle; true when taken.
    bool Dodge(const Sight& sight, std::vector<Action>& out);
    void Swing(const Sight& sight, std::vector<Action>& out);
    void HoldFlight(bool up, bool down, std::vector<Action>& out);

    sr::Random random_;
    bool stopAtStageEnd_;
    // A panel's button waits for the reaction time drawn when it showed.
    std::string panel_;
    double panelAt_ = 0;
    // The rating prompt's answer drawn when it showed.
    std::string answer_;
    // The power button while it is held: frames so far and the frames wanted.
    bool holding_ = false;
    int heldFrames_ = 0, holdFrames_ = 0;
    // Frames since the button was let go while its throw has not shown yet; -1 when none waits.
    int awaitingThrow_ = -1;
    // Frames the next throw still waits once one would stick; -1 until one would.
    int throwDelay_ = -1;
    bool flyUp_ = false, flyDown_ = false;
};

} // namespace app::bot
