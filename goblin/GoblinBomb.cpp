/*
 * Carries a bomb from the hand to its single explosion. ThrowBomb detaches it and starts the fuse
 * clock; after that either the clock in OnUpdate or a contact in OnTriggerEnter ends it. Both go
 * through Explode, whose exploded_ flag keeps a bomb awaiting destruction from acting again.
 */
#include "goblin/GoblinBomb.hpp"

#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/RigidBody.hpp"
#include "hero/Spider.hpp"
#include "street/Obstacle.hpp"
#include "street/Triggerer.hpp"

namespace game {

void GoblinBomb::ThrowBomb(float yForce, float zForce) {
    // Detaching comes first, since a bomb still parented would go on following the hand. Forces of
    // 4 and 20 then give an impulse of (0, 8, 40).
    GetTransform().SetParent(nullptr, true);
    if (rigid) {
        rigid->SetUseGravity(true);
        rigid->AddImpulse({0, kImpulsePerForce * yForce, kImpulsePerForce * zForce});
    }
    if (trailO) trailO->SetActive(true);
    throwed = true;
    sr::Trace::Event(GetWorld(), "bomb thrown", {{"yForce", yForce}, {"zForce", zForce}});
}

// Spawned without a parent, so the effect or sound outlives the bomb; an empty template spawns
// nothing.
void GoblinBomb::Spawn(const sr::ObjectTemplate& tpl) {
    if (tpl) GetWorld().Instantiate(tpl, GetTransform().Position(), sr::Quat::Identity());
}

void GoblinBomb::Explode(bool isEmpty) {
    // A bomb meets at most one thing: a second contact in the same step finds it gone.
    if (exploded_) return;
    exploded_ = true;
    Spawn(isEmpty ? emptyExplodeEffect : explodeEffect);
    // Callers still spawn the sound at this transform after Explode returns, so they rely on the
    // object outlasting this call.
    GetWorld().Destroy(GetObject());
}

void GoblinBomb::OnUpdate() {
    if (!throwed || exploded_) return;
    timer += GetWorld().GetTime().DeltaTime();
    if (timer > kFuse) {
        const sr::Vec3 at = GetTransform().Position();
        Explode(true);
        Spawn(emptyBombSound);
        sr::Trace::Event(GetWorld(), "bomb exploded", {{"on", "empty"}, {"position", {at.x, at.y, at.z}}});
    }
}

void GoblinBomb::OnTriggerEnter(sr::Collider& other) {
    if (exploded_) return;
    sr::Object& met = other.GetObject();
    // The search climbs to the parents, so a collider on a child of the hero counts; the obstacle
    // marker below must sit on the met object itself.
    spider = met.GetComponentInParent<Spider>();
    if (spider) {
        const sr::Vec3 at = GetTransform().Position();
        // Exploding first sets exploded_, so a contact raised while the hero takes the damage is
        // ignored.
        Explode(false);
        spider->TakeBombDamage(false, nullptr);
        Spawn(hitBombSound);
        sr::Trace::Event(GetWorld(), "bomb exploded", {{"on", "hero"}, {"position", {at.x, at.y, at.z}}});
        return;
    }
    triggerer = met.GetComponent<Triggerer>();
    // Any other marker leaves the bomb in flight.
    if (triggerer && triggerer->trigNum == Triggerer::kObstacle) {
        const sr::Vec3 at = GetTransform().Position();
        Explode(false);
        if (auto* obstacle = met.GetComponent<Obstacle>()) obstacle->BreakObstacle();
        Spawn(hitBombSound);
        sr::Trace::Event(GetWorld(), "bomb exploded", {{"on", "obstacle"}, {"position", {at.x, at.y, at.z}}});
    }
}

} // namespace game
