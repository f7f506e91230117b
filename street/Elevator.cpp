/*
 * Sets the building up once, then refits the catch box to the hero's height every frame through
 * UpdateCatchBox.
 */
#include "street/Elevator.hpp"

#include "engine/core/Object.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "street/CatchBox.hpp"

namespace game {

void Elevator::FindSpider(sr::Transform& spi) {
    spider = &spi;
}

void Elevator::OnStart() {
    sr::Transform* building = GetTransform().Parent();
    if (building) {
        building->SetEulerAngles(parentRot);
        sr::Vec3 p = building->Position();
        if (parentXPos != 0) building->SetPosition({parentXPos, p.y, p.z});
        // Read again so that setting y keeps the x just given.
        p = building->Position();
        if (parentYPos != 0) building->SetPosition({p.x, parentYPos, p.z});
        top = building->Find("Top");
        zPos = building->Position().z;
    }
    box = GetComponent<sr::BoxCollider>();
    // Taken after the building has been turned and moved, because topDot is not refreshed later.
    if (top) topDot = top->Position().y;
}

void Elevator::OnUpdate() {
    // Until FindSpider has run, the box keeps its size and place.
    if (!spider || !top || !box) return;
    UpdateCatchBox(GetTransform(), *box, spider->Position().y, *top, topDot, playerY, topY);
}

} // namespace game
