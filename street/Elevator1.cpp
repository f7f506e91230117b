/*
 * Measures the building as it stands, then fits the box between hero and top once a hero is known.
 */
#include "street/Elevator1.hpp"

#include "engine/core/Object.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "street/CatchBox.hpp"

namespace game {

void Elevator1::FindSpider(sr::Transform& spi) {
    spider = &spi;
}

void Elevator1::OnStart() {
    if (sr::Transform* building = GetTransform().Parent()) {
        top = building->Find("Top");
        zPos = building->Position().z;
    }
    box = GetComponent<sr::BoxCollider>();
    if (top) topDot = top->Position().y;
}

void Elevator1::OnUpdate() {
    if (!spider || !top || !box) return;
    // With the hero at 10 and the top at 40, playerY becomes 22 and topY 18.
    UpdateCatchBox(GetTransform(), *box, spider->Position().y, *top, topDot, playerY, topY);
}

} // namespace game
