#include "hero/LookForSwing.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider.hpp"
#include "hero/AISpider.hpp"
#include "street/Elevator1.hpp"

namespace game {

void LookForSwing::FindAISpider(AISpider& ais) {
    aISpider = &ais;
}

void LookForSwing::OnTriggerEnter(sr::Collider& other) {
    auto* box = other.GetObject().GetComponent<Elevator1>();
    if (isFinded || !aISpider || !box) return;
    // The building found keeps its band 12 units above the rival from now on, as the player's
    // buildings do above him, so the swing that may follow catches at a strand's usual length.
    box->FindSpider(aISpider->GetTransform());
    aISpider->BuildingFinded();
    isFinded = true;
    GetWorld().Destroy(GetObject());
}

void LookForSwing::OnUpdate() {
    timer += GetWorld().GetTime().frameDelta;
    if (timer <= kLifeTime || isFinded) return;
    if (aISpider) aISpider->BuildingNotFinded();
    GetWorld().Destroy(GetObject());
}

} // namespace game
