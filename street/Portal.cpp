/*
 * Holds the hero given to SuckSpider and pulls him closer each frame.
 */
#include "street/Portal.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"

namespace game {

void Portal::SuckSpider(sr::Transform& spiderTr) {
    spiderT = &spiderTr;
    suck = true;
}

void Portal::OnUpdate() {
    if (!suck || !spiderT) return;
    const sr::Vec3 gap = GetTransform().Position() - spiderT->Position();
    // In a 0.02 s frame a gap of 10 closes by 0.15.
    spiderT->Translate(gap * (GetWorld().GetTime().DeltaTime() * kDrawRate));
}

} // namespace game
