/*
 * Checks when trigger colliders raise enter events, by running small scenes through the real
 * physics step and counting what each object heard. Most rules are rows of one table: a row builds
 * its scene in an empty world, steps it and returns counts, which a single parameterised test
 * compares with the expected list. Two separate tests cover what a callback may do and see:
 * changing the world from inside it, and reading a pose already moved by the current step.
 */
#include "PhysicsTestWorld.hpp"

#include <gtest/gtest.h>

#include <functional>

using namespace sr;
using namespace sr::test;

namespace {

/// Moves its object by a velocity every physics step (a kinematic car, a rising catch box).
class Mover : public Component {
public:
    explicit Mover(Vec3 v) : velocity(v) {}
    Vec3 velocity;

protected:
    // The shift per step is velocity times the step duration, so speed 5 moves 0.1 in a step of
    // 0.02 s. It writes the transform directly and needs no RigidBody, which lets the cases below
    // move static colliders too.
    void OnPhysicsStep() override { GetTransform().Translate(velocity * GetWorld().GetTime().DeltaTime()); }
};

constexpr RigidBodyDef kKinematic{.isKinematic = true};
constexpr RigidBodyDef kWeightless{.useGravity = false};
// Reaches 2 units from its centre along each axis; the distances in the cases below build on that.
constexpr BoxColliderDef kZone{.size = {4, 4, 4}, .isTrigger = true};

/// Runs a scene and reports the trigger counts of some of its objects.
struct TriggerCase {
    // Labels the case in test output. The meaning of each number in `expected` is set by the order
    // in which `run` returns them; yes/no checks are folded in as 1 or 0.
    const char* name;
    std::function<std::vector<int>(PhysicsTestWorld&)> run;
    std::vector<int> expected;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TriggerCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const TriggerCase& c, std::ostream* os) {
    *os << c.name;
}

class TriggerRules : public testing::TestWithParam<TriggerCase> {};

TEST_P(TriggerRules, EnterEventsFollowTheRules) {
    PhysicsTestWorld t;
    EXPECT_EQ(GetParam().run(t), GetParam().expected);
}

const TriggerCase kCases[] = {
    {"StaticTriggerMeetsFallingBody",
     [](PhysicsTestWorld& t) {
         Object& zone = t.CreateBox("zone", {0, 0, 0}, {.size = {2, 0.5f, 2}, .isTrigger = true});
         Object& ball = t.CreateBall("ball", {0, 2, 0}, {}, {.radius = 0.25f});
         t.Seconds(1.5f); // falls through: a trigger holds nothing up
         // A ball held up by the zone would rest at about y 0.5 (0.25 half height plus 0.25
         // radius), so a height below -1 shows that it passed through.
         return std::vector{PhysicsTestWorld::Hits(zone), PhysicsTestWorld::Hits(ball),
                            ball.GetTransform().Position().y < -1 ? 1 : 0};
     },
     {1, 1, 1}},
    {"KinematicTriggerMovesIntoStaticTrigger",
     [](PhysicsTestWorld& t) {
         Object& marker = t.CreateBox("marker", {0, 0, 10}, {.size = {2, 2, 0.5f}, .isTrigger = true});
         // Both colliders are triggers, and the kinematic body on one of them is enough for the
         // pair to count. The car's front reaches the marker's face at z 9.75 after 1.75 s and its
         // rear leaves at 2.25 s, so 3 s cover one whole pass.
         Object& car = t.CreateBox("car", {0, 0, 0}, {.size = {1, 1, 2}, .isTrigger = true}, &kKinematic);
         car.AddComponent<Mover>(Vec3{0, 0, 5});
         t.Seconds(3.0f); // into the marker and through it
         return std::vector{PhysicsTestWorld::Hits(marker), PhysicsTestWorld::Hits(car)};
     },
     {1, 1}},
    {"StaticCollidersNeverMeet",
     [](PhysicsTestWorld& t) {
         Object& a = t.CreateBox("a", {0, 0, 0}, kZone);
         // A solid box wholly inside zone a, so the two overlap from the first step. No object in
         // this scene has a RigidBody, and that alone keeps all three counts at 0.
         Object& b = t.CreateBox("b", {1, 0, 0}, {.size = {1, 1, 1}});
         Object& c = t.CreateBox("c", {0, 0, 8}, kZone);
         // Travels from z 8 to z -7 in 1.5 s, right through a. Motion written to the transform
         // does not make up for the missing body.
         c.AddComponent<Mover>(Vec3{0, 0, -10}); // a static trigger moved through another
         t.Seconds(1.5f);
         return std::vector{PhysicsTestWorld::Hits(a), PhysicsTestWorld::Hits(b), PhysicsTestWorld::Hits(c)};
     },
     {0, 0, 0}},
    {"SolidCollidersRaiseNoTriggerEvent",
     [](PhysicsTestWorld& t) {
         t.CreateFloor();
         // Touching the floor is contact between two solids; an enter event needs a trigger on at
         // least one side.
         Object& ball = t.CreateBall("ball", {0, 1, 0});
         t.Seconds(1.0f);
         return std::vector{PhysicsTestWorld::Hits(ball)};
     },
     {0}},
    {"DisabledColliderMeetsNothingUntilEnabledInside",
     [](PhysicsTestWorld& t) {
         Object& zone = t.CreateBox("zone", {}, kZone);
         Object& ball = t.CreateBall("ball", {0, 0, 0}, kKinematic);
         // Must come before the first step, or the overlap would already be counted in `before`.
         // The ball is kinematic and stays at the centre, so enabling the collider is the only
         // thing that can cause the later event.
         ball.GetComponent<SphereCollider>()->SetEnabled(false);
         t.Steps(3);
         const int before = PhysicsTestWorld::Hits(zone);
         ball.GetComponent<SphereCollider>()->SetEnabled(true);
         t.Steps(3);
         return std::vector{before, PhysicsTestWorld::Hits(zone), PhysicsTestWorld::Hits(ball)};
     },
     {0, 1, 1}},
    {"ObjectDeactivatedAndActivatedInsideEntersAgain",
     [](PhysicsTestWorld& t) {
         Object& zone = t.CreateBox("zone", {}, kZone);
         Object& ball = t.CreateBall("ball", {0, 0, 0}, kKinematic);
         t.Steps(2);
         // Deactivating drops the remembered overlap, so the same pair counts as new once the ball
         // is back, although nothing has moved. The steps in between run with the ball absent.
         ball.SetActive(false);
         t.Steps(2);
         ball.SetActive(true);
         t.Steps(2);
         return std::vector{PhysicsTestWorld::Hits(zone), PhysicsTestWorld::Hits(ball)};
     },
     {2, 2}},
    {"ColliderOnAChildIsHeardByTheBodyObject",
     [](PhysicsTestWorld& t) {
         Object& zone = t.CreateBox("zone", {0, 0, 0}, {.size = {2, 0.5f, 2}, .isTrigger = true});
         Object& hero = t.world.CreateObject("hero");
         hero.GetTransform().SetPosition({0, 3, 0});
         // The body sits on the parent and the only collider on the child, starting at y 2. Both
         // objects carry a log, because one overlap is reported to the collider's own object and
         // to the object that holds its body.
         hero.AddComponent<RigidBody>();
         hero.AddComponent<TriggerLog>();
         Object& hand = t.world.CreateObject("hand", &hero);
         hand.GetTransform().SetLocalPosition({0, -1, 0});
         hand.AddComponent<SphereCollider>(SphereColliderDef{.radius = 0.2f});
         hand.AddComponent<TriggerLog>();
         t.Seconds(1.5f);
         // Comparing the whole list checks two things: the zone hears one event, not one for each
         // listener on the other side, and the object named is the collider's, not the body's.
         const bool zoneSawHand = zone.GetComponent<TriggerLog>()->others == std::vector<std::string>{"hand"};
         return std::vector{PhysicsTestWorld::Hits(hero), PhysicsTestWorld::Hits(hand), zoneSawHand ? 1 : 0};
     },
     {1, 1, 1}},
    {"OncePerOverlapAndAgainAfterLeaving",
     [](PhysicsTestWorld& t) {
         Object& zone = t.CreateBox("zone", {}, kZone);
         Object& ball = t.CreateBall("ball", {0, 0, -6}, kKinematic);
         // Moved before any step has run, so the world first sees the ball inside the zone. Ten
         // steps of staying there must still give a single event.
         ball.GetTransform().SetPosition({0, 0, 0});
         t.Steps(10);
         const int inside = PhysicsTestWorld::Hits(zone);
         ball.GetTransform().SetPosition({0, 0, 6});
         // This step lets the world notice that the ball has left. Without it the ball would seem
         // to have moved from z 0 to z 1 inside the zone, and no second event would be due.
         t.Steps();
         ball.GetTransform().SetPosition({0, 0, 1});
         t.Steps(5);
         return std::vector{inside, PhysicsTestWorld::Hits(zone)};
     },
     {1, 2}},
    {"MovedStaticTriggerMeetsARestingBody",
     [](PhysicsTestWorld& t) {
         Object& box = t.CreateBox("box", {0, -5, 0}, {.size = {2, 1, 2}, .isTrigger = true});
         // Here the static side does all the moving: the box rises from y -5 to y 5 and meets the
         // ball after about 0.85 s. Unlike the static pairs above, the ball has a body, so its
         // being at rest must not exclude it from the check.
         box.AddComponent<Mover>(Vec3{0, 5, 0});
         Object& ball = t.CreateBall("ball", {0, 0, 0}, kWeightless, {.radius = 0.25f});
         t.Seconds(2.0f);
         return std::vector{PhysicsTestWorld::Hits(box), PhysicsTestWorld::Hits(ball)};
     },
     {1, 1}},
    // 75 units a second: 1.5 units a step; no step ends inside the 0.05-thick marker.
    {"FastBombCrossesAThinMarker",
     [](PhysicsTestWorld& t) {
         Object& marker = t.CreateBox("marker", {0, 0, 0}, {.size = {3, 3, 0.05f}, .isTrigger = true});
         // The steps end at z -3.7, -2.2, -0.7 and 0.8. At -0.7 the bomb's front is at -0.6 and at
         // 0.8 its rear is at 0.7, both clear of the marker, so only a test of the path between
         // the two poses finds the crossing.
         Object& bomb =
             t.CreateBall("bomb", {0, 0, -4.5f - 0.7f}, kWeightless, {.radius = 0.1f, .isTrigger = true});
         bomb.GetComponent<RigidBody>()->SetVelocity({0, 0, 75});
         t.Steps(6);
         return std::vector{PhysicsTestWorld::Hits(marker), PhysicsTestWorld::Hits(bomb)};
     },
     {1, 1}},
    // 60 units a second past a pickup: the capsule's ends of step land 0.6 before and after it.
    {"FlyingCapsuleMeetsASmallPickup",
     [](PhysicsTestWorld& t) {
         Object& pickup = t.world.CreateObject("pickup");
         pickup.AddComponent<SphereCollider>(SphereColliderDef{.radius = 0.2f, .isTrigger = true});
         pickup.AddComponent<TriggerLog>();
         Object& hero = t.world.CreateObject("hero");
         // At 1.2 units a step the hero stops at z -4.2, -3.0, -1.8, -0.6 and 0.6. The radii add
         // up to 0.5, so a gap of 0.1 remains at both nearest stops and the meeting has to be
         // found along the path.
         hero.GetTransform().SetPosition({0, 0, -5.4f});
         hero.AddComponent<RigidBody>(kWeightless);
         hero.AddComponent<CapsuleCollider>(CapsuleColliderDef{.radius = 0.3f, .height = 1.8f});
         hero.AddComponent<TriggerLog>();
         hero.GetComponent<RigidBody>()->SetVelocity({0, 0, 60});
         t.Steps(8);
         return std::vector{PhysicsTestWorld::Hits(pickup), PhysicsTestWorld::Hits(hero)};
     },
     {1, 1}},
};

INSTANTIATE_TEST_SUITE_P(PhysicsRules, TriggerRules, testing::ValuesIn(kCases), CaseName{});

TEST(PhysicsTrigger, CallbacksMayChangeTheWorldAndSeeTheStepDuration) {
    // A strand that sticks: inside the callback it adds a joint and a new body, and disables
    // its own collider, all after the simulation step.
    struct Sticky : Component {
        int enters = 0;
        float seenDelta = 0;
        void OnTriggerEnter(Collider& other) override {
            ++enters;
            // Kept for the check below that a callback sees the fixed physics step as its delta.
            seenDelta = GetWorld().GetTime().DeltaTime();
            Object& anchor = GetWorld().CreateObject("anchor");
            anchor.GetTransform().SetPosition(other.GetTransform().Position());
            auto& anchorBody = anchor.AddComponent<RigidBody>(RigidBodyDef{.isKinematic = true});
            // The joint refers to the anchor's body by pointer; the world owns the anchor object,
            // so it outlives this callback.
            GetObject().AddComponent<HingeJoint>(HingeJointDef{.connectedBody = &anchorBody});
            // Disabling the collider while its own event is being delivered must not cost the box
            // its event; the box's count is checked below.
            GetComponent<SphereCollider>()->SetEnabled(false);
        }
    };
    PhysicsTestWorld t;
    Object& box = t.CreateBox("box", {0, 5, 0}, kZone);
    Object& strand = t.CreateBall("strand", {0, 0, 0}, kWeightless);
    auto& sticky = strand.AddComponent<Sticky>();
    // The box's lower face is at y 3, so at 10 units a second the strand arrives well within the
    // second simulated here.
    strand.GetComponent<RigidBody>()->SetVelocity({0, 10, 0});
    t.Seconds(1.0f);
    EXPECT_EQ(sticky.enters, 1);
    EXPECT_FLOAT_EQ(sticky.seenDelta, Time::kStep);
    EXPECT_EQ(PhysicsTestWorld::Hits(box), 1);
    // One enter gives one joint, so this shows that a joint added inside a callback is registered,
    // and not twice.
    EXPECT_EQ(t.physics.JointCount(), 1u);
}

TEST(PhysicsTrigger, EventsComeAfterTheStepsBodiesAreWrittenBack) {
    // Where a body stands when its event arrives: already where this step moved it, so a pickup
    // or a strand that sticks reads the pose of the overlap, not the step before it.
    struct Probe : Component {
        int enters = 0;
        Vec3 seenAt{};
        void OnTriggerEnter(Collider&) override {
            ++enters;
            seenAt = GetTransform().Position();
        }
    };
    PhysicsTestWorld t;
    t.CreateBox("zone", {0, 0, 5}, kZone);
    Object& ball = t.CreateBall("ball", {0, 0, 0}, kWeightless, {.radius = 0.5f});
    auto& probe = ball.AddComponent<Probe>();
    ball.GetComponent<RigidBody>()->SetVelocity({0, 0, 3});
    // Stops at the step that raised the event: another step would move the ball on and spoil the
    // comparison of poses. The limit of 100 steps, 6 units of travel, ends the loop if no event
    // comes.
    for (int i = 0; i < 100 && probe.enters == 0; ++i)
        t.Steps();
    ASSERT_EQ(probe.enters, 1);
    // Exact equality is right here, since both values are read from the same transform with no
    // step between them.
    EXPECT_EQ(probe.seenAt.z, ball.GetTransform().Position().z) << "the event came before the write-back";
    // With radius 0.5 the ball touches at z 2.5; at 0.06 a step that is about step 42, near z
    // 2.52.
    EXPECT_GT(probe.seenAt.z, 2.4f) << "the ball reaches the zone's near face at z 3";
}

} // namespace
