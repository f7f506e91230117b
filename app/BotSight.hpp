#pragma once
/// What the bot player sees of the game before a frame: the controls a finger could reach now, the
/// hero, the catch boxes of the buildings, the bombs and the obstacles. Plain values, so the bot's
/// decisions can be tried on sights made by hand.

#include "engine/core/Math.hpp"

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace sr {
class World;
}

namespace app::bot {

/// A building's catch band along the street: strands stick where their tip enters it.
struct CatchBox {
    float zMin = 0, zMax = 0; ///< world z of its two ends
    float top = 0;            ///< world y of the building's top marker: the band's upper edge
};

/// Something to keep clear of: a bomb (thrown, or still in the bomber's hand) or an obstacle.
/// Bodies are capsules: a segment `halfSpan` to either side of `position` along `axis`, and
/// everything within `radius` of it.
struct Hazard {
    sr::Vec3 position{}; ///< the middle of its segment
    sr::Vec3 velocity{}; ///< units per second
    bool falls = false;  ///< under gravity (a thrown bomb)
    bool inHand = false; ///< a bomb not yet thrown
    float radius = 0.5f;
    float halfSpan = 0;
    sr::Vec3 axis{0, 1, 0}; ///< unit length
    uint64_t id = 0;        ///< which object it is, the same from frame to frame
    bool inView = true;     ///< inside the main camera's picture
};

struct HeroSight {
    bool present = false;
    bool running = false;  ///< started and neither out of play nor failed
    bool hanging = false;  ///< on a strand's joint
    bool throwing = false; ///< a strand is out but has not stuck yet
    bool flying = false;
    bool fighting = false;  ///< a kick is under way
    bool jumpReady = false; ///< the air jump is available
    bool trickReady = false;
    bool canSwing = false;     ///< the power button may arm (the HUD's flag)
    bool swingBlocked = false; ///< a coil rescue holds the power button off
    sr::Vec3 position{};
    sr::Vec3 velocity{};
    float drag = 0; ///< his body's air drag per second
    float mass = 1;
    sr::Vec3 anchor{};    ///< while hanging: where the strand is fastened
    float swingLeft = 0;  ///< while hanging: degrees the strand still turns before he lets go
    bool letsGo = false;  ///< he lets go of strands on his own (after the start's run-up)
    float flightLeft = 0; ///< seconds of flight left
    // His body, for the hazards: its segment's middle relative to his origin (his hands).
    sr::Vec3 bodyOffset{0, -1.3f, 0};
    float bodyHalfSpan = 0.75f;
    float bodyRadius = 0.45f;
};

struct Sight {
    double realTime = 0; ///< seconds of the run's real clock
    double gameTime = 0; ///< seconds of game time, which stands still while play is stopped
    float timeScale = 1; ///< 0 while play is stopped (a lesson, the bomber shot, a failure)
    sr::Vec3 gravity{0, -9.81f, 0};
    std::set<std::string> controls; ///< names of the controls a finger could press now
    HeroSight hero;
    std::vector<CatchBox> boxes; ///< sorted by zMin
    std::vector<Hazard> bombs;
    std::vector<Hazard> obstacles;
    float bomberZ = 0; ///< the bomber's z, when there is one (hasBomber)
    bool hasBomber = false;

    bool Shows(const std::string& control) const { return controls.count(control) != 0; }
};

/// The controls the bot ever presses, by name.
const std::vector<std::string>& BotControls();

/// What a look takes in of the hazards.
struct LookFor {
    /// Tell which hazards are in the main camera's picture (the novice notices hazards by it);
    /// without it every hazard's `inView` stays true, for a player who weighs the hazards near the
    /// hero alike, seen or not.
    bool judgeView = true;
    /// Obstacles this far from the hero along the street or farther are left out.
    float nearAlongStreet = std::numeric_limits<float>::infinity();
};

/// Reads the world as it stands between two frames.
Sight Look(sr::World& world, const LookFor& lookFor = {});

} // namespace app::bot
