#include "street/CatchBox.hpp"

#include "engine/core/Transform.hpp"
#include "engine/physics/BoxCollider.hpp"

namespace game {

void UpdateCatchBox(sr::Transform& elevator, sr::BoxCollider& box, float heroY, const sr::Transform& top,
                    float topDot, float& playerY, float& topY) {
    playerY = heroY + kCatchAboveHero;
    // Once the hero is within 12 units of the top, only the last unit below it still catches.
    if (playerY > top.Position().y) playerY = topDot - 1;
    topY = topDot - playerY;
    sr::Vec3 size = box.Size();
    box.SetSize({size.x, topY, size.z});
    sr::Vec3 center = box.Center();
    box.SetCenter({center.x, topY * 0.5f, center.z});
    sr::Vec3 p = elevator.Position();
    elevator.SetPosition({p.x, playerY, p.z});
}

} // namespace game
