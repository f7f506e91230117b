// How the hero's run ends and goes on: the fall zone and its coil rescue, hits by obstacles and
// bombs, the failure, the end of the finish and the continue.

#include "engine/animation/Animator.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "engine/device/Device.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/RigidBody.hpp"
#include "game/AudioManager.hpp"
#include "game/Playing.hpp"
#include "hero/Spider.hpp"
#include "hero/WebStrand.hpp"
#include "street/Obstacle.hpp"

namespace game {
namespace {

// The coil's bounce, not scaled by dt, and how long swings stay blocked after it.
constexpr sr::Vec3 kCoilBounce{0, 600, 0};
constexpr float kCoilSwingLock = 1.0f;
// A knock-out throws the hero back by this much per second.
constexpr float kKnockBack = 1000;
constexpr int kKnockOutLayer = 3;
// A knocked-out hero slower than this for this long has come to rest: he fails as a fall does.
constexpr float kRestSpeed = 0.5f;
constexpr float kKnockedOutRest = 1.0f;
// The continue: where the hero comes back relative to his failure, his flight and collider wait.
constexpr sr::Vec3 kContinueShift{0, 15, 5};
constexpr float kContinueFlight = 2.5f;
constexpr float kCapsuleWait = 3.0f;

} // namespace

void Spider::FallZone() {
    sr::World& world = GetWorld();
    if (RunCoils() < 1) {
        SpiderFail();
        isStart = false;
        if (rigid) rigid->SetKinematic(true);
        if (capsule) capsule->SetEnabled(false);
        return;
    }
    // A knocked-out hero is not rescued, whatever his coils.
    if (isFinish) {
        SpiderFail();
        isStart = false;
        return;
    }
    if (audioM) audioM->PlayThisSound(kEffectCoil);
    LeaveWeb();
    if (currentWeb) world.Destroy(*currentWeb);
    if (hinge) world.Destroy(*hinge);
    if (rigid) rigid->AddImpulse(kCoilBounce);
    Tell(&HeroWatcher::InventoryChanged, 0, -1);
    Tell(&HeroWatcher::CoilLock, true);
    Invoke(&Spider::EnableCoilSwing, kCoilSwingLock);
    EnableJump();
    EnableTricster();
    sr::Trace::Event(world, "coil rescue", {{"coilsLeft", RunCoils()}});
}

void Spider::KnockedOutRest() {
    const bool still = rigid && !rigid->IsKinematic() && rigid->Velocity().Length() < kRestSpeed;
    knockedOutStill = still ? knockedOutStill + sr::Time::kStep : 0;
    if (knockedOutStill < kKnockedOutRest) return;
    knockedOutStill = 0;
    const sr::Vec3 at = GetTransform().Position();
    sr::Trace::Event(GetWorld(), "knocked out at rest", {{"position", {at.x, at.y, at.z}}});
    FallZone();
}

void Spider::EnableCoilSwing() {
    Tell(&HeroWatcher::CoilLock, false);
}

void Spider::TakeBombDamage(bool hitedObs, sr::Object* obsO) {
    // A hero out of play is hit no more: one knock-out ends the run, with one flash and sound.
    if (isFinish) return;
    sr::World& world = GetWorld();
    const bool shielded = RunShields() > 0;
    Tell(&HeroWatcher::HeroHit, !shielded);
    if (shielded) {
        Tell(&HeroWatcher::InventoryChanged, -1, 0);
        if (hitedObs && obsO)
            if (auto* obstacle = obsO->GetComponent<Obstacle>()) obstacle->BreakObstacle();
        sr::Trace::Event(world, "shield used", {{"obstacle", hitedObs}, {"shieldsLeft", RunShields()}});
        return;
    }
    if (currentWeb) currentWeb->SetActive(false);
    isFinish = true;
    LeaveWeb();
    if (audioM) audioM->PlayThisSound(kEffectBombHit);
    if (world.HasDevice()) world.GetDevice().Vibrate();
    if (animator) animator->SetLayerWeight(kKnockOutLayer, 1);
    if (rigid) {
        rigid->SetVelocity({});
        rigid->AddImpulse({0, 0, -kKnockBack * sr::Time::kStep});
    }
    Tell(&HeroWatcher::KnockedOut, hitedObs);
    if (animator) animator->SetTrigger("obs");
    Tell(&HeroWatcher::ChasePaused, true);
    sr::Trace::Event(world, "knock-out", {{"obstacle", hitedObs}});
}

void Spider::SpiderFail() {
    sr::Trace::Event(GetWorld(), "failure", {{"knockedOut", isFinish}});
    YouLose();
    if (hinge) GetWorld().Destroy(*hinge);
}

void Spider::YouLose() {
    // A rival's fall ends its own race only: no panel, and the player's run goes on.
    if (SteeredByRival()) {
        if (currentWeb)
            if (auto* strand = currentWeb->GetComponent<WebStrand>()) strand->DestroyWeb();
        return;
    }
    Tell(&HeroWatcher::JumpButtonWanted, false);
    // On the tutorial street the run goes on with a new hero, without a result panel.
    if (AnyYes(&HeroWatcher::RunStartsAgain)) return;
    Tell(&HeroWatcher::RunFailed);
    if (currentWeb)
        if (auto* strand = currentWeb->GetComponent<WebStrand>()) strand->DestroyWeb();
    SetPlaying(GetWorld(), 0, false, "YouLose");
}

void Spider::FinishLevel() {
    Tell(&HeroWatcher::StageFinished);
}

void Spider::RewardContinue() {
    sr::World& world = GetWorld();
    SetPlaying(world, 1, true, "RewardContinue");
    if (rigid) rigid->SetKinematic(false);
    isFinish = false;
    isStart = true;
    if (capsule) capsule->SetEnabled(false);
    GetTransform().Translate(kContinueShift);
    Tell(&HeroWatcher::ChasePaused, false);
    StartSequence(WaitCapsule());
    Flying(kContinueFlight);
    sr::Trace::Event(
        world, "continue",
        {{"position",
          {GetTransform().Position().x, GetTransform().Position().y, GetTransform().Position().z}}});
}

sr::Sequence Spider::WaitCapsule() {
    co_await sr::WaitSeconds{kCapsuleWait};
    if (capsule) capsule->SetEnabled(true);
}

} // namespace game
