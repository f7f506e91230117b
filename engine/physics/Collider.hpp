#pragma once
/// Base of the box, sphere and capsule colliders.
///
/// A collider is solid or a trigger, belongs to the rigid body on its object or on the nearest
/// ancestor (else it is static) and follows its object's world placement and scale. Size changes
/// and moves take effect at the next physics step. Trigger rules (docs/engine.md, "Physics"): an
/// overlap of two live colliders where at least one is a trigger and at least one belongs to a
/// body (kinematic counts) calls OnTriggerEnter on the components of both objects, and of each
/// collider's body object when the collider sits on a child; once per overlap.

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace sr {

namespace detail {
class PhysicsImpl;
struct ColliderRecord;
} // namespace detail

class RigidBody;

enum class ColliderShape { Box, Sphere, Capsule };
enum class CapsuleAxis { X = 0, Y = 1, Z = 2 };

/// A collider's shape in world units after its object's world scale.
struct WorldShape {
    ColliderShape shape = ColliderShape::Box;
    /// Box: half of each side.
    Vec3 halfExtents{};
    /// Sphere and capsule.
    float radius = 0;
    /// Capsule: tip to tip along its axis (never below twice the radius).
    float height = 0;
    CapsuleAxis axis = CapsuleAxis::Y;
    bool operator==(const WorldShape&) const = default;
};

class Collider : public Component {
public:
    ColliderShape Shape() const { return shape_; }

    bool IsTrigger() const { return isTrigger_; }
    /// Switching re-enters the collider: overlaps that go on count as new ones.
    void SetTrigger(bool on);

    /// Local offset of the shape's centre from the object's origin (scaled with the object).
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center);

    /// The body this collider belongs to, or nullptr when it is static.
    RigidBody* AttachedRigidBody() const;

    /// The shape under a world scale, by the scaling rule: a box by each axis, a sphere's radius by
    /// the largest axis, a capsule's radius by the larger cross axis and its height by its own.
    virtual WorldShape Scaled(Vec3 worldScale) const = 0;
    /// The shape under the object's current world scale.
    WorldShape CurrentWorldShape() const;

protected:
    Collider(ColliderShape shape, Vec3 center, bool isTrigger)
        : shape_(shape), center_(center), isTrigger_(isTrigger) {}
    /// Subclasses call this after every change of their size.
    void ShapeChanged();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::PhysicsImpl;

    ColliderShape shape_;
    Vec3 center_;
    bool isTrigger_;
    detail::PhysicsImpl* physics_ = nullptr;
    detail::ColliderRecord* record_ = nullptr;
};

} // namespace sr
