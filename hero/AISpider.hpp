#pragma once
/// The rival swinger: steers a hero body (Spider) of its own object without the player's
/// controls. To know when a building stands ahead it throws probes (LookForSwing) along its aiming
/// line; a probe that meets a rival's catch box (Elevator1) within 2 seconds usually makes it
/// swing with a random power, one that meets nothing usually makes it look again, sometimes jump.
/// Below height 3 it jumps instead of looking.
///
/// The name is kept from the game's design; docs/glossary.md says what it means.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Template.hpp"

namespace sr {
class Object;
class Transform;
} // namespace sr

namespace game {

class Spider;

class AISpider : public sr::Component {
public:
    /// A probe is thrown once `timer` passes this; after a probe or a swing the timer starts here.
    static constexpr float kLookAfter = 1.0f;
    static constexpr float kAfterLook = -0.5f;
    /// Below this world y the rival jumps and looks for nothing.
    static constexpr float kLowHeight = 3.0f;
    /// The start clock counts up to the first; a jump after a miss needs more than the second.
    static constexpr float kJumpClockEnd = 5.0f;
    static constexpr float kJumpAfter = 4.0f;
    /// The probe's push per unit of the aiming line.
    static constexpr float kProbePush = 8.0f;

    sr::Ref<Spider> spider;    ///< designer: the body the rival steers
    float timer = 0;           ///< probe clock
    float jumpEnableTimer = 0; ///< seconds since the start, up to 5
    bool playing = false;
    sr::ObjectTemplate lookForSwingP;               ///< designer: the probe
    sr::Ref<sr::Object> tempLookForSwing;           ///< the probe thrown last
    sr::Ref<sr::Transform> lookForSwingAngleT;      ///< designer: where the aiming line points
    sr::Ref<sr::Transform> lookForSwingAngleStartT; ///< designer: the line's start, where the push acts

    /// Starts the rival: the body's leap into the street, both clocks at 0.
    void StartGame();
    /// A probe met a building.
    void BuildingFinded();
    /// A probe met nothing within 2 seconds.
    void BuildingNotFinded();

protected:
    void OnUpdate() override;

private:
    /// Throws a probe from the rival's position along the aiming line.
    void LookForSwing();
    /// Swings with a power of 4 to 7.
    void NewSwing();
    /// The body's air jump, traced when the body took it.
    void TryJump(const char* why);
};

} // namespace game
