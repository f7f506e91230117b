/*
 * Checks where a position constraint puts its object and at which point of a frame it acts. Each
 * test builds a fresh scene, runs whole frames and compares world positions exactly. With both
 * sources in place the follower belongs at x = 3 and starts at the origin, so a follower still at
 * the origin shows that the constraint did not act.
 */
#include "PhysicsTestWorld.hpp"

#include <gtest/gtest.h>

using namespace sr;
using namespace sr::test;

namespace {

struct Scene {
    PhysicsTestWorld t;
    Object& left = t.world.CreateObject("left");
    Object& right = t.world.CreateObject("right");
    Object& follower = t.world.CreateObject("follower");
    PositionConstraint& constraint = follower.AddComponent<PositionConstraint>();

    Scene() {
        left.GetTransform().SetPosition({0, 0, 0});
        right.GetTransform().SetPosition({4, 0, 0});
        constraint.AddSource({left.GetTransform()});
        constraint.AddSource({right.GetTransform(), 3});
    }
    Vec3 At() { return follower.GetTransform().Position(); }
};

TEST(PhysicsPositionConstraint, MovesToTheWeightedAverageOfLiveSources) {
    Scene s;
    s.t.Steps();
    // (0 * 1 + 4 * 3) / (1 + 3) = 3: a source added without a weight counts as 1.
    EXPECT_EQ(s.At(), (Vec3{3, 0, 0}));

    s.t.world.Destroy(s.right);
    s.t.Steps(); // the destroy takes effect at the end of this frame
    s.left.GetTransform().SetPosition({0, 2, 0});
    s.t.Steps();
    EXPECT_EQ(s.At(), (Vec3{0, 2, 0})) << "a destroyed source is skipped";
}

TEST(PhysicsPositionConstraint, InactiveOrDisabledLeavesTheObjectWhereItIs) {
    Scene s;
    s.constraint.SetConstraintActive(false);
    s.t.Steps();
    EXPECT_EQ(s.At(), (Vec3{}));
    // Switched back on, so that only the disabled component can hold the follower at the origin
    // below.
    s.constraint.SetConstraintActive(true);
    s.constraint.SetEnabled(false);
    s.t.Steps();
    EXPECT_EQ(s.At(), (Vec3{}));
}

TEST(PhysicsPositionConstraint, RunsAfterUpdateAndBeforeLateUpdate) {
    struct MoveInUpdate : Component {
        void OnUpdate() override { GetTransform().Translate({0, 0, 1}); }
    };
    struct SeeInLateUpdate : Component {
        Object* follower = nullptr;
        Vec3 seen{};
        void OnLateUpdate() override { seen = follower->GetTransform().Position(); }
    };
    Scene s;
    s.left.AddComponent<MoveInUpdate>();
    s.right.AddComponent<MoveInUpdate>();
    auto& watcher = s.t.world.CreateObject("watcher").AddComponent<SeeInLateUpdate>();
    watcher.follower = &s.follower;
    s.t.Steps();
    // Acting before OnUpdate would give z = 0; acting after OnLateUpdate would leave the watcher
    // seeing the origin.
    EXPECT_EQ(watcher.seen, (Vec3{3, 0, 1})) << "this frame's move, seen in this frame";
}

TEST(PhysicsPositionConstraint, BodyOnTheObjectIsTeleportedThereAtTheNextStep) {
    // Seen in OnUpdate, after the step: where the simulation left the body.
    struct SeeInUpdate : Component {
        Vec3 seen{};
        void OnUpdate() override { seen = GetTransform().Position(); }
    };
    Scene s;
    s.follower.AddComponent<RigidBody>(RigidBodyDef{.useGravity = false});
    s.follower.AddComponent<SphereCollider>();
    auto& watcher = s.follower.AddComponent<SeeInUpdate>();
    s.t.Steps(2);
    s.left.GetTransform().SetPosition({0, 8, 0});
    s.right.GetTransform().SetPosition({4, 8, 0});
    // The first frame's constraint moves the transform after that frame's step and OnUpdate; the
    // second frame's step takes the new place over before the watcher looks.
    s.t.Steps(2);
    EXPECT_EQ(watcher.seen, (Vec3{3, 8, 0}));
    EXPECT_EQ(s.follower.GetComponent<RigidBody>()->Velocity(), (Vec3{})) << "a teleport, not a push";
}

} // namespace
