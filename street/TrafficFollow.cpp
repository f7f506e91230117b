#include "street/TrafficFollow.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/device/Device.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Camera.hpp"
#include "street/CarManager.hpp"

#include <array>
#include <cmath>

namespace game {
namespace {

// A car's box is grown by this much on every side before it is judged out of sight, so that
// nothing of it (its wheels, a mirror) shows at the picture's edge.
constexpr float kSightMargin = 2.0f;

float Z(const sr::Ref<sr::Object>& marker) {
    return marker->GetTransform().Position().z;
}

} // namespace

void TrafficFollow::OnStart() {
    // The stretch rides along with the camera; markers left standing would send the cars that
    // meet them back to where the stretch no longer is.
    if (!cars) return;
    for (const sr::Ref<sr::Object>* marker :
         {&cars->carEndTriggerBorn, &cars->carEndTriggerDeadFrontCars, &cars->carEndTriggerDeadBackCars})
        if (*marker)
            if (auto* volume = (*marker)->GetComponent<sr::BoxCollider>()) volume->SetEnabled(false);
}

void TrafficFollow::OnLateUpdate() {
    if (!target || !cars || !cars->carsT || !cars->carEndTriggerBorn || !cars->carEndTriggerDeadBackCars)
        return;
    const float span = Z(cars->carEndTriggerDeadBackCars) - Z(cars->carEndTriggerBorn);
    if (span <= 0) return;
    const float from = target->Position().z - keepBehind;
    for (sr::Transform* car : cars->carsT->Children()) {
        const float z = car->Position().z;
        const float by = z < from ? span : z > from + span ? -span : 0.0f;
        if (by == 0 || InSight(*car, 0) || InSight(*car, by)) continue;
        sr::Vec3 p = car->Position();
        car->SetPosition({p.x, p.y, p.z + by});
    }
}

bool TrafficFollow::InSight(const sr::Transform& car, float alongZ) const {
    const sr::Camera* camera = view.Get();
    if (!camera) return false;
    // The car's volume (its box, or a few units about its origin), at its place moved by alongZ.
    sr::Vec3 centre{}, half{3, 3, 3};
    if (const auto* box = car.GetObject().GetComponent<sr::BoxCollider>()) {
        centre = box->Center();
        half = box->Size() * 0.5f;
    }
    half = half + sr::Vec3{kSightMargin, kSightMargin, kSightMargin};
    const sr::World& world = GetWorld();
    const int width = world.HasDevice() ? world.GetDevice().ScreenWidth() : 1920;
    const int height = world.HasDevice() ? world.GetDevice().ScreenHeight() : 1080;
    const sr::PixelRect rect = camera->PixelViewport(width, height);
    if (rect.width <= 0 || rect.height <= 0) return false;
    const float tanV = std::tan(camera->fieldOfView * 0.5f * sr::kDeg2Rad);
    const float tanH = tanV * static_cast<float>(rect.width) / static_cast<float>(rect.height);
    // Out of sight only when every corner lies beyond one and the same side of the view (the
    // usual conservative test: a box near a corner of the view may count as seen, never the
    // other way round). In the camera's own space it looks along +z.
    std::array<sr::Vec3, 8> p;
    for (int i = 0; i < 8; ++i) {
        const sr::Vec3 corner{i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z};
        sr::Vec3 w = car.TransformPoint(centre + corner);
        w.z += alongZ;
        p[static_cast<size_t>(i)] = camera->GetTransform().InverseTransformPoint(w);
    }
    auto allBeyond = [&](auto beyond) {
        for (const sr::Vec3& c : p)
            if (!beyond(c)) return false;
        return true;
    };
    const bool out = allBeyond([&](sr::Vec3 c) { return c.z < camera->nearClip; }) ||
                     allBeyond([&](sr::Vec3 c) { return c.z > camera->farClip; }) ||
                     allBeyond([&](sr::Vec3 c) { return c.x > c.z * tanH; }) ||
                     allBeyond([&](sr::Vec3 c) { return c.x < -c.z * tanH; }) ||
                     allBeyond([&](sr::Vec3 c) { return c.y > c.z * tanV; }) ||
                     allBeyond([&](sr::Vec3 c) { return c.y < -c.z * tanV; });
    return !out;
}

} // namespace game
