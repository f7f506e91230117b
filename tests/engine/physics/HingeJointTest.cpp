#include "PhysicsTestWorld.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace sr;
using namespace sr::test;

namespace {

constexpr RigidBodyDef kAnchor{.isKinematic = true};

Object& Body(PhysicsTestWorld& t, const char* name, Vec3 position, RigidBodyDef def = {}) {
    Object& o = t.world.CreateObject(name);
    o.GetTransform().SetPosition(position);
    o.AddComponent<RigidBody>(def);
    return o;
}

TEST(PhysicsHinge, BreaksAtTheNextStepOnceTheLoadExceedsItsBreakForce) {
    PhysicsTestWorld t;
    Object& weight = Body(t, "weight", {0, 0, 0}); // 1 kg: a load of about 9.8 N
    auto& joint = weight.AddComponent<HingeJoint>(HingeJointDef{.anchor = {0, 1, 0}, .breakForce = 20});
    const Ref<HingeJoint> handle(&joint);
    t.Seconds(0.5f);
    ASSERT_TRUE(handle);
    EXPECT_NEAR(weight.GetTransform().Position().y, 0, 0.01f) << "held to the world";

    joint.SetBreakForce(1);
    t.Steps();
    EXPECT_FALSE(handle) << "removed after the next step";
    EXPECT_EQ(t.physics.JointCount(), 0u);
    t.Seconds(0.5f);
    EXPECT_LT(weight.GetTransform().Position().y, -1) << "and the body is free";
}

TEST(PhysicsHinge, ASetConnectedAnchorTurnsTheAutomaticAnchorOffAndHoldsTheBodyThere) {
    PhysicsTestWorld t;
    Object& weight = Body(t, "weight", {0, 0, 0});
    auto& joint = weight.AddComponent<HingeJoint>(HingeJointDef{.anchor = {0, 1, 0}});
    t.Seconds(0.2f);
    EXPECT_TRUE(joint.AutoConfigureConnectedAnchor());
    EXPECT_NEAR(Distance(joint.ConnectedAnchor(), Vec3{0, 1, 0}), 0, 1e-4f) << "taken at joining";

    // Along the hinge's axis: the body slides over to hang under the new point.
    const Vec3 point{0.5f, 1, 0};
    joint.SetConnectedAnchor(point);
    EXPECT_FALSE(joint.AutoConfigureConnectedAnchor());
    EXPECT_EQ(joint.ConnectedAnchor(), point);
    t.Seconds(1);
    EXPECT_NEAR(Distance(weight.GetTransform().TransformPoint({0, 1, 0}), point), 0, 0.02f);
    EXPECT_NEAR(weight.GetTransform().Position().x, 0.5f, 0.02f);
}

TEST(PhysicsHinge, AngleFallsNegativeWhenTheLinkTurnsNegativelyAboutX) {
    // A link hanging 14 units below its anchor, tilted 30 degrees so that its +y points up and
    // toward +z; it swings forward under the anchor, its +y turning toward -z.
    PhysicsTestWorld t;
    const Vec3 top{0, 20, 0};
    Object& anchor = Body(t, "anchor", top, kAnchor);
    const Quat tilt = Quat::Euler(30, 0, 0);
    Object& link = Body(t, "link", top - tilt * Vec3{0, 14, 0}, RigidBodyDef{.mass = 5});
    link.GetTransform().SetRotation(tilt);
    auto& hinge = link.AddComponent<HingeJoint>(
        HingeJointDef{.connectedBody = anchor.GetComponent<RigidBody>(), .anchor = {0, 14, 0}});
    float previous = 0;
    for (int i = 0; i < 100; ++i) {
        t.Steps();
        const float angle = hinge.Angle();
        ASSERT_LT(angle, previous) << "step " << i;
        // The turn seen on the transform: from 30 degrees off the vertical toward the other side.
        const Vec3 up = link.GetTransform().Up();
        EXPECT_NEAR(angle, std::atan2(up.z, up.y) * kRad2Deg - 30, 0.5f);
        previous = angle;
    }
    EXPECT_LT(previous, -20);
}

struct ChainCase {
    const char* name;
    float linkMass;
    float linkScale, anchorScale;      // of the link's hinge to the anchor
    float bodyScale, linkPartnerScale; // of the body's hinge to the link
};
void PrintTo(const ChainCase& c, std::ostream* os) {
    *os << c.name;
}

class HingedChain : public testing::TestWithParam<ChainCase> {};

TEST_P(HingedChain, KeepsItsRadiusWhileSwinging) {
    // A 15 kg body hanging 1 unit below a link, the link hinged 14 units up to a kinematic
    // anchor with a spring of 2000 N m/rad, the body started forward at 8 units a second.
    const ChainCase& c = GetParam();
    PhysicsTestWorld t;
    const Vec3 top{0, 30, 0};
    Object& anchor = Body(t, "anchor", top, kAnchor);
    Object& link = Body(t, "link", top - Vec3{0, 14, 0}, RigidBodyDef{.mass = c.linkMass});
    link.AddComponent<HingeJoint>(HingeJointDef{.connectedBody = anchor.GetComponent<RigidBody>(),
                                                .massScale = c.linkScale,
                                                .connectedMassScale = c.anchorScale,
                                                .anchor = {0, 14, 0},
                                                .useSpring = true,
                                                .spring = {.spring = 2000}});
    Object& body = Body(t, "body", top - Vec3{0, 15, 0}, RigidBodyDef{.mass = 15});
    body.AddComponent<CapsuleCollider>(CapsuleColliderDef{.radius = 0.4f, .height = 1.8f});
    body.AddComponent<HingeJoint>(HingeJointDef{.connectedBody = link.GetComponent<RigidBody>(),
                                                .massScale = c.bodyScale,
                                                .connectedMassScale = c.linkPartnerScale});
    body.GetComponent<RigidBody>()->SetVelocity({0, 0, 8});
    float worst = 0;
    float farthest = 0;
    for (int i = 0; i < 250; ++i) {
        t.Steps();
        const Vec3 p = body.GetTransform().Position();
        worst = std::max(worst, std::fabs(Distance(p, top) - 15) / 15);
        farthest = std::max(farthest, p.z);
    }
    EXPECT_LT(worst, 0.01f);
    EXPECT_GT(farthest, 2) << "it swung forward";
}

INSTANTIATE_TEST_SUITE_P(PhysicsChains, HingedChain,
                         testing::Values(ChainCase{"FiveKilogramLink", 5, 1, 1, 1, 1},
                                         ChainCase{"HalfKilogramLink", 0.5f, 1, 1, 1, 1},
                                         // The swing's own scales: strand 0.01 to its anchor,
                                         // hero 1.5 and strand 2 in the hero's joint.
                                         ChainCase{"SwingMassScales", 5, 0.01f, 1, 1.5f, 2}),
                         CaseName{});

struct SpringCase {
    const char* name;
    float target;
    float spin; // radians per second about x at the start
};
void PrintTo(const SpringCase& c, std::ostream* os) {
    *os << c.name;
}

class HingeSpringPull : public testing::TestWithParam<SpringCase> {};

TEST_P(HingeSpringPull, SpringPullsTheLinkToItsTarget) {
    PhysicsTestWorld t({.gravity = {}});
    Object& link = Body(t, "link", {});
    link.AddComponent<BoxCollider>(BoxColliderDef{.size = {0.2f, 2, 0.2f}, .center = {0, -1, 0}});
    auto& hinge = link.AddComponent<HingeJoint>(HingeJointDef{
        .useSpring = true, .spring = {.spring = 20, .damper = 4, .targetPosition = GetParam().target}});
    link.GetComponent<RigidBody>()->SetAngularVelocity({GetParam().spin, 0, 0});
    t.Seconds(0.3f);
    EXPECT_GT(std::fabs(hinge.Angle() - GetParam().target), 5) << "away from the target at first";
    t.Seconds(4.0f);
    EXPECT_NEAR(hinge.Angle(), GetParam().target, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(PhysicsSprings, HingeSpringPull,
                         testing::Values(SpringCase{"TowardATarget", 30, 0},
                                         SpringCase{"BackWhenPushedAway", 0, 3},
                                         SpringCase{"BackFromTheOtherSide", -20, -3}),
                         CaseName{});

struct ScaleCase {
    const char* name;
    float massScale, connectedMassScale;
};
void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.name;
}

class HingeMassScales : public testing::TestWithParam<ScaleCase> {};

TEST_P(HingeMassScales, ScaleHowTheJointSharesItsImpulse) {
    // Two free 1 kg bodies one unit apart; one is pulled away at 2 units a second. The joint
    // gives both the same velocity: -2 * connected / (own + connected) with the scales.
    const auto [name, own, connected] = GetParam();
    PhysicsTestWorld t({.gravity = {}});
    Object& a = Body(t, "a", {0, 0, 0});
    Object& b = Body(t, "b", {0, 0, 1});
    a.AddComponent<HingeJoint>(HingeJointDef{
        .connectedBody = b.GetComponent<RigidBody>(), .massScale = own, .connectedMassScale = connected});
    a.GetComponent<RigidBody>()->SetVelocity({0, 0, -2});
    t.Steps();
    const float expected = -2 * connected / (own + connected);
    EXPECT_NEAR(a.GetComponent<RigidBody>()->Velocity().z, expected, 0.02f);
    EXPECT_NEAR(b.GetComponent<RigidBody>()->Velocity().z, expected, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(PhysicsScales, HingeMassScales,
                         testing::Values(ScaleCase{"Equal", 1, 1}, ScaleCase{"PartnerHeavy", 1, 0.01f},
                                         ScaleCase{"OwnerHeavy", 0.01f, 1},
                                         ScaleCase{"SwingScales", 1.5f, 2}),
                         CaseName{});

TEST(PhysicsHinge, JoinsAtTheCurrentDistanceAndFollowsItsObjects) {
    PhysicsTestWorld t;
    Object& anchor = Body(t, "anchor", {0, 10, 0}, kAnchor);
    Object& weight = Body(t, "weight", {0, 7, 0});
    weight.GetComponent<RigidBody>()->SetVelocity({0, 0, 3});
    auto& joint =
        weight.AddComponent<HingeJoint>(HingeJointDef{.connectedBody = anchor.GetComponent<RigidBody>()});
    const Vec3 connected = joint.ConnectedAnchor();
    EXPECT_NEAR(connected.y, -3, 1e-5f) << "taken at the moment of joining, in the partner's space";
    t.Seconds(1.0f);
    EXPECT_NEAR(Distance(weight.GetTransform().Position(), {0, 10, 0}), 3, 0.03f);
    EXPECT_EQ(t.physics.JointCount(), 1u);

    weight.SetActive(false);
    EXPECT_EQ(t.physics.JointCount(), 0u);
    weight.SetActive(true);
    t.Seconds(1.0f);
    EXPECT_EQ(t.physics.JointCount(), 1u);
    EXPECT_NEAR(Distance(weight.GetTransform().Position(), {0, 10, 0}), 3, 0.03f)
        << "joined again where it stood";

    // A partner that is only out of the simulation for a while keeps the joint.
    const Ref<HingeJoint> handle(&joint);
    anchor.SetActive(false);
    t.Seconds(0.2f);
    ASSERT_TRUE(handle) << "an inactive partner may come back";
    anchor.SetActive(true);
    t.Seconds(0.5f);
    EXPECT_EQ(t.physics.JointCount(), 1u);

    // A destroyed one never comes back: the joint counts as broken and is gone after the next step.
    t.world.Destroy(anchor);
    t.Steps();
    EXPECT_EQ(t.physics.JointCount(), 0u);
    t.Steps();
    EXPECT_FALSE(handle) << "a joint whose partner is gone is removed like a broken one";
    EXPECT_TRUE(weight.GetComponents<HingeJoint>().empty());
    const float y = weight.GetTransform().Position().y;
    t.Seconds(0.5f);
    EXPECT_LT(weight.GetTransform().Position().y, y - 0.5f) << "and the body is free";
}

} // namespace
