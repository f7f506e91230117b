/*
 * Eases the bomber toward the hero and times its throws. The physics step moves the object and
 * runs a clock; once the clock passes nextFRate, it draws new speeds and a new interval and fires
 * the animator trigger. No bomb exists at that point: CreateTempBomb fills the tempBomb references
 * and ThrowBomb releases them, so the two must run in that order and share the throw flags.
 */
#include "goblin/Goblin.hpp"

#include "goblin/GoblinHud.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "game/GameManager.hpp"
#include "goblin/GoblinBomb.hpp"
#include "goblin/GoblinHud.hpp"
#include "hero/Spider.hpp"

#include <algorithm>

namespace game {

void Goblin::OnStart() {
    animator = GetComponentInChildren<sr::Animator>();
    nextFRate = GetWorld().GetRandom().Range(fireRate + kMinExtraInterval, fireRate + kMaxExtraInterval);
}

void Goblin::StartGlidin(sr::Transform& sp) {
    spiderT = &sp;
    spider = sp.GetObject().GetComponent<Spider>();
    playing = true;
    sr::Trace::Event(GetWorld(), "bomber started");
}

void Goblin::SetPlaying(bool on) {
    if (playing == on) return;
    playing = on;
    sr::Trace::Event(GetWorld(), on ? "bomber resumed" : "bomber stopped");
}

void Goblin::OnPhysicsStep() {
    if (!playing) return;
    const float dt = GetWorld().GetTime().DeltaTime();
    if (spiderT) {
        sr::Transform& self = GetTransform();
        sr::Vec3 p = self.Position();
        const sr::Vec3 hero = spiderT->Position();
        // Each step closes a share of the gap, so the approach slows as it nears: at speed 4.8 and
        // a step of 0.02 s, a gap of 10 shrinks by 0.96.
        p.z += speed * dt * (hero.z - p.z);
        p.y += speedForY * dt * (hero.y - p.y);
        self.SetPosition(p);
    }
    timer += dt;
    if (timer > nextFRate) {
        timer = 0;
        RandomNewSpeed();
        Bomb();
    }
}

// From the first throw on, these draws replace the starting values of both speeds.
void Goblin::RandomNewSpeed() {
    sr::Random& random = GetWorld().GetRandom();
    speed = random.Range(4.6f, 5.1f);
    speedForY = random.Range(5.0f, 6.0f);
    nextFRate = random.Range(fireRate + kMinExtraInterval, fireRate + kMaxExtraInterval);
}

void Goblin::Bomb() {
    if (animator) animator->SetTrigger("bomb");
}

// The bomb becomes a child of the hand's object, so it follows the hand until thrown; null when
// the template or the hand is missing.
sr::Object* Goblin::ArmOne() {
    if (!bombP || !bombBornPos) return nullptr;
    return &GetWorld().Instantiate(bombP, bombBornPos->Position(), sr::Quat::Identity(),
                                   bombBornPos->GetObject());
}

void Goblin::CreateTempBomb() {
    throw2bomb = false;
    throw3bomb = false;
    if (GameManager::manager && GameManager::manager->endlessDoneCount > kDoubleThrowAfterRuns &&
        GetWorld().GetRandom().Range(0, 3) == 0)
        throw2bomb = true;
    tempBomb = ArmOne();
    // When a flag is off, its reference still holds the bomb of an earlier throw, which is why
    // ThrowBomb tests the flags again.
    if (throw2bomb) tempBomb2 = ArmOne();
    if (throw3bomb) tempBomb3 = ArmOne();
    if (bombWarning) bombWarning->ThrowingBomb();
    sr::Trace::Event(GetWorld(), "bomb armed", {{"bombs", throw2bomb ? 2 : 1}});
}

void Goblin::ThrowBomb() {
    if (!spider) return;
    // A hero speed of 40 gives 27.2; a speed of 20 would give 13.6 and is raised to 20.
    bombZForce = std::max(spider->spiderSpeed * kZForcePerSpeed, kMinZForce);
    bombYForce = GetWorld().GetRandom().Range(kMinYForce, kMaxYForce);
    auto release = [](const sr::Ref<sr::Object>& bomb, float y, float z) {
        // A bomb can explode in the hand between the two clip events, so one that is gone or about
        // to go is skipped.
        if (!bomb || bomb->DestroyRequested()) return;
        if (auto* b = bomb->GetComponent<GoblinBomb>()) b->ThrowBomb(y, z);
    };
    release(tempBomb, bombYForce, bombZForce);
    if (throw2bomb) release(tempBomb2, bombYForce + 1, bombZForce);
    if (throw3bomb) release(tempBomb3, bombYForce + 2, bombZForce);
}

} // namespace game
