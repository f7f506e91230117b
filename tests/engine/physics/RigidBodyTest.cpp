/*
 * Checks how a rigid body turns impulses, set velocities, gravity, drag and moves made by code
 * into motion, and when it enters or leaves the simulation. Each test has its own world and
 * advances it in fixed steps of 0.02 s, so one second is 50 steps and the expected values follow
 * from per-step arithmetic rather than from the continuous formulas. Calls made between steps are
 * judged after the next one, except where a test reads the state at once to show that a switch
 * acts immediately.
 */
#include "PhysicsTestWorld.hpp"

#include <gtest/gtest.h>

#include <functional>

using namespace sr;
using namespace sr::test;

namespace {

// Mass 2 makes an impulse change the velocity by half its size, so a result that ignored the mass
// would show. Without gravity only the test's own calls move the body.
constexpr RigidBodyDef kFloating{.mass = 2.0f, .angularDrag = 0, .useGravity = false};

// Compares axis by axis without stopping at the first miss. A failure is reported at these lines,
// not at the caller's. Tests that add up 50 steps pass a wider tolerance for the rounding.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct VelocityCase {
    // Also becomes part of the test's name through CaseName, so it must be unique in the suite and
    // hold only letters, digits and underscores.
    const char* name;
    std::function<void(RigidBody&)> sameFrame;
    Vec3 expected;
};
// GoogleTest finds this by argument lookup; without it a failing case would be printed as raw
// bytes.
void PrintTo(const VelocityCase& c, std::ostream* os) {
    *os << c.name;
}

class ImpulseAndVelocity : public testing::TestWithParam<VelocityCase> {};

TEST_P(ImpulseAndVelocity, SetVelocityKeepsTheImpulsesOfTheSameFrame) {
    PhysicsTestWorld t;
    Object& o = t.CreateBall("ball", {}, kFloating);
    auto& body = *o.GetComponent<RigidBody>();
    // A starting speed on all three axes, so that a SetVelocity which failed to replace the old
    // velocity would show on each of them.
    body.SetVelocity({5, 5, 5});
    t.Steps();
    GetParam().sameFrame(body);
    t.Steps();
    ExpectNear(body.Velocity(), GetParam().expected);
    t.Steps();
    ExpectNear(body.Velocity(), GetParam().expected); // applied once, not again
}

INSTANTIATE_TEST_SUITE_P(
    PhysicsOrders, ImpulseAndVelocity,
    testing::Values(VelocityCase{"ImpulseThenSet",
                                 [](RigidBody& b) {
                                     b.AddImpulse({0, 4, 0});
                                     // Replaces the velocity but not the waiting impulse: (1, 0,
                                     // 0) + (0, 4, 0) / 2 = (1, 2, 0).
                                     b.SetVelocity({1, 0, 0});
                                 },
                                 {1, 2, 0}},
                    VelocityCase{"SetThenImpulse",
                                 [](RigidBody& b) {
                                     b.SetVelocity({1, 0, 0});
                                     b.AddImpulse({0, 4, 0});
                                 },
                                 {1, 2, 0}},
                    // A release push, then a skill that stops the body and gives its own impulse.
                    VelocityCase{"PushStopAndImpulseAddUp",
                                 [](RigidBody& b) {
                                     b.AddImpulse({0, 0, 6});
                                     // Clears the velocity of 5 on each axis, yet both impulses
                                     // still count: 6 / 2 = 3 along z and 2 / 2 = 1 along y.
                                     b.SetVelocity({});
                                     b.AddImpulse({0, 2, 0});
                                 },
                                 {0, 1, 3}}),
    CaseName{});

TEST(PhysicsRigidBody, ImpulseAtAPointAlsoTurnsTheBodyUnlessRotationIsLocked) {
    PhysicsTestWorld t;
    Object& free = t.CreateBall("free", {0, 0, 0}, kFloating);
    RigidBodyDef lockedDef = kFloating;
    lockedDef.lockRotation = {true, true, true};
    Object& locked = t.CreateBall("locked", {5, 0, 0}, lockedDef);
    for (Object* o : {&free, &locked}) {
        // The point must lie off the centre and across the push; an impulse through the centre
        // would turn neither body. The linear part is the same for both: 2 / 2 = 1 along z.
        Vec3 above = o->GetTransform().Position() + Vec3{0, 0.5f, 0};
        o->GetComponent<RigidBody>()->AddImpulseAt({0, 0, 2}, above);
    }
    t.Steps();
    // (0, 0.5, 0) x (0, 0, 2) turns positively about x: the top goes toward +z.
    ExpectNear(free.GetComponent<RigidBody>()->Velocity(), {0, 0, 1});
    EXPECT_GT(free.GetComponent<RigidBody>()->AngularVelocity().x, 0.1f);
    ExpectNear(locked.GetComponent<RigidBody>()->Velocity(), {0, 0, 1});
    ExpectNear(locked.GetComponent<RigidBody>()->AngularVelocity(), {});
}

TEST(PhysicsRigidBody, FallsUnderGravityUnlessSwitchedOff) {
    PhysicsTestWorld t;
    Object& falling = t.CreateBall("falling", {0, 10, 0});
    Object& floating = t.CreateBall("floating", {5, 10, 0}, RigidBodyDef{.useGravity = false});
    t.Seconds(1.0f);
    // Semi-implicit steps of 0.02 s: 9.81 * 0.02^2 * (1 + 2 + ... + 50).
    EXPECT_NEAR(falling.GetTransform().Position().y, 10 - 9.81f * 0.0004f * 1275, 0.01f);
    EXPECT_NEAR(falling.GetComponent<RigidBody>()->Velocity().y, -9.81f, 0.01f);
    EXPECT_FLOAT_EQ(floating.GetTransform().Position().y, 10);
}

TEST(PhysicsRigidBody, DragSlowsByItsRuleEachStep) {
    PhysicsTestWorld t;
    Object& o = t.CreateBall("ball", {}, RigidBodyDef{.drag = 1.0f, .useGravity = false});
    o.GetComponent<RigidBody>()->SetVelocity({10, 0, 0});
    t.Seconds(1.0f);
    // Each step divides the velocity by 1 + drag * dt = 1.02, which leaves about 3.72 after 50
    // steps. The tolerance is tight enough to tell this from exp(-1), about 3.68, and from
    // multiplying by 0.98 each step, about 3.64.
    EXPECT_NEAR(o.GetComponent<RigidBody>()->Velocity().x, 10 / std::pow(1.02f, 50.0f), 0.01f);
}

TEST(PhysicsRigidBody, KinematicStopsWhereItIsAndStartsAgainAtRest) {
    PhysicsTestWorld t;
    Object& o = t.CreateBall("ball", {0, 50, 0});
    auto& body = *o.GetComponent<RigidBody>();
    t.Seconds(0.5f);
    // The fall has built up about 4.9 units a second by now; the switch drops it at once, without
    // waiting for a step.
    body.SetKinematic(true);
    const Vec3 stopped = o.GetTransform().Position();
    ExpectNear(body.Velocity(), {});
    // Must be discarded, not stored: an impulse kept until the body is dynamic again would swamp
    // the single step of gravity, about -0.196, expected at the end.
    body.AddImpulse({0, 100, 0});
    t.Seconds(0.5f);
    ExpectNear(o.GetTransform().Position(), stopped);

    body.SetKinematic(false);
    ExpectNear(body.Velocity(), {});
    t.Steps();
    EXPECT_NEAR(body.Velocity().y, -9.81f * 0.02f, 1e-3f);
}

TEST(PhysicsRigidBody, KinematicBodyMovedByCodeReportsItsVelocity) {
    PhysicsTestWorld t;
    Object& o = t.CreateBall("car", {}, RigidBodyDef{.isKinematic = true});
    t.Steps();
    for (int i = 0; i < 5; ++i) {
        o.GetTransform().Translate({0, 0, 0.1f});
        t.Steps();
    }
    // The velocity comes from the distance moved over the step: 0.1 / 0.02 = 5. The place itself
    // is only what the code set, 5 * 0.1 = 0.5, with no extra motion from that velocity.
    ExpectNear(o.GetComponent<RigidBody>()->Velocity(), {0, 0, 5}, 1e-3f);
    EXPECT_NEAR(o.GetTransform().Position().z, 0.5f, 1e-5f);
}

TEST(PhysicsRigidBody, TeleportByCodeKeepsTheVelocity) {
    PhysicsTestWorld t;
    Object& o = t.CreateBall("ball", {}, kFloating);
    o.GetComponent<RigidBody>()->SetVelocity({0, 0, 10});
    t.Steps();
    o.GetTransform().SetPosition({0, 15, 5});
    t.Steps();
    // The step starts from the new place and still moves on by 10 * 0.02 = 0.2 along z.
    ExpectNear(o.GetTransform().Position(), {0, 15, 5.2f});
}

TEST(PhysicsRigidBody, SolidBodyStandsOnAFloorAndATriggerOnlyBodyFallsThrough) {
    PhysicsTestWorld t;
    t.CreateFloor(2.0f);
    Object& hero = t.world.CreateObject("hero");
    hero.GetTransform().SetPosition({0, 4, 0});
    // Keeps the capsule upright, so its centre rests half its height above the floor's top: 2 +
    // 1.8 / 2 = 2.9. Lying on its side it would rest at 2.4.
    hero.AddComponent<RigidBody>(RigidBodyDef{.lockRotation = {true, true, true}});
    hero.AddComponent<CapsuleCollider>(CapsuleColliderDef{.radius = 0.4f, .height = 1.8f});
    Object& ghost = t.CreateBall("ghost", {3, 4, 0}, {}, SphereColliderDef{.isTrigger = true});
    t.Seconds(2.0f);
    EXPECT_NEAR(hero.GetTransform().Position().y, 2.9f, 0.05f);
    EXPECT_LT(ghost.GetTransform().Position().y, 0);
}

TEST(PhysicsRigidBody, DeactivatedAndDestroyedObjectsLeaveTheSimulation) {
    PhysicsTestWorld t;
    Object& o = t.CreateBall("ball", {0, 10, 0});
    EXPECT_EQ(t.physics.BodyCount(), 1u);
    EXPECT_EQ(t.physics.ColliderCount(), 1u);
    o.SetActive(false);
    // Read without a step in between: deactivating takes the body and its collider out at once,
    // and activating puts them back just as directly.
    EXPECT_EQ(t.physics.BodyCount(), 0u);
    EXPECT_EQ(t.physics.ColliderCount(), 0u);
    t.Seconds(0.5f);
    EXPECT_FLOAT_EQ(o.GetTransform().Position().y, 10) << "an inactive body does not fall";

    o.SetActive(true);
    EXPECT_EQ(t.physics.BodyCount(), 1u);
    t.Seconds(0.5f);
    EXPECT_LT(o.GetTransform().Position().y, 9);

    t.world.Destroy(o);
    // Unlike deactivating, a destroy takes effect only at the end of a frame, so one has to run
    // before the counts are read.
    t.Steps();
    EXPECT_EQ(t.physics.BodyCount(), 0u);
    EXPECT_EQ(t.physics.ColliderCount(), 0u);
}

TEST(PhysicsRigidBody, NestedBodiesMoveEachByItsOwnMotion) {
    PhysicsTestWorld t;
    Object& parent = t.CreateBall("parent", {}, kFloating);
    Object& child = t.world.CreateObject("child", &parent);
    // Sets the child's starting place at (0, 2, 0) in the world, as the parent is at the origin.
    // If the parent's motion carried it along, it would end at z = 5 instead of 0.
    child.GetTransform().SetLocalPosition({0, 2, 0});
    child.AddComponent<RigidBody>(kFloating);
    parent.GetComponent<RigidBody>()->SetVelocity({0, 0, 5});
    child.GetComponent<RigidBody>()->SetVelocity({5, 0, 0});
    t.Seconds(1.0f);
    // Each body moves by its own velocity: the parent's writes do not drag the child along.
    ExpectNear(parent.GetTransform().Position(), {0, 0, 5}, 1e-3f);
    ExpectNear(child.GetTransform().Position(), {5, 2, 0}, 1e-3f);
}

} // namespace
