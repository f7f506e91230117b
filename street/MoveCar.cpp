/*
 * Drives one car by adding a cached step to its position every frame, so the rotation is read
 * again only after a turn. Meeting an end marker moves the car back along z and starts the timer
 * that ends in EnableCollider.
 */
#include "street/MoveCar.hpp"

#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace game {

void MoveCar::OnCreate() {
    meshRenderer = GetComponentInChildren<sr::MeshRenderer>();
    boxCollider = GetComponentInChildren<sr::BoxCollider>();
    const int index = GetWorld().GetRandom().Range(0, static_cast<int>(colors.size()));
    if (meshRenderer && !colors.empty())
        meshRenderer->material.SetColor(sr::Material::kBaseColor, colors[static_cast<size_t>(index)]);
}

void MoveCar::OnUpdate() {
    sr::Transform& self = GetTransform();
    const float dt = GetWorld().GetTime().DeltaTime();
    if (const uint64_t turn = self.WorldTurnStamp(); turn != turnSeen_) {
        turn_ = self.Rotation();
        parentsPlain_ = self.ParentsPlain();
        turnSeen_ = turn;
        // No frame time is negative, so -1 forces the step to be worked out again with the new
        // rotation.
        stepTime_ = -1;
    }
    if (dt != stepTime_) {
        // At dt 0.02 this is 0.1 units along the car's own -x, turned into world space.
        step_ = turn_ * sr::Vec3{-kSpeed * dt, 0, 0};
        stepTime_ = dt;
    }
    if (parentsPlain_)
        self.SetLocalPosition(self.LocalPosition() + step_);
    else
        self.Translate(step_);
}

void MoveCar::OnTriggerEnter(sr::Collider& other) {
    if (!other.GetObject().GetComponent<CarEndTrigger>()) return;
    sr::Object& car = GetObject();
    car.SetActive(false);
    sr::Vec3 p = GetTransform().Position();
    p.z = bornAgainPosZ;
    GetTransform().SetPosition(p);
    // Turned off while the car is still inactive, so it never reappears with its box enabled.
    if (boxCollider) boxCollider->SetEnabled(false);
    car.SetActive(true);
    Invoke(&MoveCar::EnableCollider, kColliderOffFor);
}

void MoveCar::EnableCollider() {
    if (boxCollider) boxCollider->SetEnabled(true);
}

} // namespace game
