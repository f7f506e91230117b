/*
 * Keeps a hinge's settings and registers the joint with the physics bridge while the component is
 * live. Changes to the partner, axis or anchors go through Rejoin, which takes the joint's
 * geometry afresh, so the angle starts again from 0. The other setters only store their value in
 * def_.
 */
#include "engine/physics/HingeJoint.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/detail/BulletMath.hpp"
#include "engine/physics/detail/PhysicsImpl.hpp"

namespace sr {

HingeJoint::HingeJoint(HingeJointDef def) : def_(def) {}

HingeJoint::~HingeJoint() = default;

void HingeJoint::OnEnable() {
    if (auto* system = GetWorld().GetSystem<PhysicsWorld>()) {
        physics_ = &system->Impl();
        physics_->AddJoint(*this);
    }
}

void HingeJoint::OnDisable() {
    if (physics_) physics_->RemoveJoint(*this);
    physics_ = nullptr;
}

// A broken joint is not joined again. The record_ test also stands guard for physics_, so record_
// must be null whenever physics_ is.
void HingeJoint::Rejoin() {
    if (record_ && !record_->broken) physics_->Join(*record_);
}

void HingeJoint::SetConnectedBody(RigidBody* body) {
    def_.connectedBody = body;
    Rejoin();
}

void HingeJoint::SetMassScale(float scale) {
    def_.massScale = scale;
}
void HingeJoint::SetConnectedMassScale(float scale) {
    def_.connectedMassScale = scale;
}

void HingeJoint::SetAxis(Vec3 localAxis) {
    def_.axis = localAxis;
    Rejoin();
}

void HingeJoint::SetAnchor(Vec3 localPoint) {
    def_.anchor = localPoint;
    Rejoin();
}

void HingeJoint::SetConnectedAnchor(Vec3 point) {
    def_.connectedAnchor = point;
    // Cleared before Rejoin, or joining would replace the given point with an automatic one.
    def_.autoConfigureConnectedAnchor = false;
    Rejoin();
}

void HingeJoint::SetUseSpring(bool on) {
    def_.useSpring = on;
}
void HingeJoint::SetSpring(HingeSpring spring) {
    def_.spring = spring;
}
void HingeJoint::SetBreakForce(float newtons) {
    def_.breakForce = newtons;
}

float HingeJoint::Angle() const {
    if (!record_ || !record_->joined) return 0;
    const RigidBody* partner = record_->partner.Get();
    // A null partner means either the world, measured against the identity rotation, or a body
    // that is gone, which reads 0.
    if (!record_->toWorld && !partner) return 0;
    const btQuaternion a = detail::ToBt(GetTransform().Rotation());
    const btQuaternion b =
        partner ? detail::ToBt(partner->GetTransform().Rotation()) : btQuaternion::getIdentity();
    return detail::HingeTwist(a, b, record_->join, record_->axisA) * kRad2Deg;
}

} // namespace sr
