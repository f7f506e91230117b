#include "engine/physics/detail/PhysicsImpl.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/PositionConstraint.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/detail/BulletMath.hpp"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

namespace sr::detail {
namespace {

/// Shapes never shrink below this (world units), so Bullet never sees a degenerate volume.
constexpr btScalar kMinDimension = 1e-4f;

template <class T> void SwapRemove(std::vector<std::unique_ptr<T>>& list, T& item) {
    const size_t i = item.index;
    if (i + 1 != list.size()) {
        list[i] = std::move(list.back());
        list[i]->index = i;
    }
    list.pop_back();
}

/// The same for a record that may wait for the next step: its place in `queued` goes with it.
template <class T> void SwapRemove(std::vector<std::unique_ptr<T>>& list, T& item, IndexSet& queued) {
    const size_t last = list.size() - 1;
    queued.Erase(item.index);
    if (list[last]->queued && item.index != last) {
        queued.Erase(last);
        queued.Insert(item.index);
    }
    SwapRemove(list, item);
}

/// Bullet scales a velocity by (1 - d)^dt each step; the engine's rule is 1 / (1 + drag dt) per
/// step of the fixed duration, so d follows from the drag once.
btScalar DampingFor(float perSecond) {
    if (!(perSecond > 0)) return 0;
    const double dt = Time::kStep;
    const double d = 1.0 - std::pow(1.0 + perSecond * dt, -1.0 / dt);
    return static_cast<btScalar>(std::clamp(d, 0.0, 1.0));
}

btVector3 SafeHalfExtents(Vec3 halfExtents) {
    const btVector3 half = ToBt(halfExtents).absolute();
    return {std::max(half.x(), kMinDimension), std::max(half.y(), kMinDimension),
            std::max(half.z(), kMinDimension)};
}

/// Gives a box new half extents as a fresh btBoxShape of that size would have them: the
/// contact shape with Bullet's margin (made smaller for a thin box), the exact one without.
void ResizeBox(btBoxShape& box, const btVector3& half, bool exact) {
    if (exact) {
        box.btConvexInternalShape::setMargin(0);
        box.setImplicitShapeDimensions(half);
        return;
    }
    const btScalar margin = CONVEX_DISTANCE_MARGIN;
    box.btConvexInternalShape::setMargin(margin);
    box.setImplicitShapeDimensions(half - btVector3(margin, margin, margin));
    box.setSafeMargin(half);
}

btTransform ColliderFrame(const Collider& c) {
    const Transform& t = c.GetTransform();
    return btTransform(ToBt(t.Rotation()), ToBt(t.TransformPoint(c.Center())));
}

bool NearlySame(const btTransform& a, const btTransform& b) {
    constexpr btScalar eps = 1e-5f;
    if ((a.getOrigin() - b.getOrigin()).length2() > eps * eps) return false;
    for (int r = 0; r < 3; ++r)
        if ((a.getBasis()[r] - b.getBasis()[r]).length2() > eps * eps) return false;
    return true;
}

/// A uniform box spanning the body's colliders, about the body's origin (its centre of mass):
/// per axis, the mean of x^2 over [lo, hi] is (lo^2 + lo hi + hi^2) / 3.
btVector3 BoxInertia(btScalar mass, const btVector3& lo, const btVector3& hi) {
    btScalar m2[3];
    for (int i = 0; i < 3; ++i)
        m2[i] = (lo[i] * lo[i] + lo[i] * hi[i] + hi[i] * hi[i]) / 3;
    const btScalar floor = mass * 1e-4f;
    return {std::max(mass * (m2[1] + m2[2]), floor), std::max(mass * (m2[0] + m2[2]), floor),
            std::max(mass * (m2[0] + m2[1]), floor)};
}

} // namespace

PhysicsImpl::PhysicsImpl(const PhysicsSettings& settings)
    : settings_(settings), gravity_(settings.gravity),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()), solver_(std::make_unique<JointSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())),
      triggers_(*dispatcher_) {
    world_->setGravity(ToBt(gravity_));
    // Bounds are refreshed only for objects that move; static colliders sleep and get new
    // bounds by hand when code moves them.
    world_->setForceUpdateAllAabbs(false);
    btContactSolverInfo& info = world_->getSolverInfo();
    info.m_numIterations = std::max(1, settings.solverIterations);
    info.m_leastSquaresResidualThreshold = std::max(settings.solverTolerance, 0.0f);
    info.m_erp = settings.jointErrorReduction;
}

PhysicsImpl::~PhysicsImpl() {
    // Components outliving the system (they should not) are cut loose rather than left dangling.
    for (auto& j : joints_) {
        DropConstraint(*j);
        j->component->record_ = nullptr;
        j->component->physics_ = nullptr;
    }
    for (auto& c : colliders_) {
        triggers_.Remove(*c);
        if (c->staticObject) world_->removeCollisionObject(c->staticObject.get());
        c->component->GetTransform().SetMirror(nullptr);
        c->component->record_ = nullptr;
        c->component->physics_ = nullptr;
    }
    for (auto& b : bodies_) {
        if (b->inWorld) world_->removeRigidBody(b->body.get());
        b->object->GetTransform().SetMirror(nullptr);
        b->component->record_ = nullptr;
        b->component->physics_ = nullptr;
    }
    for (PositionConstraint* p : constraints_)
        p->physics_ = nullptr;
}

void PhysicsImpl::SetGravity(Vec3 gravity) {
    gravity_ = gravity;
    world_->setGravity(ToBt(gravity));
}

size_t PhysicsImpl::JointCount() const {
    return static_cast<size_t>(std::count_if(joints_.begin(), joints_.end(),
                                             [](const auto& j) { return j->constraint != nullptr; }));
}

// ---- bodies ----------------------------------------------------------------------------------

void PhysicsImpl::AddBody(RigidBody& rb) {
    ++bodyEpoch_;
    Object& object = rb.GetObject();
    if (bodyByObject_.count(&object)) {
        Log::Write("RigidBody: " + object.Name() + " has a body already; the second one is ignored");
        return;
    }
    Watch(rb.GetWorld());
    auto record = std::make_unique<BodyRecord>();
    BodyRecord& b = *record;
    b.component = &rb;
    b.object = &object;
    b.index = bodies_.size();
    b.compound = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(rb.def_.mass, nullptr, b.compound.get(), b.inertia);
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b);
    b.body->setCenterOfMassTransform(FrameOf(object.GetTransform()));
    b.body->setLinearVelocity(ToBt(rb.velocity_));
    b.body->setAngularVelocity(ToBt(rb.angularVelocity_));
    b.kinematic = rb.def_.isKinematic;
    dynamicStale_ = true;
    b.stampSeen = object.GetTransform().WorldStamp();
    rb.record_ = &b;
    bodyByObject_[&object] = &b;
    Mirror(object.GetTransform(), &b, nullptr, true);
    bodies_.push_back(std::move(record));

    // Colliders below that were static or belonged to a body further up now belong to this one.
    for (Collider* c : object.GetComponentsInChildren<Collider>())
        if (ColliderRecord* cr = c->record_; cr && ResolveBody(*c) != cr->body) {
            DetachCollider(*cr);
            AttachCollider(*cr, &b);
        }
    b.compoundDirty = true;
    RebuildBody(b);
}

void PhysicsImpl::RemoveBody(RigidBody& rb) {
    ++bodyEpoch_;
    BodyRecord* b = rb.record_;
    if (!b) return;
    rb.velocity_ = FromBt(b->body->getLinearVelocity());
    rb.angularVelocity_ = FromBt(b->body->getAngularVelocity());
    for (auto& j : joints_)
        if (j->bodyA == b || j->bodyB == b) DropConstraint(*j);
    if (b->inWorld) world_->removeRigidBody(b->body.get());
    bodyByObject_.erase(b->object);
    std::erase(rebuilds_, b);
    dynamicStale_ = true;
    Mirror(b->object->GetTransform(), b, nullptr, false);
    rb.record_ = nullptr;
    // Its colliders fall to the next body up, or become static.
    const std::vector<ColliderRecord*> orphans = std::move(b->colliders);
    for (ColliderRecord* c : orphans) {
        if (c->solid) b->compound->removeChildShape(c->shape.get());
        c->body = nullptr;
        AttachCollider(*c, ResolveBody(*c->component));
    }
    SwapRemove(bodies_, *b, queuedBodies_);
}

void PhysicsImpl::ApplySettings(BodyRecord& b) {
    const RigidBodyDef& d = b.component->def_;
    btRigidBody& rb = *b.body;
    const bool kinematic = d.isKinematic;
    const bool solid = b.compound->getNumChildShapes() > 0;
    // Bullet's own grouping: static and kinematic objects never pair with each other.
    int group = kinematic ? int(btBroadphaseProxy::StaticFilter) : int(btBroadphaseProxy::DefaultFilter);
    int mask = kinematic ? int(btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter)
                         : int(btBroadphaseProxy::AllFilter);
    if (!solid) group = mask = 0; // nothing to touch: integrated, never paired
    // A kinematic body with nothing solid (a moving trigger: a car, a marker) has nothing for
    // Bullet to do: code moves it and only the trigger search looks at it, so it stays out of
    // Bullet's world and costs no bounds update there.
    const bool simulated = solid || !kinematic;
    const bool wasKinematic = b.kinematic;
    const bool readd =
        !b.inWorld || group != b.group || mask != b.mask || kinematic != wasKinematic || !simulated;
    if (readd && b.inWorld) world_->removeRigidBody(&rb);

    int flags = rb.getCollisionFlags();
    flags = kinematic ? (flags | btCollisionObject::CF_KINEMATIC_OBJECT)
                      : (flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    rb.setCollisionFlags(flags);
    if (kinematic) {
        rb.setMassProps(0, btVector3(0, 0, 0));
    } else {
        rb.setMassProps(std::max(d.mass, 1e-4f), b.inertia);
    }
    if (kinematic != wasKinematic && b.inWorld) {
        // Made kinematic: it stops where it is. Made dynamic again: it starts at rest.
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
    }
    rb.updateInertiaTensor();
    rb.setDamping(DampingFor(d.drag), DampingFor(d.angularDrag));
    rb.setAngularFactor(
        btVector3(d.lockRotation.x ? 0 : 1, d.lockRotation.y ? 0 : 1, d.lockRotation.z ? 0 : 1));
    rb.setLinearFactor(
        btVector3(d.lockPosition.x ? 0 : 1, d.lockPosition.y ? 0 : 1, d.lockPosition.z ? 0 : 1));
    const bool gravity = d.useGravity && !kinematic;
    rb.setFlags(gravity ? (rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY)
                        : (rb.getFlags() | BT_DISABLE_WORLD_GRAVITY));
    if (readd && simulated) {
        FreshPose(b);
        world_->addRigidBody(&rb, group, mask);
    }
    rb.setGravity(gravity ? ToBt(gravity_) : btVector3(0, 0, 0));
    // No sleeping: the few bodies of a scene always move, and a sleeping body would miss pushes.
    rb.forceActivationState(DISABLE_DEACTIVATION);

    b.inWorld = simulated;
    if (kinematic != b.kinematic) dynamicStale_ = true;
    b.kinematic = kinematic;
    b.group = group;
    b.mask = mask;
}

void PhysicsImpl::MassChanged(BodyRecord& b, bool compound) {
    if (compound) b.compoundDirty = true;
    if (b.massDirty) return;
    b.massDirty = true;
    rebuilds_.push_back(&b);
}

const std::vector<BodyRecord*>& PhysicsImpl::DynamicBodies() {
    if (dynamicStale_) {
        dynamic_.clear();
        for (auto& b : bodies_)
            if (!b->kinematic) dynamic_.push_back(b.get());
        dynamicStale_ = false;
    }
    return dynamic_;
}

void PhysicsImpl::RebuildBody(BodyRecord& b) {
    if (b.compoundDirty) {
        for (int n = b.compound->getNumChildShapes(); n > 0; --n)
            b.compound->removeChildShapeByIndex(n - 1);
        for (ColliderRecord* c : b.colliders)
            if (c->solid) b.compound->addChildShape(c->local, c->shape.get());
    }
    btVector3 lo(-0.5f, -0.5f, -0.5f), hi(0.5f, 0.5f, 0.5f);
    if (!b.colliders.empty()) {
        lo.setValue(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
        hi = -lo;
        for (ColliderRecord* c : b.colliders) {
            btVector3 clo, chi;
            c->Exact().getAabb(c->local, clo, chi);
            lo.setMin(clo);
            hi.setMax(chi);
        }
    }
    b.inertia = BoxInertia(std::max(b.component->def_.mass, 1e-4f), lo, hi);
    b.compoundDirty = false;
    b.massDirty = false;
    ApplySettings(b);
}

// ---- colliders -------------------------------------------------------------------------------

BodyRecord* PhysicsImpl::ResolveBody(const Collider& collider) const {
    for (const Transform* t = &collider.GetTransform(); t; t = t->Parent())
        if (auto it = bodyByObject_.find(&t->GetObject()); it != bodyByObject_.end()) return it->second;
    return nullptr;
}

void PhysicsImpl::Touch(ColliderRecord& c) {
    if (c.touched) return;
    c.touched = true;
    touched_.push_back(&c);
}

void PhysicsImpl::AddCollider(Collider& collider) {
    Watch(collider.GetWorld());
    auto record = std::make_unique<ColliderRecord>();
    ColliderRecord& c = *record;
    c.component = &collider;
    c.index = colliders_.size();
    c.serial = ++nextSerial_;
    c.solid = !collider.IsTrigger();
    collider.record_ = &c;
    colliders_.push_back(std::move(record));
    BuildShapes(c, collider.CurrentWorldShape());
    c.world = c.previous = ColliderFrame(collider);
    c.reachKnown = false;
    c.stampSeen = collider.GetTransform().WorldStamp();
    Mirror(collider.GetTransform(), nullptr, &c, true);
    AttachCollider(c, ResolveBody(collider));
}

void PhysicsImpl::RemoveCollider(Collider& collider) {
    ColliderRecord* c = collider.record_;
    if (!c) return;
    triggers_.Remove(*c);
    DetachCollider(*c);
    if (c->touched) std::erase(touched_, c);
    Mirror(collider.GetTransform(), nullptr, c, false);
    collider.record_ = nullptr;
    SwapRemove(colliders_, *c, queuedColliders_);
}

void PhysicsImpl::Mirror(Transform& t, BodyRecord* body, ColliderRecord* collider, bool add) {
    TransformMirror& m = onTransform_[&t];
    if (body) m.body = add ? body : nullptr;
    if (collider) {
        if (add)
            m.colliders.push_back(collider);
        else
            std::erase(m.colliders, collider);
    }
    if (m.body || !m.colliders.empty()) {
        t.SetMirror(&m);
    } else {
        t.SetMirror(nullptr);
        onTransform_.erase(&t);
    }
}

void PhysicsImpl::Reshaped(ColliderRecord& c) {
    c.shapeDirty = true;
    Queue(c);
}

void PhysicsImpl::AttachCollider(ColliderRecord& c, BodyRecord* body) {
    c.body = body;
    c.centerKnown = false;
    if (body) {
        c.local = FrameOf(body->object->GetTransform()).inverse() * c.world;
        body->colliders.push_back(&c);
        MassChanged(*body, c.solid);
    } else if (c.solid) {
        c.staticObject = std::make_unique<btCollisionObject>();
        c.staticObject->setCollisionShape(c.shape.get());
        c.staticObject->setWorldTransform(c.world);
        c.staticObject->setUserPointer(&c);
        world_->addCollisionObject(c.staticObject.get(), btBroadphaseProxy::StaticFilter,
                                   btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        // Asleep, Bullet leaves its bounds alone; RefreshCollider updates them after a move.
        c.staticObject->setActivationState(ISLAND_SLEEPING);
    }
    // The trigger group depends on the body: a new proxy, so its overlaps start afresh.
    triggers_.Remove(c);
    triggers_.Add(c);
    Touch(c);
}

void PhysicsImpl::DetachCollider(ColliderRecord& c) {
    if (c.body) {
        std::erase(c.body->colliders, &c);
        if (c.solid) c.body->compound->removeChildShape(c.shape.get());
        MassChanged(*c.body, c.solid);
        c.body = nullptr;
    }
    if (c.staticObject) {
        world_->removeCollisionObject(c.staticObject.get());
        c.staticObject.reset();
    }
}

void PhysicsImpl::BuildShapes(ColliderRecord& c, const WorldShape& dims) {
    // A trigger box that only changed size (the catch boxes follow the hero's height every
    // frame) keeps its shapes: nothing but the trigger search holds them.
    if (!c.solid && dims.shape == ColliderShape::Box && c.dims.shape == ColliderShape::Box && c.shape &&
        c.exact) {
        const btVector3 half = SafeHalfExtents(dims.halfExtents);
        ResizeBox(static_cast<btBoxShape&>(*c.shape), half, false);
        ResizeBox(static_cast<btBoxShape&>(*c.exact), half, true);
        if (c.body) MassChanged(*c.body, false);
        c.dims = dims;
        c.reachKnown = false;
        return;
    }
    std::unique_ptr<btConvexShape> shape;
    std::unique_ptr<btConvexShape> exact;
    switch (dims.shape) {
    case ColliderShape::Box: {
        const btVector3 safe = SafeHalfExtents(dims.halfExtents);
        shape = std::make_unique<btBoxShape>(safe);
        auto box = std::make_unique<btBoxShape>(safe);
        box->setMargin(0); // the whole box is its core: exact edges and corners
        exact = std::move(box);
        break;
    }
    case ColliderShape::Sphere:
        shape = std::make_unique<btSphereShape>(std::max(dims.radius, kMinDimension));
        break;
    case ColliderShape::Capsule: {
        const btScalar r = std::max(dims.radius, kMinDimension);
        const btScalar straight = std::max(dims.height - 2 * r, btScalar(0));
        switch (dims.axis) {
        case CapsuleAxis::X:
            shape = std::make_unique<btCapsuleShapeX>(r, straight);
            break;
        case CapsuleAxis::Y:
            shape = std::make_unique<btCapsuleShape>(r, straight);
            break;
        case CapsuleAxis::Z:
            shape = std::make_unique<btCapsuleShapeZ>(r, straight);
            break;
        }
        break;
    }
    }
    // Bullet holds the old shape until told otherwise; hand over before it is freed.
    if (c.body && c.solid && c.shape) c.body->compound->removeChildShape(c.shape.get());
    if (c.body) MassChanged(*c.body, c.solid && c.shape);
    if (c.staticObject) {
        c.staticObject->setCollisionShape(shape.get());
        broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(c.staticObject->getBroadphaseHandle(),
                                                                    dispatcher_.get());
    }
    c.shape = std::move(shape);
    c.exact = std::move(exact);
    c.dims = dims;
    c.reachKnown = false;
}

void PhysicsImpl::RefreshCollider(ColliderRecord& c, bool shapeChanged, uint64_t turn) {
    const Collider& collider = *c.component;
    const Transform& transform = collider.GetTransform();
    bool reshaped = false;
    if (!shapeChanged && turn == c.turnSeen) {
        // Only moved (the traffic, drifting obstacles): shape, rotation and the turned centre
        // stay as they were.
        c.world.setOrigin(ToBt(transform.ParentToWorld(transform.LocalPosition() + c.centerTurned)));
        c.previous = c.world;
    } else {
        const WorldShape dims = collider.CurrentWorldShape();
        reshaped = !(dims == c.dims);
        if (reshaped) BuildShapes(c, dims);
        c.world = c.previous = ColliderFrame(collider);
        c.reachKnown = false;
        c.turnSeen = turn;
        c.centerTurned = transform.TurnAndScale(collider.Center());
    }
    // A collider on its body's own object belongs to that body for as long as both exist; any
    // other keeps the body it was last found to ride with (or none) until a parent changes or a
    // body comes or goes.
    BodyRecord* owner = c.body;
    const bool ownBody = c.body && c.body->object == &collider.GetObject();
    if (!ownBody && (c.ownerHierarchy != Transform::HierarchyEpoch() || c.ownerBodies != bodyEpoch_)) {
        owner = ResolveBody(collider);
        c.ownerHierarchy = Transform::HierarchyEpoch();
        c.ownerBodies = bodyEpoch_;
    }
    if (owner != c.body) {
        DetachCollider(c);
        AttachCollider(c, owner);
    } else if (c.body) {
        // On its body's own object a collider's place in the body is its centre, scaled: the
        // same while neither its shape (scale included) nor its centre changed.
        if (ownBody && !reshaped && c.centerKnown && collider.Center() == c.centerSeen) {
            Touch(c);
            return;
        }
        c.centerSeen = collider.Center();
        c.centerKnown = ownBody;
        const btTransform local = FrameOf(c.body->object->GetTransform()).inverse() * c.world;
        if (reshaped || !NearlySame(local, c.local)) {
            c.local = local;
            MassChanged(*c.body, c.solid);
        }
    } else if (c.staticObject) {
        c.staticObject->setWorldTransform(c.world);
        world_->updateSingleAabb(c.staticObject.get());
    }
    Touch(c);
}

// ---- joints ----------------------------------------------------------------------------------

void PhysicsImpl::AddJoint(HingeJoint& joint) {
    auto record = std::make_unique<JointRecord>();
    JointRecord& j = *record;
    j.component = &joint;
    j.index = joints_.size();
    joint.record_ = &j;
    joints_.push_back(std::move(record));
    Join(j);
}

void PhysicsImpl::RemoveJoint(HingeJoint& joint) {
    JointRecord* j = joint.record_;
    if (!j) return;
    DropConstraint(*j);
    joint.record_ = nullptr;
    SwapRemove(joints_, *j);
}

void PhysicsImpl::Join(JointRecord& j) {
    DropConstraint(j);
    HingeJoint& joint = *j.component;
    HingeJointDef& d = joint.def_;
    const Transform& own = joint.GetTransform();
    RigidBody* partner = d.connectedBody.Get();
    const Transform* other = partner ? &partner->GetTransform() : nullptr;

    const btTransform frameA = FrameOf(own);
    const btTransform frameB = other ? FrameOf(*other) : btTransform::getIdentity();
    const Vec3 anchorWorld = own.TransformPoint(d.anchor);
    if (d.autoConfigureConnectedAnchor)
        d.connectedAnchor = other ? other->InverseTransformPoint(anchorWorld) : anchorWorld;
    const Vec3 connectedWorld = other ? other->TransformPoint(d.connectedAnchor) : d.connectedAnchor;

    btVector3 axis = ToBt(d.axis);
    axis = axis.length2() > 1e-12f ? axis.normalized() : btVector3(1, 0, 0);
    // Bullet's hinge turns about the z column of its frames: (p, q, axis) is a right-handed basis.
    btVector3 p, q;
    btPlaneSpace1(axis, p, q);
    const btMatrix3x3 basisA(p.x(), q.x(), axis.x(), p.y(), q.y(), axis.y(), p.z(), q.z(), axis.z());
    j.join = frameB.getRotation().inverse() * frameA.getRotation();
    j.axisA = axis;
    j.frameA = btTransform(basisA, frameA.inverse() * ToBt(anchorWorld));
    j.frameB = btTransform(btMatrix3x3(j.join) * basisA, frameB.inverse() * ToBt(connectedWorld));
    j.partner = partner;
    j.toWorld = partner == nullptr;
    j.joined = true;
}

void PhysicsImpl::BuildJoint(JointRecord& j) {
    HingeJoint& joint = *j.component;
    RigidBody* owner = joint.GetComponent<RigidBody>();
    BodyRecord* a = owner ? owner->record_ : nullptr;
    if (!owner && !j.warned) {
        Log::Write("HingeJoint: " + joint.GetObject().Name() + " has no RigidBody; the joint holds nothing");
        j.warned = true;
    }
    if (!a) return;
    BodyRecord* b = nullptr;
    if (!j.toWorld) {
        RigidBody* partner = j.partner.Get();
        // A partner that is gone leaves the joint holding nothing; one that is out of the
        // simulation for a while is joined again when it returns.
        if (!partner || !partner->record_ || partner->record_ == a) return;
        b = partner->record_;
    }
    FreshPose(*a);
    ++a->holds;
    if (b) {
        FreshPose(*b);
        ++b->holds;
    }
    j.constraint = std::make_unique<ScaledHinge>(*a->body, b ? *b->body : btTypedConstraint::getFixedBody(),
                                                 j.frameA, j.frameB, j.join, j.axisA);
    j.constraint->setJointFeedback(&j.feedback);
    j.bodyA = a;
    j.bodyB = b;
    UpdateJointParameters(j);
    world_->addConstraint(j.constraint.get(), true);
}

void PhysicsImpl::DropConstraint(JointRecord& j) {
    if (!j.constraint) return;
    world_->removeConstraint(j.constraint.get());
    j.constraint.reset();
    if (j.bodyA) --j.bodyA->holds;
    if (j.bodyB) --j.bodyB->holds;
    j.bodyA = j.bodyB = nullptr;
}

void PhysicsImpl::UpdateJointParameters(JointRecord& j) {
    const HingeJointDef& d = j.component->def_;
    ScaledHinge& h = *j.constraint;
    h.massScaleA = std::max(d.massScale, 0.0f);
    h.massScaleB = std::max(d.connectedMassScale, 0.0f);
    h.springOn = d.useSpring;
    h.stiffness = std::max(d.spring.spring, 0.0f);
    h.damping = std::max(d.spring.damper, 0.0f);
    h.target = d.spring.targetPosition * kDeg2Rad;
}

// ---- position constraints --------------------------------------------------------------------

void PhysicsImpl::AddConstraint(PositionConstraint& constraint) {
    constraints_.push_back(&constraint);
}

void PhysicsImpl::RemoveConstraint(PositionConstraint& constraint) {
    std::erase(constraints_, &constraint);
}

void PhysicsImpl::Constrain() {
    for (size_t i = 0; i < constraints_.size(); ++i)
        constraints_[i]->Apply();
}

} // namespace sr::detail
