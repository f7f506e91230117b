#include "hero/Spider.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Numbers.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/render/Trail.hpp"
#include "engine/ui/Slider.hpp"
#include "game/AudioManager.hpp"
#include "game/GameManager.hpp"
#include "hero/AISpider.hpp"
#include "hero/WebStrand.hpp"

#include <optional>
#include <string>

namespace game {
namespace {

// Impulses multiplied by dt use the physics step's duration, sr::Time::kStep,
// wherever they are given from (an animation event, a button, a physics step).

constexpr float kCreationPower = 12;
// The leap into the street, not scaled by dt, and the start run-up's forward push per second.
constexpr sr::Vec3 kLeap{0, 160, 24};
constexpr float kStartForce = 6000;
// Degrees of throw per unit of power, and the band the throw is kept in.
constexpr float kThrowPerPower = 5;
constexpr int kThrowFloor = 14; // below this a throw becomes kThrowLow
constexpr int kThrowLow = 15;
constexpr int kThrowCeiling = 32; // from this on a throw becomes kThrowHigh
constexpr int kThrowHigh = 30;
// Lockouts and delays, seconds.
constexpr float kSwingLock = 0.4f;
constexpr float kHangSkillDelay = 0.2f;
constexpr float kJumpSwingLock = 0.5f;
constexpr float kTrickSwingLock = 0.05f;
constexpr float kFightLength = 0.5f;
constexpr float kEffectLife = 1.0f;
// The hanging joint: the hero's and the strand's scales of inverse mass.
constexpr float kHangMassScale = 1.5f;
constexpr float kHangStrandMassScale = 2;
// Per unit of power and of swingPower, per second: the swing's forward kick and the releases.
constexpr float kSwingKick = 1000;
constexpr float kFirstReleaseUp = 400, kFirstReleaseForward = 1600;
constexpr float kReleaseForward = 150;
// Skills, not scaled by dt.
constexpr sr::Vec3 kJumpImpulse{0, 300, 350};
constexpr sr::Vec3 kTrickImpulse{0, 50, 500};
constexpr sr::Vec3 kTrickEffectAngles{90, 0, 0};
constexpr float kFightKeep = 0.25f; // share of the velocity a kick takes away
// Flight: the forward push per unit of flyspeed, scaled by dt like the impulses (1000 x 0.02 s:
// 20 units per second for each unit of flyspeed); the climb per second; the trail's fade per step.
constexpr float kFlyPushPerFlyspeed = 1000;
constexpr float kFlyClimb = 10;
constexpr float kTrailFade = 0.03f;
// The finish: the hero shrinks by this much scale per second until his x scale is below the second.
constexpr float kFinishShrink = 0.2f;
constexpr float kFinishSmall = 0.3f;
// The "Break" force that lets any load free the hero from his joint.
constexpr float kReleaseBreakForce = 1;
// Animation layers: the two swing poses and the kick.
constexpr int kSwingLayer1 = 1, kSwingLayer2 = 2, kFightLayer = 4;

nlohmann::json Json(sr::Vec3 v) {
    return {v.x, v.y, v.z};
}

} // namespace

void Spider::OnCreate() {
    SetOutfit();
    sr::World& world = GetWorld();
    if (rigid) vel = rigid->Velocity();
    // A body that a rival steers is not the player's: nothing watches it (no HUD, level driver or
    // arcade run), so the player's controls and displays never act on it and its fall ends no run.
    if (!SteeredByRival()) watchers_ = FindWatchers(world);
    Tell(&HeroWatcher::HeroArrived, *this);
    power = kCreationPower;
    swingPower = 1;
    if (armR) sourceR = sr::ConstraintSource(*armR, 1);
    if (armL) sourceL = sr::ConstraintSource(*armL, 1);
    swingRight = true;
    canSwing = true;
}

bool Spider::SteeredByRival() const {
    return GetComponent<AISpider>() != nullptr;
}

bool Spider::AnyYes(bool (HeroWatcher::*question)()) {
    bool yes = false;
    for (const WatcherRef& ref : watchers_)
        if (HeroWatcher* watcher = ref.Get()) yes = (watcher->*question)() || yes;
    return yes;
}

int32_t Spider::RunShields() const {
    int32_t shields = 0;
    for (const WatcherRef& ref : watchers_)
        if (const HeroWatcher* watcher = ref.Get()) shields += watcher->RunShields();
    return shields;
}

int32_t Spider::RunCoils() const {
    int32_t coils = 0;
    for (const WatcherRef& ref : watchers_)
        if (const HeroWatcher* watcher = ref.Get()) coils += watcher->RunCoils();
    return coils;
}

void Spider::SetOutfit() {
    for (const sr::Ref<sr::Object>& c : characters)
        if (c) c->SetActive(false);
    if (characters.empty()) return;
    int32_t skin = GameManager::manager ? GameManager::manager->selectedSkin : 0;
    if (skin < 0 || static_cast<size_t>(skin) >= characters.size()) {
        // A save file can hold any number; an invisible hero would be worse than the first outfit.
        sr::Log::Write("SetOutfit: no outfit " + std::to_string(skin) + ", showing outfit 0");
        skin = 0;
    }
    if (characters[static_cast<size_t>(skin)]) characters[static_cast<size_t>(skin)]->SetActive(true);
}

void Spider::StartLevel() {
    for (const WatcherRef& ref : watchers_)
        if (HeroWatcher* watcher = ref.Get())
            if (std::optional<AudioManager*> effects = watcher->EffectsPlayer()) audioM = *effects;
    // The HUD's effects (pickups, jumps, hits) are heard from where this hero is.
    if (audioM && !SteeredByRival()) audioM->from = &GetTransform();
    isStart = true;
    if (rigid) rigid->AddImpulse(kLeap);
    levelFinished = false;
    if (animator) animator->SetTrigger("Start");
    sr::Trace::Event(GetWorld(), "hero started", {{"position", Json(GetTransform().Position())}});
}

void Spider::StartForce() {
    if (rigid) rigid->AddImpulse({0, 0, kStartForce * sr::Time::kStep});
    Tell(&HeroWatcher::RunUpStarted);
}

void Spider::StartSwing() {
    startingWeb = true;
    Tell(&HeroWatcher::FirstSwing, flyTime);
    flyTime += 2;
    flyspeed += 1;
}

void Spider::Swing(float swingPowerValue) {
    sr::World& world = GetWorld();
    const bool accepted = !currentWeb && canSwing;
    sr::Trace::Event(world, "swing requested", {{"power", swingPowerValue}, {"accepted", accepted}});
    if (!accepted) return;
    shootTop = false;
    power = swingPowerValue;
    canSwing = false;
    const std::string variant = std::to_string(world.GetRandom().Range(0, 3));
    if (animator) {
        animator->SetTrigger(swingRight ? "S2Exit" : "S1Exit");
        animator->SetLayerWeight(kSwingLayer1, swingRight ? 1.0f : 0.0f);
        animator->SetLayerWeight(kSwingLayer2, swingRight ? 0.0f : 1.0f);
        animator->SetTrigger((swingRight ? "S1" : "S2") + variant);
    }
    swingRight = !swingRight;
    Invoke(&Spider::EnableSwing, kSwingLock);
    sr::Trace::Event(world, "swing accepted", {{"power", power}});
}

void Spider::EnableSwing() {
    canSwing = true;
}

void Spider::CreateWeb() {
    sr::World& world = GetWorld();
    int angle = sr::RoundToInt(power * kThrowPerPower);
    if (angle < kThrowFloor)
        angle = kThrowLow;
    else if (angle >= kThrowCeiling)
        angle = kThrowHigh;
    throwAngle = static_cast<float>(angle);
    const sr::Ref<sr::Transform>& hand = swingRight ? armR : armL;
    if (!hand || !webTemplate) {
        sr::Log::Write("CreateWeb: the hero has no hand or strand template");
        return;
    }
    const sr::Vec3 from = hand->Position();
    sr::Object& web =
        world.Instantiate(webTemplate, from, sr::Quat::AngleAxis(throwAngle, sr::Vec3::Right()));
    currentWeb = &web;
    if (auto* follow = web.GetComponent<sr::PositionConstraint>())
        follow->AddSource(swingRight ? sourceR : sourceL);
    if (swingEffectP) world.Instantiate(swingEffectP, from, sr::Quat::Identity(), hand->GetObject());
    if (audioSource) audioSource->Play();
    isJumped = true;
    isTricster = true;
    if (auto* strand = web.GetComponent<WebStrand>()) strand->spider = this;
    Tell(&HeroWatcher::JumpReady, false);
    Tell(&HeroWatcher::TrickReady, false);
    sr::Trace::Event(world, "strand thrown",
                     {{"hand", swingRight ? "right" : "left"}, {"throwAngle", angle}, {"from", Json(from)}});
}

void Spider::OnPhysicsStep() {
    // Finish shrink: the portal draws the hero in while he shrinks; once small the stage ends.
    if (portalSmalling) {
        sr::Transform& t = GetTransform();
        const sr::Vec3 scale = t.LocalScale();
        if (scale.x < kFinishSmall)
            FinishLevel();
        else
            t.SetLocalScale(scale - sr::Vec3{1, 1, 1} * (kFinishShrink * sr::Time::kStep));
    }
    if (isStart && isFinish) KnockedOutRest();
    if (!isStart || isFinish) return;
    if (rigid) spiderSpeed = rigid->Velocity().Length();
    Tell(&HeroWatcher::SwingAllowed, canSwing);

    // Release test.
    if (currentWeb) {
        const WebStrand* strand = currentWeb->GetComponent<WebStrand>();
        if (strand && strand->webHinge) {
            hingeAngle = strand->webHinge->Angle();
            if (startingWeb && hingeAngle < -webAngle) LeaveWeb();
        }
    }

    if (shootTop && !hinge) Hang();

    if (flyMod) {
        canSwing = false;
        if (rigid) rigid->SetVelocity({0, 0, flyspeed * kFlyPushPerFlyspeed * sr::Time::kStep});
        sr::Transform& t = GetTransform();
        if (upFly) t.Translate(t.TransformDirection({0, kFlyClimb * sr::Time::kStep, 0}));
        if (downFly) t.Translate(t.TransformDirection({0, -kFlyClimb * sr::Time::kStep, 0}));
        flyTCnt -= sr::Time::kStep;
        Tell(&HeroWatcher::FlightFlown, flyTime - flyTCnt);
    }

    if (shutingR)
        for (const sr::Ref<sr::Trail>& trail : flyTrail)
            if (trail) trail->time -= kTrailFade;
}

void Spider::Hang() {
    shootTop = false;
    // A strand that stuck and was removed before the hero could hang on leaves nothing to hang
    // from; a joint without a partner would pin him to the world in mid-air.
    auto* strandBody = currentWeb ? currentWeb->GetComponent<sr::RigidBody>() : nullptr;
    if (!strandBody) return;
    hinge = &GetObject().AddComponent<sr::HingeJoint>(sr::HingeJointDef{
        .connectedBody = strandBody,
        .massScale = kHangMassScale,
        .connectedMassScale = kHangStrandMassScale,
    });
    if (rigid) rigid->AddImpulse({0, 0, power * kSwingKick * swingPower * sr::Time::kStep});
    Invoke(&Spider::EnableJump, kHangSkillDelay);
    Invoke(&Spider::EnableTricster, kHangSkillDelay);
    sr::Trace::Event(GetWorld(), "hero hung",
                     {{"power", power}, {"position", Json(GetTransform().Position())}});
    Tell(&HeroWatcher::StrandStuck);
}

void Spider::LeaveWeb() {
    if (!hinge || !currentWeb) return;
    sr::Object& web = *currentWeb;
    if (auto* strand = web.GetComponent<WebStrand>()) strand->NearToBuilding();
    if (auto* follow = web.GetComponent<sr::PositionConstraint>()) follow->SetConstraintActive(false);
    currentWeb = nullptr;
    hinge->SetBreakForce(kReleaseBreakForce);
    const float scale = power * swingPower * sr::Time::kStep;
    if (rigid) {
        if (firstWeb) {
            rigid->AddImpulse({0, 0, kReleaseForward * scale});
        } else {
            firstWeb = true;
            rigid->AddImpulse({0, kFirstReleaseUp * scale, kFirstReleaseForward * scale});
        }
    }
    EnableJump();
    EnableTricster();
    Tell(&HeroWatcher::JumpButtonWanted, true);
    sr::Trace::Event(GetWorld(), "strand let go",
                     {{"hingeAngle", hingeAngle},
                      {"position", Json(GetTransform().Position())},
                      {"velocity", Json(rigid ? rigid->Velocity() : sr::Vec3{})}});
}

void Spider::Jump() {
    if (isJumped) return;
    canSwing = false;
    Invoke(&Spider::EnableSwing, kJumpSwingLock);
    if (audioM) audioM->PlayThisSound(kEffectJump);
    if (currentWeb) LeaveWeb();
    if (rigid) {
        rigid->SetVelocity({});
        rigid->AddImpulse(kJumpImpulse);
    }
    if (animator) {
        animator->SetLayerWeight(kSwingLayer1, 0);
        animator->SetLayerWeight(kSwingLayer2, 0);
        animator->SetTrigger("jump");
    }
    isJumped = true;
    Tell(&HeroWatcher::JumpReady, false);
    if (djShape && djSpot) {
        sr::Object& effect = GetWorld().Instantiate(djShape, djSpot->Position(), sr::Quat::Identity());
        djed = &effect;
        GetWorld().Destroy(effect, kEffectLife);
    }
    sr::Trace::Event(GetWorld(), "jump", {{"position", Json(GetTransform().Position())}});
}

void Spider::EnableJump() {
    isJumped = false;
    Tell(&HeroWatcher::JumpReady, true);
}

void Spider::Tricster() {
    if (isTricster) return;
    canSwing = false;
    Invoke(&Spider::EnableSwing, kTrickSwingLock);
    if (audioM) audioM->PlayThisSound(kEffectTrick);
    if (currentWeb) LeaveWeb();
    if (rigid) {
        rigid->SetVelocity({});
        rigid->AddImpulse(kTrickImpulse);
    }
    isTricster = true;
    Tell(&HeroWatcher::TrickReady, false);
    if (djShape && djSpot) {
        sr::Object& effect = GetWorld().Instantiate(djShape, djSpot->Position(), sr::Quat::Identity());
        djed = &effect;
        effect.GetTransform().SetEulerAngles(kTrickEffectAngles);
        GetWorld().Destroy(effect, kEffectLife);
    }
    sr::Trace::Event(GetWorld(), "trick", {{"position", Json(GetTransform().Position())}});
}

void Spider::EnableTricster() {
    isTricster = false;
    Tell(&HeroWatcher::TrickReady, true);
}

void Spider::Fight() {
    if (fighting) return;
    if (kickSource) kickSource->Play();
    fighting = true;
    if (rigid) {
        const sr::Vec3 v = rigid->Velocity();
        rigid->SetVelocity(v - v * kFightKeep);
    }
    if (animator) {
        animator->SetTrigger("fight0");
        animator->SetLayerWeight(kFightLayer, 1);
    }
    Invoke(&Spider::EnableFight, kFightLength);
    sr::Trace::Event(GetWorld(), "kick", {{"velocity", Json(rigid ? rigid->Velocity() : sr::Vec3{})}});
}

void Spider::EnableFight() {
    fighting = false;
}

} // namespace game
