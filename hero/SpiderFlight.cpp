// The hero's timed flight: its start, its end after the flight's length, and the trail fade.

#include "engine/animation/Animator.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/render/Trail.hpp"
#include "hero/Spider.hpp"
#include "hero/WebStrand.hpp"

namespace game {
namespace {

constexpr float kTrailLength = 0.15f; // seconds of trail behind a flying hero
constexpr float kTrailGone = 0.01f;   // a trail shorter than this is switched off
// Animation layers: the two swing poses, flight and knock-out, the kick.
constexpr int kSwingLayer1 = 1, kSwingLayer2 = 2, kFlyLayer = 3, kFightLayer = 4;

} // namespace

void Spider::TrailsOn(bool on) {
    for (const sr::Ref<sr::Trail>& trail : flyTrail)
        if (trail) trail->SetEnabled(on);
}

void Spider::Flying(float flyT) {
    // The strand goes without the release push: the flight sets the hero's motion itself.
    if (currentWeb)
        if (auto* strand = currentWeb->GetComponent<WebStrand>()) strand->DestroyWeb();
    // A new flight replaces the running one: its pending end, a trail fade and a continue's
    // collider wait all stop.
    if (flyMod) StopAllSequences();
    if (animator) {
        animator->SetLayerWeight(kFlyLayer, 1);
        animator->SetTrigger("fly");
    }
    flyMod = true;
    for (const sr::Ref<sr::Trail>& trail : flyTrail)
        if (trail) {
            trail->SetEnabled(true);
            trail->time = kTrailLength;
        }
    flyTCnt = flyT;
    Tell(&HeroWatcher::FlightStarted);
    StartSequence(FlyModeClose(flyT));
    sr::Trace::Event(GetWorld(), "flight started", {{"length", flyT}});
}

sr::Sequence Spider::FlyModeClose(float flyLength) {
    co_await sr::WaitSeconds{flyLength};
    ExitSkill();
    flyMod = false;
    fighting = false;
    canSwing = true;
    if (capsule) capsule->SetEnabled(true);
    upFly = false;
    downFly = false;
    EnableJump();
    EnableTricster();
    shutingR = true;
    Tell(&HeroWatcher::FlightEnded);
    sr::Trace::Event(GetWorld(), "flight ended", {});
    StartSequence(Shutrocket());
}

sr::Sequence Spider::Shutrocket() {
    co_await sr::WaitUntil{
        [this] { return flyTrail.empty() || !flyTrail[0] || flyTrail[0]->time < kTrailGone; }};
    TrailsOn(false);
    shutingR = false;
}

void Spider::ExitSkill() {
    if (isFinish) return;
    if (!animator) return;
    for (int layer : {kFlyLayer, kSwingLayer1, kSwingLayer2, kFightLayer})
        animator->SetLayerWeight(layer, 0);
    animator->SetTrigger("down");
}

} // namespace game
