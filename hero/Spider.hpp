#pragma once
/// The hero: his body, the swing cycle, his skills and his trigger handling.
///
/// One object of the level (or arcade) scene made from the hero template: a rigid body under
/// gravity, a capsule, an animator, audio sources, two flight trails, outfit models, two hand
/// points. Fields keep the game's own names and order, which the designer's data and the traces
/// use (docs/glossary.md says what the unclear ones mean); designer values come from the hero
/// template in content/.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Sequence.hpp"
#include "engine/core/Template.hpp"
#include "engine/physics/PositionConstraint.hpp"
#include "hero/HeroWatcher.hpp"

#include <cstdint>
#include <vector>

namespace sr {
class Object;
class Transform;
class RigidBody;
class HingeJoint;
class CapsuleCollider;
class Animator;
class AudioSource;
class Trail;
} // namespace sr

namespace game {

class AudioManager;
enum Lesson : int32_t; // tutorial/TutorialSc.hpp

class Spider : public sr::Component {
public:
    // Tuning values.
    float swingPower = 1;  ///< multiplier of every swing impulse; set to 1 at creation
    float webAngle = 0;    ///< designer: release angle in degrees (let go below -webAngle)
    float flyTime = 0;     ///< designer, +2 at StartSwing: length of a pickup flight, seconds
    float flyspeed = 0;    ///< designer, +1 at StartSwing: forward flight velocity is flyspeed x 1000 x dt
    float maxSpeed = 1;    ///< designer: kept with the data, takes no part in the motion
    float spiderSpeed = 0; ///< length of the body's velocity, written every running physics step

    // State flags.
    bool isFinish = false;
    bool shutingR = false;
    bool flyMod = false;
    bool swingRight = true;
    bool startingWeb = false;
    bool canSwing = true;
    bool isJumped = false;
    bool shootTop = false;
    bool upFly = false;
    bool downFly = false;
    bool isStart = false;
    bool isEndless = false;
    bool isTricster = false;
    bool levelFinished = false;
    bool firstWeb = false;
    bool portalSmalling = false;
    bool fighting = false;

    // Numbers kept between operations.
    float power = 12;
    float flyTCnt = 0;
    float throwAngle = 0;
    float hingeAngle = 0;
    /// Seconds a knocked-out hero has lain still; at kKnockedOutRest he fails as a fall does.
    float knockedOutStill = 0;

    // Designer references on the template.
    sr::ObjectTemplate webTemplate;
    sr::ObjectTemplate djShape;
    sr::Ref<sr::Transform> djSpot;
    sr::Ref<sr::Object> webAngleObj;
    sr::Ref<sr::Transform> armR, armL;
    sr::Ref<sr::CapsuleCollider> capsule;
    std::vector<sr::Ref<sr::Trail>> flyTrail;
    std::vector<sr::Ref<sr::Object>> characters;
    sr::ObjectTemplate swingEffectP;
    sr::Ref<sr::Animator> animator;
    sr::Ref<sr::RigidBody> rigid;
    sr::Ref<sr::AudioSource> audioSource, kickSource, flySound, aahhSound;
    sr::Vec3 vel{};

    // Filled at run time.
    sr::Ref<sr::Object> currentWeb;
    sr::Ref<sr::Object> djed;
    sr::Ref<sr::HingeJoint> hinge;
    sr::ConstraintSource sourceR, sourceL; ///< the hand points, weight 1 each, made at creation
    sr::Ref<AudioManager> audioM;

    // The swing cycle.
    void SetOutfit();
    void StartLevel();
    void StartForce();
    void StartSwing();
    void Swing(float power);
    void EnableSwing();
    void CreateWeb();
    void LeaveWeb();

    // Skills.
    void Jump();
    void EnableJump();
    void Tricster();
    void EnableTricster();
    void Fight();
    void EnableFight();

    // Flight.
    /// Starts a flight of `flyT` seconds; a flight given during a flight replaces it.
    void Flying(float flyT);
    /// Ends the flight after `flyTime` seconds; started only by Flying.
    sr::Sequence FlyModeClose(float flyTime);
    /// Switches the flight trails off once the fade has shortened them; started at a flight's end.
    sr::Sequence Shutrocket();
    /// Returns the animation from a skill pose to the plain pose (not while out of play).
    void ExitSkill();

    // Trigger markers.
    /// What touching the marker `obj` with trigger number `num` does.
    void TrigAnim(int32_t num, sr::Object& obj);

    // Hits, failure, finish and continue.
    /// A hit: by an obstacle (`hitedObs`, with its object `obsO`) or by a bomb (no object).
    void TakeBombDamage(bool hitedObs, sr::Object* obsO);
    void EnableCoilSwing();
    void SpiderFail();
    void YouLose();
    void FinishLevel();
    /// Puts the hero back into play 15 up and 5 ahead, in a 2.5-second flight.
    void RewardContinue();
    /// Gives the hero his collider back 3 seconds after a continue.
    sr::Sequence WaitCapsule();

    /// Whether anything of the scene watches this hero (the player's hero; a rival's body is not).
    bool Watched() const { return !watchers_.empty(); }

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(sr::Collider& other) override;

private:
    /// Whether a rival (AISpider on the same object) steers this body instead of the player.
    bool SteeredByRival() const;
    /// Hangs the hero on the stuck strand and gives the swing's forward kick.
    void Hang();
    /// Enables or disables both flight trails.
    void TrailsOn(bool on);
    /// The fall zone: a coil rescue, or the failure.
    void FallZone();
    /// A knocked-out hero who comes to rest on a roof, out of the fall zone's reach, fails there.
    void KnockedOutRest();
    void QuestionMark(sr::Object& obj);
    void FinishSequence();
    /// The lesson `num` of the HUD, unless its flag of the game manager is already set.
    void OfferLesson(Lesson num, bool taken);
    /// Tells every watcher still there what happened (hero/HeroWatcher.hpp).
    template <class... Params, class... Args>
    void Tell(void (HeroWatcher::*report)(Params...), Args&&... args) {
        for (const WatcherRef& ref : watchers_)
            if (HeroWatcher* watcher = ref.Get()) (watcher->*report)(args...);
    }
    /// Whether any watcher answers yes.
    bool AnyYes(bool (HeroWatcher::*question)());
    int32_t RunShields() const;
    int32_t RunCoils() const;

    /// The HUD, the level driver and the arcade run manager of the scene, found at creation.
    std::vector<WatcherRef> watchers_;
};

} // namespace game
