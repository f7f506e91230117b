#pragma once
/// The bomber that chases the hero along the endless street.
///
/// While `playing` it closes a share of the gap to the hero along z and in height every physics
/// step (never sideways) and counts toward its next throw. A throw fires the animation trigger
/// "bomb"; the throwing clip then calls CreateTempBomb (the bombs show in the hand) and ThrowBomb
/// (they leave it), in that order.
///
/// The name is kept from the game's design; docs/glossary.md says what it means.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Template.hpp"

namespace sr {
class Animator;
class Object;
class Transform;
} // namespace sr

namespace game {

class Spider;
class GoblinHud;

class Goblin : public sr::Component {
public:
    /// Forward force of a throw: the hero's speed times this, but never below the floor.
    static constexpr float kZForcePerSpeed = 0.68f;
    static constexpr float kMinZForce = 20.0f;
    /// Upward force of a throw, drawn between these (both inclusive).
    static constexpr float kMinYForce = 3.6f;
    static constexpr float kMaxYForce = 4.8f;
    /// The interval to the next throw is drawn from fireRate plus these (both inclusive).
    static constexpr float kMinExtraInterval = 0.1f;
    static constexpr float kMaxExtraInterval = 1.1f;
    /// Finished runs after which about one throw in three has two bombs.
    static constexpr int kDoubleThrowAfterRuns = 6;

    sr::Ref<sr::Animator> animator;     ///< found before the first frame
    sr::ObjectTemplate bombP;           ///< designer: the bomb (carries a GoblinBomb)
    sr::Ref<sr::Object> tempBomb;       ///< first bomb of the current throw
    sr::Ref<sr::Object> tempBomb2;      ///< second bomb of the current throw
    sr::Ref<sr::Object> tempBomb3;      ///< third bomb; nothing arms one
    sr::Ref<sr::Transform> bombBornPos; ///< designer: the hand; bombs ride here until thrown
    sr::Ref<sr::Transform> spiderT;     ///< the hero being chased
    bool playing = false;               ///< moves and counts toward the next throw only while true
    bool throw2bomb = false;
    bool throw3bomb = false;
    float fireRate = 2.0f;  ///< designer: seconds, base interval between throws
    float speed = 4.8f;     ///< designer start: share of the z gap closed per second
    float speedForY = 5.5f; ///< designer start: share of the height gap closed per second
    float timer = 0;        ///< seconds since the last throw began
    float nextFRate = 0;    ///< seconds from the last throw to the next
    float bombZForce = 0;
    float bombYForce = 0;
    sr::Ref<Spider> spider; ///< the hero's component; its speed scales the forward force
    /// The chase display whose bomb warning shows as each throw is armed (set by the level
    /// driver), so the player sees the bomb coming before it leaves the hand.
    sr::Ref<GoblinHud> bombWarning;

    /// Starts the chase of the hero whose transform is `sp`.
    void StartGlidin(sr::Transform& sp);
    /// Stops (false) or resumes (true) the chase; the level driver calls it.
    void SetPlaying(bool on);
    /// Fires the animation trigger "bomb".
    void Bomb();
    /// Clip event: the bombs of this throw appear in the hand.
    void CreateTempBomb();
    /// Clip event: the bombs in the hand are thrown forward.
    void ThrowBomb();

protected:
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    void RandomNewSpeed();
    sr::Object* ArmOne();
};

} // namespace game
