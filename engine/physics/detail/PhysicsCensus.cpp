// The census of what the bridge holds (PhysicsCensus.hpp).

#include "engine/physics/PhysicsCensus.hpp"

#include "engine/core/Object.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/detail/BulletMath.hpp"
#include "engine/physics/detail/PhysicsImpl.hpp"

#include <unordered_map>

namespace sr::detail {

// Copies bodies before colliders and joints, because those refer to their bodies by record pointer
// and the census needs list positions. The index map filled in the first loop makes that
// translation.
PhysicsCensus PhysicsImpl::Census() const {
    PhysicsCensus census;
    census.settings = settings_;
    std::unordered_map<const BodyRecord*, int> index;
    for (const auto& b : bodies_) {
        const btRigidBody& rb = *b->body;
        // A pose the steps left out of date is where its transform stands.
        const btTransform w = b->poseStale ? FrameOf(b->object->GetTransform()) : rb.getWorldTransform();
        // Read before the push_back, so the size is the place this body is about to take: 0 for
        // the first.
        index[b.get()] = static_cast<int>(census.bodies.size());
        // Velocities, damping, gravity and factors are read from Bullet, but the mass is the
        // component's own setting.
        census.bodies.push_back({.position = FromBt(w.getOrigin()),
                                 .rotation = FromBt(w.getRotation()),
                                 .velocity = FromBt(rb.getLinearVelocity()),
                                 .angularVelocity = FromBt(rb.getAngularVelocity()),
                                 .mass = b->component->def_.mass,
                                 .kinematic = b->kinematic,
                                 .inWorld = b->inWorld,
                                 .linearDamping = rb.getLinearDamping(),
                                 .angularDamping = rb.getAngularDamping(),
                                 .gravity = FromBt(rb.getGravity()),
                                 .linearFactor = FromBt(rb.getLinearFactor()),
                                 .angularFactor = FromBt(rb.getAngularFactor())});
    }
    // Looking up an unknown record would insert it as 0, the first body, so a collider's body must
    // be in bodies_. Static colliders skip the lookup and get -1.
    for (const auto& c : colliders_)
        census.colliders.push_back({.body = c->body ? index[c->body] : -1,
                                    .shape = c->dims,
                                    .position = FromBt(c->world.getOrigin()),
                                    .rotation = FromBt(c->world.getRotation()),
                                    .trigger = !c->solid});
    for (const auto& j : joints_) {
        // A joint can be registered without a Bullet constraint, and such a joint is left out of
        // the census.
        if (!j->constraint) continue;
        // frameA is local to its body, so the body's pose carries it into the world.
        const btTransform a = j->bodyA->body->getWorldTransform() * j->frameA;
        // Without a partner body, frameB is already a world frame and is used as it is.
        const btTransform b = j->bodyB ? j->bodyB->body->getWorldTransform() * j->frameB : j->frameB;
        census.joints.push_back({.body = index[j->bodyA],
                                 .partner = j->bodyB ? index[j->bodyB] : -1,
                                 .pivot = FromBt(a.getOrigin()),
                                 .partnerPivot = FromBt(b.getOrigin()),
                                 .frame = FromBt(a.getRotation()),
                                 .partnerFrame = FromBt(b.getRotation()),
                                 .spring = j->component->def_.useSpring});
    }
    return census;
}

} // namespace sr::detail
