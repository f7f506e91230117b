#include "PhysicsTestWorld.hpp"

#include <gtest/gtest.h>

#include <functional>

using namespace sr;
using namespace sr::test;

namespace {

/// A scaled static trigger, and whether a tiny kinematic probe at `probe` overlaps it.
struct ScaleCase {
    const char* name;
    std::function<void(Object&)> addCollider;
    Vec3 scale;
    Vec3 probe;
    bool hit;
};
void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.name;
}

class ScaledShapes : public testing::TestWithParam<ScaleCase> {};

TEST_P(ScaledShapes, OverlapWhereTheScalingRulePutsThem) {
    const ScaleCase& c = GetParam();
    PhysicsTestWorld t;
    Object& zone = t.world.CreateObject("zone");
    zone.GetTransform().SetLocalScale(c.scale);
    c.addCollider(zone);
    zone.AddComponent<TriggerLog>();
    t.CreateBall("probe", c.probe, RigidBodyDef{.isKinematic = true}, SphereColliderDef{.radius = 0.005f});
    t.Steps();
    EXPECT_EQ(PhysicsTestWorld::Hits(zone), c.hit ? 1 : 0);
}

void Box(Object& o) {
    o.AddComponent<BoxCollider>(BoxColliderDef{.isTrigger = true});
}
void RaisedBox(Object& o) {
    o.AddComponent<BoxCollider>(BoxColliderDef{.center = {0, 1, 0}, .isTrigger = true});
}
void Sphere(Object& o) {
    o.AddComponent<SphereCollider>(SphereColliderDef{.isTrigger = true});
}
void Capsule(Object& o) {
    o.AddComponent<CapsuleCollider>(CapsuleColliderDef{.isTrigger = true});
}
void CapsuleAlongZ(Object& o) {
    o.AddComponent<CapsuleCollider>(CapsuleColliderDef{.axis = CapsuleAxis::Z, .isTrigger = true});
}

// Unit box scaled (2, 3, 4): half sides 1, 1.5, 2. Sphere of radius 0.5 scaled (1, 3, 2): radius 1.5.
// Capsule of radius 0.5 and height 2 along y, scaled (2, 3, 1): radius 1, tips at +-3, caps
// centred at +-2. The probe sits 0.02 inside or outside.
const ScaleCase kScaleCases[] = {
    {"BoxInsideX", Box, {2, 3, 4}, {0.98f, 0, 0}, true},
    {"BoxOutsideX", Box, {2, 3, 4}, {1.02f, 0, 0}, false},
    {"BoxInsideY", Box, {2, 3, 4}, {0, -1.48f, 0}, true},
    {"BoxOutsideY", Box, {2, 3, 4}, {0, -1.52f, 0}, false},
    {"BoxInsideZ", Box, {2, 3, 4}, {0, 0, 1.98f}, true},
    {"BoxOutsideZ", Box, {2, 3, 4}, {0, 0, 2.02f}, false},
    {"BoxCornerInside", Box, {2, 3, 4}, {0.98f, 1.48f, 1.98f}, true},
    {"BoxCentreScalesTooTop", RaisedBox, {1, 2, 1}, {0, 2.98f, 0}, true},
    {"BoxCentreScalesTooAbove", RaisedBox, {1, 2, 1}, {0, 3.02f, 0}, false},
    {"BoxCentreScalesTooBelow", RaisedBox, {1, 2, 1}, {0, 0.98f, 0}, false},
    {"SphereTakesTheLargestAxisInside", Sphere, {1, 3, 2}, {1.48f, 0, 0}, true},
    {"SphereTakesTheLargestAxisOutside", Sphere, {1, 3, 2}, {1.52f, 0, 0}, false},
    {"SphereRoundInside", Sphere, {1, 3, 2}, {1.04f, 1.04f, 0}, true},
    {"SphereRoundOutside", Sphere, {1, 3, 2}, {1.08f, 1.08f, 0}, false},
    {"CapsuleTipInside", Capsule, {2, 3, 1}, {0, 2.98f, 0}, true},
    {"CapsuleTipOutside", Capsule, {2, 3, 1}, {0, 3.02f, 0}, false},
    {"CapsuleRadiusTakesTheLargerCrossAxisInside", Capsule, {2, 3, 1}, {0, 0, 0.98f}, true},
    {"CapsuleRadiusTakesTheLargerCrossAxisOutside", Capsule, {2, 3, 1}, {0, 0, 1.02f}, false},
    {"CapsuleCapIsRoundInside", Capsule, {2, 3, 1}, {0.68f, 2.68f, 0}, true},
    {"CapsuleCapIsRoundOutside", Capsule, {2, 3, 1}, {0.75f, 2.75f, 0}, false},
    {"CapsuleAlongZTipInside", CapsuleAlongZ, {3, 1, 2}, {0, 0, -1.98f}, true},
    {"CapsuleAlongZTipOutside", CapsuleAlongZ, {3, 1, 2}, {0, 0, -2.02f}, false},
    {"CapsuleAlongZRadiusInside", CapsuleAlongZ, {3, 1, 2}, {1.48f, 0, 0}, true},
};

INSTANTIATE_TEST_SUITE_P(PhysicsRule, ScaledShapes, testing::ValuesIn(kScaleCases), CaseName{});

TEST(PhysicsCollider, ScaleOfAParentCountsAndScalingEveryStepIsFollowed) {
    PhysicsTestWorld t;
    Object& parent = t.world.CreateObject("parent");
    parent.GetTransform().SetLocalScale({1, 2, 1});
    Object& strand = t.world.CreateObject("strand", &parent);
    strand.AddComponent<BoxCollider>(
        BoxColliderDef{.size = {0.2f, 1, 0.2f}, .center = {0, 0.5f, 0}, .isTrigger = true});
    strand.AddComponent<TriggerLog>();
    Object& tip =
        t.CreateBall("tip", {0, 9, 0}, RigidBodyDef{.isKinematic = true}, SphereColliderDef{.radius = 0.1f});
    // Growth by scale along its own y: 40 units a second, 0.8 a step; 2 units long at first.
    struct Grow : Component {
        void OnPhysicsStep() override {
            Vec3 s = GetTransform().LocalScale();
            GetTransform().SetLocalScale({s.x, s.y + 40 * GetWorld().GetTime().DeltaTime(), s.z});
        }
    };
    strand.AddComponent<Grow>();
    // Length 2 * (1 + 0.8 n) after n steps reaches the tip's bottom at 8.9 at the fifth.
    t.Steps(4);
    EXPECT_EQ(PhysicsTestWorld::Hits(tip), 0);
    t.Steps();
    EXPECT_EQ(PhysicsTestWorld::Hits(tip), 1);
}

TEST(PhysicsCollider, BoxResizedEveryFrameCatchesABodyAtItsNewHeight) {
    // A catch box grows upward every frame (in OnUpdate, after that frame's step).
    struct Grow : Component {
        int frames = 0;
        void OnUpdate() override {
            ++frames;
            GetComponent<BoxCollider>()->SetSize({2, 1 + 0.5f * static_cast<float>(frames), 2});
        }
    };
    PhysicsTestWorld t;
    Object& box = t.CreateBox("box", {}, {.size = {2, 1, 2}, .isTrigger = true});
    box.AddComponent<Grow>();
    Object& ball = t.CreateBall("ball", {0, 5.1f, 0}, RigidBodyDef{.isKinematic = true},
                                SphereColliderDef{.radius = 0.25f});
    // The top (half the height) passes the ball's bottom at 4.85 with the 18th update; the step
    // of the next frame sees it.
    t.Steps(18);
    EXPECT_EQ(PhysicsTestWorld::Hits(ball), 0);
    t.Steps();
    EXPECT_EQ(PhysicsTestWorld::Hits(ball), 1);
    EXPECT_EQ(PhysicsTestWorld::Hits(box), 1);
}

TEST(PhysicsCollider, TriggerBoxShrunkAndGrownAgainMeetsExactlyAtItsNewEdges) {
    // Resized in place, step after step: a thin box must not keep a thin box's margin, nor a
    // grown one its old extents. The ball's bottom is at 4.25; 0.02 either side of it decides.
    PhysicsTestWorld t;
    Object& box = t.CreateBox("box", {}, {.size = {2, 10, 2}, .isTrigger = true});
    Object& ball = t.CreateBall("ball", {0, 4.5f, 0}, RigidBodyDef{.isKinematic = true},
                                SphereColliderDef{.radius = 0.25f});
    auto& collider = *box.GetComponent<BoxCollider>();
    t.Steps();
    ASSERT_EQ(PhysicsTestWorld::Hits(ball), 1);
    struct Case {
        float height;
        int hitsAfter;
    };
    for (const Case& c :
         {Case{0.002f, 1}, Case{8.46f, 1}, Case{8.54f, 2}, Case{0.5f, 2}, Case{8.46f, 2}, Case{20, 3}}) {
        collider.SetSize({2, c.height, 2});
        t.Steps();
        EXPECT_EQ(PhysicsTestWorld::Hits(ball), c.hitsAfter) << "height " << c.height;
    }
}

TEST(PhysicsCollider, BelongsToTheNearestBodyUpTheTree) {
    PhysicsTestWorld t;
    Object& root = t.world.CreateObject("root");
    Object& middle = t.world.CreateObject("middle", &root);
    Object& leaf = t.world.CreateObject("leaf", &middle);
    auto& collider = leaf.AddComponent<SphereCollider>();
    EXPECT_EQ(collider.AttachedRigidBody(), nullptr);
    auto& rootBody = root.AddComponent<RigidBody>();
    EXPECT_EQ(collider.AttachedRigidBody(), &rootBody);
    auto& middleBody = middle.AddComponent<RigidBody>();
    EXPECT_EQ(collider.AttachedRigidBody(), &middleBody);
    middleBody.SetEnabled(false);
    EXPECT_EQ(collider.AttachedRigidBody(), &rootBody);

    // Moved under another body by code: it follows at the next step.
    Object& other = t.world.CreateObject("other");
    auto& otherBody = other.AddComponent<RigidBody>();
    leaf.GetTransform().SetParent(&other.GetTransform());
    t.Steps();
    EXPECT_EQ(collider.AttachedRigidBody(), &otherBody);
}

TEST(PhysicsCollider, SwitchingToTriggerStopsContactsAndMeetsAgain) {
    PhysicsTestWorld t;
    t.CreateFloor();
    Object& ball = t.CreateBall("ball", {0, 0.5f, 0});
    Object& zone = t.CreateBox("zone", {0, 0.5f, 0}, {.size = {3, 3, 3}, .isTrigger = true});
    t.Seconds(0.5f);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.05f) << "rests on the floor";
    EXPECT_EQ(PhysicsTestWorld::Hits(zone), 1);
    ball.GetComponent<SphereCollider>()->SetTrigger(true);
    t.Seconds(0.5f);
    EXPECT_LT(ball.GetTransform().Position().y, 0) << "a trigger falls through the floor";
    EXPECT_EQ(PhysicsTestWorld::Hits(zone), 2) << "switching re-enters the zone it is in";
}

} // namespace
