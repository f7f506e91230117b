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
    if (isFinded || !aISpider || !other.GetObject().GetComponent<Elevator1>()) return;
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
