/*
 * Draws the object toward the target given to SetTarget at a fixed speed, shrinking it a little
 * each physics step; until a target is set, the step does nothing.
 */
#include "hero/FixWeb.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"

namespace game {

void FixWeb::SetTarget(sr::Transform& fixPosTra) {
    webTopTra = &fixPosTra;
    isActive = true;
}

void FixWeb::OnPhysicsStep() {
    if (!isActive || !webTopTra) return;
    sr::Transform& t = GetTransform();
    const sr::Vec3 gap = webTopTra->Position() - t.Position();
    const float reach = kSpeed * GetWorld().GetTime().DeltaTime();
    const float distance = gap.Length();
    // The last step lands exactly on the target instead of overshooting, and a distance of 0 takes
    // that branch, so the division never sees it.
    t.SetPosition(distance <= reach ? webTopTra->Position() : t.Position() + gap * (reach / distance));
    const sr::Vec3 s = t.LocalScale();
    if (s.x > kSmallest) t.SetLocalScale(s - sr::Vec3{kShrinkPerStep, kShrinkPerStep, kShrinkPerStep});
}

} // namespace game
