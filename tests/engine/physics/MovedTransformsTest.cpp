// Which colliders a step reads again from their transforms: only those at or below a transform
// that really changed since the last step (or whose shape changed), never the ones left alone or
// set to the value they already had.
#include "PhysicsTestWorld.hpp"

#include "engine/physics/PhysicsCensus.hpp"

#include <functional>

using namespace sr;
using namespace sr::test;

namespace {

/// A parent with a plain child, a box collider on the child, and a second box collider that
/// nothing touches; `change` runs between two steps.
struct Scene {
    PhysicsTestWorld t;
    Object& grand = t.world.CreateObject("grand");
    Object& parent = t.world.CreateObject("parent", &grand);
    Object& child = t.world.CreateObject("child", &parent);
    Object& other = t.world.CreateObject("other");
    Object& body = t.world.CreateObject("body");
    BoxCollider* box = nullptr;
    Scene() {
        parent.GetTransform().SetLocalPosition({0, 3, 40});
        parent.GetTransform().SetLocalEulerAngles({0, 30, 0});
        box = &child.AddComponent<BoxCollider>(BoxColliderDef{.size = {1, 1, 1}});
        other.GetTransform().SetPosition({20, 0, 0});
        other.AddComponent<BoxCollider>(BoxColliderDef{.size = {2, 2, 2}, .isTrigger = true});
        // A kinematic body far away: pushed only when it moves.
        body.GetTransform().SetPosition({-30, 0, 0});
        body.AddComponent<RigidBody>(RigidBodyDef{.isKinematic = true});
        body.AddComponent<SphereCollider>();
    }
};

struct Case {
    const char* name;
    std::function<void(Scene&)> change;
    size_t refreshed; // colliders
    size_t pushed;    // bodies
};

const Case kCases[] = {
    {"nothing changed", [](Scene&) {}, 0, 0},
    {"moved by zero",
     [](Scene& s) {
         s.child.GetTransform().Translate({0, 0, 0});
     },
     0, 0},
    {"set to its own position, rotation and scale",
     [](Scene& s) {
         Transform& p = s.parent.GetTransform();
         p.SetLocalPosition(p.LocalPosition());
         p.SetLocalRotation(p.LocalRotation());
         p.SetLocalScale(p.LocalScale());
         s.body.GetTransform().SetPosition(s.body.GetTransform().Position());
     },
     0, 0},
    {"a transform with nothing below it moved",
     [](Scene& s) {
         s.t.world.CreateObject("loose").GetTransform().Translate({1, 0, 0});
     },
     0, 0},
    {"the collider's own object moved",
     [](Scene& s) {
         s.child.GetTransform().Translate({0, 1, 0});
     },
     1, 0},
    {"its parent turned",
     [](Scene& s) {
         s.parent.GetTransform().RotateLocal({0, 10, 0});
     },
     1, 0},
    {"its grandparent moved",
     [](Scene& s) {
         s.grand.GetTransform().Translate({0, 0, 5});
     },
     1, 0},
    {"it was put under another parent",
     [](Scene& s) { s.child.GetTransform().SetParent(&s.other.GetTransform(), true); }, 1, 0},
    {"its size changed",
     [](Scene& s) {
         s.box->SetSize({2, 1, 1});
     },
     1, 0},
    {"the body moved",
     [](Scene& s) {
         s.body.GetTransform().Translate({0, 0, 1});
     },
     1, 1},
    {"moved away and back before the step",
     [](Scene& s) {
         s.other.GetTransform().Translate({1, 0, 0});
         s.other.GetTransform().Translate({-1, 0, 0});
     },
     1, 0},
};

TEST(MovedTransforms, AStepRefreshesOnlyCollidersBelowATransformThatChanged) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.t.Steps(2);
        ASSERT_EQ(s.t.physics.LastStepCounts().collidersRefreshed, 0u) << "a step with no change";
        c.change(s);
        s.t.Steps();
        EXPECT_EQ(s.t.physics.LastStepCounts().collidersRefreshed, c.refreshed);
        EXPECT_EQ(s.t.physics.LastStepCounts().bodiesPushed, c.pushed);
        s.t.Steps();
        EXPECT_EQ(s.t.physics.LastStepCounts().collidersRefreshed, 0u) << "the change is read once";
    }
}

void ExpectWhereTheWalkPutsIt(Scene& s);

TEST(MovedTransforms, AMovedColliderStandsWhereTheWalkUpItsChainPutsIt) {
    // A collider that only moved keeps its centre turned by its own rotation and scale; after every
    // move, turn and rescale of it or of those above it, it must stand exactly where its centre
    // comes out through the whole chain now: alone, and on a moving body of its own object (the
    // cars' shorter way).
    for (const bool onBody : {false, true}) {
        SCOPED_TRACE(onBody ? "on its own body" : "without a body");
        Scene s;
        if (onBody) s.child.AddComponent<RigidBody>(RigidBodyDef{.isKinematic = true});
        ExpectWhereTheWalkPutsIt(s);
    }
}

void ExpectWhereTheWalkPutsIt(Scene& s) {
    Transform& child = s.child.GetTransform();
    child.SetLocalEulerAngles({10, 20, 0});
    child.SetLocalScale({1.5f, 0.5f, 2});
    s.box->SetCenter({0.3f, 1.1f, -0.7f});
    const std::function<void()> changes[] = {
        [&] {
            child.Translate({0.1f, 0, 0.05f});
        },
        [&] {
            s.parent.GetTransform().Translate({0, 0.2f, 0});
        },
        [&] {
            child.RotateLocal({0, 15, 0});
        },
        [&] {
            child.Translate({0, 0, -0.3f});
        },
        [&] {
            child.SetLocalScale({1, 1, 1});
        },
        [&] { child.SetLocalRotation(Quat::Identity()); }, // plain now
        [&] {
            child.Translate({0.4f, 0, 0});
        },
        [&] {
            s.parent.GetTransform().RotateLocal({0, -40, 0});
        },
        [&] {
            s.grand.GetTransform().Translate({3, 0, 0});
        },
        [&] {
            s.box->SetCenter({-1, 0, 0});
        },
        [&] {
            child.Translate({0, -0.2f, 0});
        },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        s.t.Steps();
        const Vec3 at = s.t.physics.Census().colliders.at(0).position;
        const Vec3 walk = child.TransformPoint(s.box->Center());
        EXPECT_TRUE(at.x == walk.x && at.y == walk.y && at.z == walk.z) << "after change " << i;
    }
}

TEST(MovedTransforms, AColliderPutUnderAnotherParentFollowsTheNewOneOnly) {
    Scene s;
    s.child.GetTransform().SetParent(&s.other.GetTransform(), true);
    s.t.Steps();
    s.grand.GetTransform().Translate({0, 5, 0});
    s.t.Steps();
    EXPECT_EQ(s.t.physics.LastStepCounts().collidersRefreshed, 0u) << "the old parents";
    s.other.GetTransform().Translate({0, 0, 0.5f});
    s.t.Steps();
    EXPECT_EQ(s.t.physics.LastStepCounts().collidersRefreshed, 2u) << "the new parent and its own";
    s.t.world.Destroy(s.child);
    s.t.Steps();
    s.other.GetTransform().Translate({0, 0, 0.5f});
    s.t.Steps();
    EXPECT_EQ(s.t.physics.LastStepCounts().collidersRefreshed, 1u) << "its own, once the child is gone";
}

TEST(MovedTransforms, ARefreshedColliderMeetsWhatItMovedInto) {
    // The moved child's box reaches the trigger only through its grandparent's move.
    Scene s;
    s.other.GetTransform().SetPosition({0, 3, 40});
    s.other.AddComponent<RigidBody>(RigidBodyDef{.isKinematic = true}); // a moving trigger
    s.grand.GetTransform().SetPosition({0, -100, 0});
    s.child.AddComponent<TriggerLog>();
    s.t.Steps(2);
    ASSERT_EQ(PhysicsTestWorld::Hits(s.child), 0);
    s.grand.GetTransform().SetPosition({0, 0, 0});
    s.t.Steps();
    EXPECT_EQ(PhysicsTestWorld::Hits(s.child), 1);
}

} // namespace
