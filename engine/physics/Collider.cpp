/*
 * Enters a collider into the world's physics bridge while the component is live, and tells the
 * bridge when its trigger flag or shape changes. OnEnable stores the bridge pointer that later
 * calls use. Without a record, the setters only change the stored values.
 */
#include "engine/physics/Collider.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/detail/PhysicsImpl.hpp"

namespace sr {

void Collider::OnEnable() {
    if (auto* system = GetWorld().GetSystem<PhysicsWorld>()) {
        physics_ = &system->Impl();
        physics_->AddCollider(*this);
    }
}

void Collider::OnDisable() {
    if (physics_) physics_->RemoveCollider(*this);
    physics_ = nullptr;
}

void Collider::SetTrigger(bool on) {
    if (isTrigger_ == on) return;
    // Stored before the remove and add below, so the collider enters again with its new kind.
    isTrigger_ = on;
    if (record_) {
        physics_->RemoveCollider(*this);
        physics_->AddCollider(*this);
    }
}

void Collider::SetCenter(Vec3 center) {
    if (center == center_) return;
    center_ = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (record_) physics_->Reshaped(*record_);
}

RigidBody* Collider::AttachedRigidBody() const {
    // A record's answer is final, even when it is null; the parent search serves only colliders
    // without one.
    if (record_) return record_->body ? record_->body->component : nullptr;
    return GetComponentInParent<RigidBody>();
}

WorldShape Collider::CurrentWorldShape() const {
    return Scaled(GetTransform().LossyScale());
}

} // namespace sr
