// A body locked along an axis keeps its place on that axis against impulses and joints.

#include "PhysicsTestWorld.hpp"

namespace sr::test {
namespace {

TEST(PhysicsPositionLock, ImpulsesAndJointsMoveALockedBodyOnlyAlongItsFreeAxes) {
    PhysicsTestWorld t;
    RigidBodyDef lockedX{.useGravity = false, .lockPosition = {true, false, false}};
    Object& body = t.CreateBall("locked", {0, 0, 0}, lockedX);
    body.GetComponent<RigidBody>()->AddImpulse({3, 2, 1});
    // A partner joined 1 unit away along x and then pushed along x: the joint pulls on the
    // locked body across its locked axis.
    Object& partner = t.CreateBall("partner", {1, 0, 0}, RigidBodyDef{.useGravity = false});
    body.AddComponent<HingeJoint>(HingeJointDef{.connectedBody = partner.GetComponent<RigidBody>()});
    partner.GetTransform().Translate({2, 0, 0});
    t.Seconds(0.5f);
    EXPECT_FLOAT_EQ(body.GetTransform().Position().x, 0);
    // Along y it is free: the impulse (shared with the partner through the joint) moved it.
    EXPECT_GT(body.GetTransform().Position().y, 0.2f);
    EXPECT_FLOAT_EQ(body.GetComponent<RigidBody>()->Velocity().x, 0);
}

} // namespace
} // namespace sr::test
