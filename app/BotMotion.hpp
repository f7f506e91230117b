#pragma once
/// The bot player's feel for the game's motion: where a strand thrown now would stick, and where
/// the hero, a bomb or an obstacle will be a moment from now. Rough on purpose: a player's eye, not
/// the game's physics.

#include "app/BotSight.hpp"

#include <limits>
#include <optional>
#include <vector>

namespace app::bot {

/// Seconds between two looks ahead: the game's physics step.
inline constexpr float kLookStep = 0.02f;
/// The power button's frame: the power rises once a frame while it is held.
inline constexpr float kFrame = 1.0f / 60.0f;

/// The power after holding the button `frames` frames (1 or more), as its slider shows it.
float PowerAfter(int frames);
/// The tilt of the strand that power throws, in degrees ahead of straight up (the indicator's).
int ThrowAngle(float power);

/// A strand that would stick.
struct Throw {
    int frames = 0;      ///< the hold that throws it
    float angle = 0;     ///< degrees ahead of straight up
    float seconds = 0;   ///< from the press to the stick
    sr::Vec3 tip{};      ///< where it sticks
    sr::Vec3 hero{};     ///< the hero then
    sr::Vec3 velocity{}; ///< his velocity then
    float margin = 0;    ///< distance of the tip from the nearer end of its catch box, along z
};

/// Where a strand would stick if the power button were pressed now and let go `frames` frames
/// later, or nothing when it would miss every catch box.
std::optional<Throw> PredictThrow(const Sight& sight, int frames);

/// What the bot can do at once to change the hero's path.
enum class Move { None, Kick, Trick, Jump };

/// The hero's origin every kLookStep for `seconds`, after `move` now.
std::vector<sr::Vec3> HeroPath(const Sight& sight, Move move, float seconds);

/// The box the middle line of the hero's body sweeps along `path`, its start included.
struct Sweep {
    sr::Vec3 lo{}, hi{};
};
Sweep BodySweep(const Sight& sight, const std::vector<sr::Vec3>& path);

/// True when the boxes that the body (`body`, of `path`) and the hazard sweep lie so far apart
/// that `Clearance(sight, path, hazard, throwIn)` is at least `gap`; false tells nothing.
bool ClearByBoxes(const Sight& sight, const std::vector<sr::Vec3>& path, const Sweep& body,
                  const Hazard& hazard, float gap, float throwIn = 0.3f);

/// The least `Clearance` along `path` of the hazards less than `nearAlongStreet` from the hero
/// along the street (infinity when none): exact where it is under `below`, and otherwise some
/// value of at least `below`. Hazards the boxes show far enough away are passed over.
float LeastClearance(const Sight& sight, const std::vector<sr::Vec3>& path,
                     const std::vector<Hazard>& hazards, float nearAlongStreet,
                     float below = std::numeric_limits<float>::infinity());

/// The least gap between the hero's body along `path` and the hazard over the same moments
/// (below 0: a hit). A bomb in the hand is taken as thrown `throwIn` seconds from now.
float Clearance(const Sight& sight, const std::vector<sr::Vec3>& path, const Hazard& hazard,
                float throwIn = 0.3f);

} // namespace app::bot
