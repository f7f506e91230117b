#pragma once
/// A body moved by the simulation (dynamic) or by its transform only (kinematic).
///
/// The body's frame is its object's world position and rotation; the centre of mass sits at the
/// object's origin. Colliders on the object and on descendants without a nearer body belong to it.
/// Inertia is that of a uniform box spanning all of its colliders (triggers included), so a body
/// whose only collider is a trigger still turns on a hinge. A body needs a PhysicsWorld in its
/// world; without one it keeps its values and does nothing.

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace sr {

namespace detail {
class PhysicsImpl;
struct BodyRecord;
} // namespace detail

/// World axes about which the solver must not turn a body.
struct AxisLocks {
    bool x = false;
    bool y = false;
    bool z = false;
    bool operator==(const AxisLocks&) const = default;
};

struct RigidBodyDef {
    /// Kilograms; values below 1e-4 are raised to it.
    float mass = 1.0f;
    /// Per second: each step scales the velocity by 1 / (1 + drag * dt).
    float drag = 0.0f;
    /// Per second, the same rule for the angular velocity.
    float angularDrag = 0.05f;
    bool useGravity = true;
    /// Moved only by its transform; pushes dynamic bodies, takes no impulses or gravity.
    bool isKinematic = false;
    AxisLocks lockRotation{};
    /// World axes along which the solver must not move a body (a body kept in one plane).
    /// SetVelocity still sets every component.
    AxisLocks lockPosition{};
};

class RigidBody final : public Component {
public:
    explicit RigidBody(RigidBodyDef def = {});
    ~RigidBody() override;

    float Mass() const { return def_.mass; }
    void SetMass(float kilograms);
    float Drag() const { return def_.drag; }
    void SetDrag(float perSecond);
    float AngularDrag() const { return def_.angularDrag; }
    void SetAngularDrag(float perSecond);
    bool UseGravity() const { return def_.useGravity; }
    void SetUseGravity(bool on);
    bool IsKinematic() const { return def_.isKinematic; }
    /// Turning kinematic stops the body where it is (velocity zero, collected impulses dropped);
    /// turning dynamic again starts it at rest.
    void SetKinematic(bool on);
    AxisLocks LockRotation() const { return def_.lockRotation; }
    void SetLockRotation(AxisLocks locks);
    AxisLocks LockPosition() const { return def_.lockPosition; }
    void SetLockPosition(AxisLocks locks);

    /// Units per second. For a kinematic body: the velocity of its last step's move.
    Vec3 Velocity() const;
    /// Replaces the velocity now; impulses collected in the same frame still apply at the next
    /// step, on top of it. Ignored by kinematic bodies.
    void SetVelocity(Vec3 velocity);
    /// Radians per second about world axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 radiansPerSecond);

    /// Collects a change of momentum (kg units/s) at the centre of mass; applied at the next
    /// physics step, before integration. Impulses add up; kinematic bodies drop them.
    void AddImpulse(Vec3 impulse);
    /// The same, applied at a world point: it also turns the body by (point - origin) x impulse.
    void AddImpulseAt(Vec3 impulse, Vec3 worldPoint);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::PhysicsImpl;
    void SettingsChanged();

    RigidBodyDef def_;
    // Kept here so values set while the body is out of the simulation survive until it joins.
    Vec3 velocity_{};
    Vec3 angularVelocity_{};
    Vec3 impulse_{};
    Vec3 angularImpulse_{};
    detail::PhysicsImpl* physics_ = nullptr;
    detail::BodyRecord* record_ = nullptr;
};

} // namespace sr
