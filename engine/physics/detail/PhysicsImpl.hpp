#pragma once
// The Bullet side of PhysicsWorld: one dynamics world for contacts and joints, one trigger
// broadphase, and the records that tie components to both. The order of a step is told in
// PhysicsWorld.hpp; the reasons for the settings in docs/engine.md ("Physics").

#include "engine/physics/PhysicsCensus.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/detail/IndexSet.hpp"
#include "engine/physics/detail/Records.hpp"
#include "engine/physics/detail/TriggerTracker.hpp"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace sr {
class Collider;
class HingeJoint;
class PositionConstraint;
class MoveLog;
class RigidBody;
class Transform;
class World;
} // namespace sr

namespace sr::detail {

class PhysicsImpl {
public:
    explicit PhysicsImpl(const PhysicsSettings& settings);
    ~PhysicsImpl();
    PhysicsImpl(const PhysicsImpl&) = delete;
    PhysicsImpl& operator=(const PhysicsImpl&) = delete;

    Vec3 Gravity() const { return gravity_; }
    void SetGravity(Vec3 gravity);
    size_t BodyCount() const { return bodies_.size(); }
    size_t ColliderCount() const { return colliders_.size(); }
    size_t JointCount() const;
    PhysicsWorld::StepCounts LastStepCounts() const { return counts_; }
    PhysicsCensus Census() const;

    // Called by the components while they are live.
    void AddBody(RigidBody& body);
    void RemoveBody(RigidBody& body);
    /// Mass, drag, gravity, kinematic or locks changed: given to Bullet at once.
    void ApplySettings(BodyRecord& body);
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    /// Its size, centre or kind changed: its shape is built again before the next step.
    void Reshaped(ColliderRecord& c);
    void AddJoint(HingeJoint& joint);
    void RemoveJoint(HingeJoint& joint);
    /// Takes the joining geometry from the transforms now; the constraint follows at the next step.
    void Join(JointRecord& joint);
    void AddConstraint(PositionConstraint& constraint);
    void RemoveConstraint(PositionConstraint& constraint);

    void Step(float dt);
    void Constrain();

private:
    BodyRecord* ResolveBody(const Collider& collider) const;
    void AttachCollider(ColliderRecord& c, BodyRecord* body);
    void DetachCollider(ColliderRecord& c);
    void BuildShapes(ColliderRecord& c, const WorldShape& dims);
    /// Reads the collider's pose (and body) from its transform; a move by code is a teleport.
    /// `turn` is the transform's WorldTurnStamp now.
    void RefreshCollider(ColliderRecord& c, bool shapeChanged, uint64_t turn);
    void RebuildBody(BodyRecord& b);
    /// Its colliders changed (`compound`: its solid ones): mass, and the compound, worked out
    /// again before the next step.
    void MassChanged(BodyRecord& b, bool compound);
    /// The bodies that are not kinematic, in the order of bodies_.
    const std::vector<BodyRecord*>& DynamicBodies();
    void Touch(ColliderRecord& c);

    void BuildJoint(JointRecord& j);
    void DropConstraint(JointRecord& j);
    void UpdateJointParameters(JointRecord& j);

    /// Starts reading the world's move log, before the first record takes its stamps.
    void Watch(World& world);
    /// Queues the records at or below each transform changed since the last step.
    void QueueMoved();
    void Queue(BodyRecord& b);
    void Queue(ColliderRecord& c);
    void PushPoses();
    /// A body's pose in Bullet brought up to date (from its transform now) when the steps left it
    /// out of date, before a joint or the dynamics world reads it.
    void FreshPose(BodyRecord& b);
    void ApplyImpulses();
    void BreakJoints();
    void WriteBack();
    void FindAndDeliverTriggers();

    PhysicsSettings settings_;
    Vec3 gravity_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<JointSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    TriggerTracker triggers_;

    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    std::unordered_map<const Object*, BodyRecord*> bodyByObject_;
    uint64_t bodyEpoch_ = 0; ///< grows with every body added or removed
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    std::vector<std::unique_ptr<JointRecord>> joints_;
    std::vector<PositionConstraint*> constraints_;
    uint64_t nextSerial_ = 0;

    // The records on each transform (its mirror), and the move log that says which changed.
    std::unordered_map<const Transform*, TransformMirror> onTransform_;
    void Mirror(Transform& t, BodyRecord* body, ColliderRecord* collider, bool add);
    MoveLog* moves_ = nullptr;
    PhysicsWorld::StepCounts counts_;
    IndexSet queuedBodies_, queuedColliders_; // by place in bodies_ and colliders_

    // Reused every step.
    std::vector<Transform*> changed_;
    std::vector<const Transform*> walk_;
    std::vector<ColliderRecord*> touched_;
    std::vector<std::pair<ColliderRecord*, ColliderRecord*>> enters_;
    std::vector<BodyRecord*> writeOrder_;
    std::vector<std::pair<int, BodyRecord*>> writeDepths_;
    // Bodies whose mass or compound waits to be worked out again (massDirty), in any order.
    std::vector<BodyRecord*> rebuilds_, rebuilding_;
    std::vector<BodyRecord*> dynamic_;
    bool dynamicStale_ = true;
};

} // namespace sr::detail
