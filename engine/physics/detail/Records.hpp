#pragma once
// What the physics bridge keeps for each live body, collider and joint. A record exists from the
// component's OnEnable to its OnDisable; the component holds a pointer to it meanwhile.

#include "engine/core/Handle.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/detail/ScaledHinge.hpp"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace sr {
class Object;
class RigidBody;
class HingeJoint;
} // namespace sr

namespace sr::detail {

struct ColliderRecord;

struct BodyRecord {
    RigidBody* component = nullptr;
    Object* object = nullptr;
    size_t index = 0;
    /// The solid colliders, in the body's frame; empty when it has none.
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRecord*> colliders;
    btVector3 inertia{1, 1, 1};
    uint64_t stampSeen = 0;
    /// The solid colliders changed: the compound is built again before the next step.
    bool compoundDirty = false;
    /// Its transform or one above it changed since the last step: looked at in the next one.
    bool queued = false;
    /// Some collider changed: the inertia is worked out again before the next step.
    bool massDirty = false;
    /// Outside Bullet's world and held by no joint, nothing reads its pose in Bullet: a move only
    /// marks it out of date, and it is given again when a joint or the world needs it.
    bool poseStale = false;
    /// Joints built on it (as either body).
    int holds = 0;
    // As last given to Bullet.
    bool inWorld = false;
    bool kinematic = false;
    int group = 0;
    int mask = 0;
};

struct ColliderRecord {
    Collider* component = nullptr;
    size_t index = 0;
    /// Grows with every registration, so pairs and event order do not depend on addresses.
    uint64_t serial = 0;
    /// Taken at registration (switching to a trigger registers the collider again).
    bool solid = true;
    BodyRecord* body = nullptr;
    /// `body` was looked up when the hierarchy and the set of bodies stood at these epochs.
    uint64_t ownerHierarchy = UINT64_MAX;
    uint64_t ownerBodies = UINT64_MAX;
    /// `local` was worked out from this centre (a collider on its body's own object only).
    Vec3 centerSeen{};
    bool centerKnown = false;
    WorldShape dims{};
    /// For contacts: Bullet's shape with its usual margin.
    std::unique_ptr<btConvexShape> shape;
    /// For trigger tests: the exact volume (boxes without margin); null when `shape` is exact.
    std::unique_ptr<btConvexShape> exact;
    /// The collider's frame (object rotation, centre point) in its body's frame.
    btTransform local = btTransform::getIdentity();
    /// In the world, now and at the start of this step.
    btTransform world = btTransform::getIdentity();
    btTransform previous = btTransform::getIdentity();
    /// Static solid colliders stand in the dynamics world on their own.
    std::unique_ptr<btCollisionObject> staticObject;
    /// In the trigger broadphase, with bounds fattened so that small moves leave it in place.
    btBroadphaseProxy* proxy = nullptr;
    /// The exact bounds of this step (of its whole path when swept).
    btVector3 boundsMin{0, 0, 0};
    btVector3 boundsMax{0, 0, 0};
    /// Half the exact bounds' size at the rotation of `world` (box, sphere and capsule bounds
    /// stand centred on the origin); false once the rotation or the shape changed.
    btVector3 reach{0, 0, 0};
    bool reachKnown = false;
    uint64_t stampSeen = 0;
    /// The transform's turn stamp when `dims` and the rotation of `world` were last worked out,
    /// and the centre turned and scaled by the transform's own rotation and scale then.
    uint64_t turnSeen = UINT64_MAX;
    Vec3 centerTurned{};
    bool shapeDirty = false;
    /// Its transform or one above it changed, or its shape did: looked at in the next step.
    bool queued = false;
    /// Moved, reshaped or new in this step: its trigger pairs are tested again.
    bool touched = false;
    /// Moved by the solver in this step: tested along its path.
    bool swept = false;

    const btConvexShape& Exact() const { return exact ? *exact : *shape; }
};

struct JointRecord {
    HingeJoint* component = nullptr;
    size_t index = 0;
    // The geometry taken at the moment of joining.
    bool joined = false;
    bool toWorld = true;
    Ref<RigidBody> partner;
    btTransform frameA = btTransform::getIdentity();
    btTransform frameB = btTransform::getIdentity();
    btQuaternion join = btQuaternion::getIdentity();
    btVector3 axisA{1, 0, 0};
    // The Bullet side, while both bodies are in the simulation.
    std::unique_ptr<ScaledHinge> constraint;
    btJointFeedback feedback{};
    BodyRecord* bodyA = nullptr;
    BodyRecord* bodyB = nullptr;
    bool broken = false;
    bool warned = false;
};

} // namespace sr::detail

namespace sr {
/// The physics records on one transform, found from it when it or a transform above it changed.
struct TransformMirror {
    detail::BodyRecord* body = nullptr;
    std::vector<detail::ColliderRecord*> colliders;
};
} // namespace sr
