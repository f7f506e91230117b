#include "street/TrafficFollow.hpp"

#include "engine/core/Object.hpp"
#include "street/CarManager.hpp"

namespace game {

void TrafficFollow::OnUpdate() {
    if (!target || !cars || !cars->carEndTriggerBorn || !cars->carEndTriggerDeadBackCars) return;
    const float start = cars->carEndTriggerBorn->GetTransform().Position().z;
    const float end = cars->carEndTriggerDeadBackCars->GetTransform().Position().z;
    const float z = target->Position().z;
    if (z < (start + end) * 0.5f) return;
    // The end markers are children of this object and come along.
    sr::Transform& self = GetTransform();
    const float by = z - keepBehind - start;
    sr::Vec3 p = self.Position();
    self.SetPosition({p.x, p.y, p.z + by});
    cars->FindStartandFinishPos(cars->carEndTriggerBorn->GetTransform().Position().z,
                                cars->carEndTriggerDeadBackCars->GetTransform().Position().z);
}

} // namespace game
