// One physics step of the bridge, in the order told in PhysicsWorld.hpp.

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/detail/BulletMath.hpp"
#include "engine/physics/detail/PhysicsImpl.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace sr::detail {
namespace {

int Depth(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.Parent(); p; p = p->Parent())
        ++depth;
    return depth;
}

/// Every component of the collider's object, and of its body's object when that is another one.
void Deliver(Collider& self, Object* bodyObject, Collider& other) {
    std::vector<Ref<Component>> receivers;
    for (const auto& c : self.GetObject().Components())
        receivers.emplace_back(c.get());
    if (bodyObject && bodyObject != &self.GetObject())
        for (const auto& c : bodyObject->Components())
            receivers.emplace_back(c.get());
    // Handles: a receiver may destroy, disable or add components of these objects.
    for (const Ref<Component>& r : receivers)
        if (Component* c = r.Get()) Component::SendTriggerEnter(*c, other);
}

} // namespace

void PhysicsImpl::Step(float dt) {
    PushPoses();
    for (auto& j : joints_) {
        if (!j->constraint && j->joined && !j->broken) BuildJoint(*j);
        if (j->constraint) {
            UpdateJointParameters(*j);
            j->feedback = btJointFeedback{};
        }
    }
    ApplyImpulses();
    // One step of exactly dt: no sub-steps, no interpolation.
    world_->stepSimulation(dt, 0, dt);
    BreakJoints();
    WriteBack();
    FindAndDeliverTriggers();
}

void PhysicsImpl::Watch(World& world) {
    if (moves_) return;
    moves_ = &world.Moves();
    moves_->Watch();
}

void PhysicsImpl::Queue(BodyRecord& b) {
    if (b.queued) return;
    b.queued = true;
    queuedBodies_.Insert(b.index);
}

void PhysicsImpl::Queue(ColliderRecord& c) {
    if (c.queued) return;
    c.queued = true;
    queuedColliders_.Insert(c.index);
}

void PhysicsImpl::QueueMoved() {
    if (!moves_) return;
    // A change reaches every record at or below the transform that changed; subtrees without a
    // record are not entered.
    moves_->Take(changed_);
    auto queueMirror = [this](const Transform& n) {
        if (const TransformMirror* m = n.Mirror()) {
            // One outside Bullet's world (a moving trigger: the traffic) only needs its pose for a
            // joint holding on to it. Held by none, it waits until one is built or it joins the
            // world.
            if (BodyRecord* b = m->body; b && !b->inWorld && b->holds == 0)
                b->poseStale = true;
            else if (b)
                Queue(*b);
            for (ColliderRecord* c : m->colliders)
                Queue(*c);
        }
    };
    for (const Transform* t : changed_) {
        if (!t || !t->MirroredAtOrBelow()) continue;
        // Most that move are leaves (the traffic): no walk to set up.
        if (t->ChildCount() == 0) {
            queueMirror(*t);
            continue;
        }
        walk_.assign(1, t);
        while (!walk_.empty()) {
            const Transform* n = walk_.back();
            walk_.pop_back();
            queueMirror(*n);
            for (const Transform* child : n->Children())
                if (child->MirroredAtOrBelow()) walk_.push_back(child);
        }
    }
}

void PhysicsImpl::PushPoses() {
    // Only what may have moved: the records below a transform that changed since the last step
    // (the move log), in the order of the records. Their stamps still decide, so the write-back
    // of the last step, which changed the stamps it saw, is no move by code.
    QueueMoved();
    counts_ = {};
    queuedBodies_.TakeEach([this](size_t i) {
        BodyRecord* b = bodies_[i].get();
        b->queued = false;
        // Left out of the world and let go by its joints since it was queued: as above.
        if (!b->inWorld && b->holds == 0) {
            b->poseStale = true;
            return;
        }
        const uint64_t stamp = b->object->GetTransform().WorldStamp();
        if (stamp == b->stampSeen && !b->poseStale) return;
        b->stampSeen = stamp;
        b->poseStale = false;
        ++counts_.bodiesPushed;
        // Dynamic bodies keep their velocity (a teleport); kinematic ones get the velocity of the
        // move from Bullet, so they push what they meet. One outside the world needs no inertia
        // update.
        const btTransform frame = FrameOf(b->object->GetTransform());
        if (b->inWorld) {
            b->body->setCenterOfMassTransform(frame);
        } else {
            b->body->setWorldTransform(frame);
            b->body->setInterpolationWorldTransform(frame);
        }
    });
    queuedColliders_.TakeEach([this](size_t i) {
        ColliderRecord* c = colliders_[i].get();
        c->queued = false;
        const Transform::Stamps stamps = c->component->GetTransform().WorldStamps();
        if (stamps.world == c->stampSeen && !c->shapeDirty) return;
        c->stampSeen = stamps.world;
        const bool reshaped = c->shapeDirty;
        c->shapeDirty = false;
        ++counts_.collidersRefreshed;
        // Most that come here (the cars) only moved, on their body's own object, with the centre
        // they had: RefreshCollider's first path and its shortest end, without the rest of it.
        const Collider& collider = *c->component;
        if (!reshaped && stamps.turn == c->turnSeen && c->body && c->body->object == &collider.GetObject() &&
            c->centerKnown && collider.Center() == c->centerSeen) {
            const Transform& t = collider.GetTransform();
            c->world.setOrigin(ToBt(t.ParentToWorld(t.LocalPosition() + c->centerTurned)));
            c->previous = c->world;
            Touch(*c);
            return;
        }
        RefreshCollider(*c, reshaped, stamps.turn);
    });
    // In the order of bodies_, as a walk over all of them would take them.
    if (rebuilds_.empty()) return;
    rebuilding_.swap(rebuilds_);
    std::sort(rebuilding_.begin(), rebuilding_.end(),
              [](const BodyRecord* x, const BodyRecord* y) { return x->index < y->index; });
    for (BodyRecord* b : rebuilding_)
        if (b->compoundDirty || b->massDirty) RebuildBody(*b);
    rebuilding_.clear();
}

void PhysicsImpl::FreshPose(BodyRecord& b) {
    if (!b.poseStale) return;
    const btTransform frame = FrameOf(b.object->GetTransform());
    b.body->setWorldTransform(frame);
    b.body->setInterpolationWorldTransform(frame);
    b.stampSeen = b.object->GetTransform().WorldStamp();
    b.poseStale = false;
}

void PhysicsImpl::ApplyImpulses() {
    // Kinematic bodies take none (RigidBody refuses them and drops what it held when made so).
    for (BodyRecord* b : DynamicBodies()) {
        RigidBody& rb = *b->component;
        if (rb.impulse_ == Vec3{} && rb.angularImpulse_ == Vec3{}) continue;
        b->body->applyCentralImpulse(ToBt(rb.impulse_));
        b->body->applyTorqueImpulse(ToBt(rb.angularImpulse_));
        rb.impulse_ = rb.angularImpulse_ = Vec3{};
    }
}

void PhysicsImpl::BreakJoints() {
    for (auto& j : joints_) {
        if (j->broken) continue;
        // A partner that was destroyed can never come back: the joint counts as broken, so the
        // game sees it gone instead of a joint that holds nothing for ever.
        const bool partnerGone = j->joined && !j->toWorld && !j->partner.Get();
        if (!partnerGone) {
            if (!j->constraint) continue;
            const float limit = j->component->def_.breakForce;
            if (!std::isfinite(limit)) continue;
            // The force the joint put on its own body in this step (all of its linear rows).
            if (j->feedback.m_appliedForceBodyA.length() <= limit) continue;
        }
        DropConstraint(*j);
        j->broken = true;
        j->component->GetWorld().Destroy(*j->component);
    }
}

void PhysicsImpl::WriteBack() {
    // Parents first: writing a parent moves its children, so a child body is written after it.
    writeDepths_.clear();
    for (BodyRecord* b : DynamicBodies())
        writeDepths_.emplace_back(Depth(b->object->GetTransform()), b);
    std::stable_sort(writeDepths_.begin(), writeDepths_.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    writeOrder_.clear();
    for (auto& [depth, b] : writeDepths_) {
        Transform& t = b->object->GetTransform();
        const btTransform& w = b->body->getWorldTransform();
        const Vec3 position = FromBt(w.getOrigin());
        const Quat rotation = FromBt(w.getRotation());
        const Quat now = t.Rotation();
        if (position == t.Position() && rotation.x == now.x && rotation.y == now.y && rotation.z == now.z &&
            rotation.w == now.w)
            continue;
        t.SetPosition(position);
        t.SetRotation(rotation);
        writeOrder_.push_back(b);
    }
    // Stamps after all writes, so the writes do not count as moves by code at the next step.
    for (BodyRecord* b : writeOrder_) {
        b->stampSeen = b->object->GetTransform().WorldStamp();
        const btTransform& w = b->body->getWorldTransform();
        for (ColliderRecord* c : b->colliders) {
            c->previous = c->world;
            c->world = w * c->local;
            c->reachKnown = false;
            c->swept = true;
            c->stampSeen = c->component->GetTransform().WorldStamp();
            Touch(*c);
        }
    }
}

void PhysicsImpl::FindAndDeliverTriggers() {
    for (ColliderRecord* c : touched_)
        triggers_.Update(*c);
    enters_.clear();
    triggers_.CollectEnters(enters_);
    for (ColliderRecord* c : touched_)
        c->touched = c->swept = false;
    touched_.clear();
    if (enters_.empty()) return;

    // Records may go while events are delivered: take what delivery needs first, in an order
    // that does not depend on the broadphase's hashing.
    struct Event {
        uint64_t first, second;
        Ref<Collider> a, b;
        Ref<Object> bodyA, bodyB;
    };
    std::vector<Event> events;
    events.reserve(enters_.size());
    for (auto [x, y] : enters_) {
        if (x->serial > y->serial) std::swap(x, y);
        events.push_back({x->serial, y->serial, x->component, y->component,
                          x->body ? x->body->object : nullptr, y->body ? y->body->object : nullptr});
    }
    std::sort(events.begin(), events.end(), [](const Event& l, const Event& r) {
        return std::tie(l.first, l.second) < std::tie(r.first, r.second);
    });
    for (const Event& e : events) {
        Collider* a = e.a.Get();
        Collider* b = e.b.Get();
        // A collider switched off by an earlier callback of this step meets nothing more.
        if (!a || !b || !a->IsActiveAndEnabled() || !b->IsActiveAndEnabled()) continue;
        Deliver(*a, e.bodyA.Get(), *b);
        Deliver(*b, e.bodyB.Get(), *a);
    }
}

} // namespace sr::detail
