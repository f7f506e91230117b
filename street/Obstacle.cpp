/*
 * Drifts until broken, when it spawns its remains and destroys itself; a blast leaves it standing.
 */
#include "street/Obstacle.hpp"

#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/CapsuleCollider.hpp"

namespace game {

void Obstacle::OnUpdate() {
    GetTransform().Translate(moveVector * GetWorld().GetTime().DeltaTime());
}

void Obstacle::BreakObstacle() {
    // Destroy takes effect only at the end of the frame, so a second call could still arrive
    // before then.
    if (obsBreaked) return;
    obsBreaked = true;
    if (collide) collide->SetEnabled(false);
    sr::World& world = GetWorld();
    const sr::Vec3 at = GetTransform().Position();
    // Empty templates are skipped, and the pieces get no parent here, so they do not go with the
    // obstacle.
    for (const sr::ObjectTemplate* tpl : {&breakParts, &deathParticle, &audioS})
        if (*tpl) world.Instantiate(*tpl, at, sr::Quat::Identity());
    sr::Trace::Event(world, "obstacle broken", {{"position", {at.x, at.y, at.z}}});
    world.Destroy(GetObject());
}

void Obstacle::Blast() {
    if (!deathParticle) return;
    GetWorld().Instantiate(deathParticle, GetTransform().Position() + sr::Vec3{0, kBlastAbove, 0},
                           sr::Quat::Identity());
}

} // namespace game
