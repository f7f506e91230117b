/*
 * Keeps a rigid body's settings, velocities and collected impulses, and connects them to Bullet
 * while the body has a record. Setting changes reach it through ApplySettings, velocities are
 * written straight to the Bullet body, and impulses only add up here. Without a record, the
 * velocity getters answer from the stored values.
 */
#include "engine/physics/RigidBody.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/detail/BulletMath.hpp"
#include "engine/physics/detail/PhysicsImpl.hpp"

namespace sr {

using detail::FromBt;
using detail::ToBt;

RigidBody::RigidBody(RigidBodyDef def) : def_(def) {}

RigidBody::~RigidBody() = default;

void RigidBody::OnEnable() {
    if (auto* system = GetWorld().GetSystem<PhysicsWorld>()) {
        physics_ = &system->Impl();
        physics_->AddBody(*this);
    }
}

void RigidBody::OnDisable() {
    if (physics_) physics_->RemoveBody(*this);
    physics_ = nullptr;
}

// Without a record there is no Bullet body to update, so the new value just stays in def_.
void RigidBody::SettingsChanged() {
    if (record_) physics_->ApplySettings(*record_);
}

void RigidBody::SetMass(float kilograms) {
    def_.mass = kilograms;
    SettingsChanged();
}

void RigidBody::SetDrag(float perSecond) {
    def_.drag = perSecond;
    SettingsChanged();
}

void RigidBody::SetAngularDrag(float perSecond) {
    def_.angularDrag = perSecond;
    SettingsChanged();
}

void RigidBody::SetUseGravity(bool on) {
    def_.useGravity = on;
    SettingsChanged();
}

void RigidBody::SetKinematic(bool on) {
    if (def_.isKinematic == on) return;
    def_.isKinematic = on;
    // Velocities are cleared on a switch in either direction. Impulses need it only when turning
    // kinematic, since a kinematic body collects none.
    velocity_ = angularVelocity_ = Vec3{};
    if (on) impulse_ = angularImpulse_ = Vec3{};
    SettingsChanged();
}

void RigidBody::SetLockRotation(AxisLocks locks) {
    def_.lockRotation = locks;
    SettingsChanged();
}

void RigidBody::SetLockPosition(AxisLocks locks) {
    def_.lockPosition = locks;
    SettingsChanged();
}

// Bullet changes the velocity as it steps, so its value comes before the stored one while a record
// exists.
Vec3 RigidBody::Velocity() const {
    return record_ ? FromBt(record_->body->getLinearVelocity()) : velocity_;
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (def_.isKinematic) return;
    velocity_ = velocity;
    if (record_) record_->body->setLinearVelocity(ToBt(velocity));
}

Vec3 RigidBody::AngularVelocity() const {
    return record_ ? FromBt(record_->body->getAngularVelocity()) : angularVelocity_;
}

void RigidBody::SetAngularVelocity(Vec3 radiansPerSecond) {
    if (def_.isKinematic) return;
    angularVelocity_ = radiansPerSecond;
    if (record_) record_->body->setAngularVelocity(ToBt(radiansPerSecond));
}

void RigidBody::AddImpulse(Vec3 impulse) {
    if (def_.isKinematic) return;
    impulse_ += impulse;
}

void RigidBody::AddImpulseAt(Vec3 impulse, Vec3 worldPoint) {
    if (def_.isKinematic) return;
    impulse_ += impulse;
    // The lever arm starts at the object's origin, which is the centre of mass. An arm of (2, 0,
    // 0) with impulse (0, 3, 0) adds (0, 0, 6), a turn about z; a push through the origin adds
    // nothing.
    angularImpulse_ += Cross(worldPoint - GetTransform().Position(), impulse);
}

} // namespace sr
