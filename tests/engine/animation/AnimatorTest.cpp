/*
 * Plays small controllers on a hero with a body and two arms, then checks state names, poses and
 * recorded calls. Most tests step the animator directly with Advance, so each check follows a
 * known time step; the looping test goes through World::Frame and the system instead, which brings
 * in the time scale. A test sets a trigger first and advances after, since a state changes only as
 * time is advanced. Clip events end in a component that notes each call, and the last test leaves
 * that component out to see the fault logged.
 */
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimationEvents.hpp"
#include "engine/animation/AnimationSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace sr;

namespace {

/// Stands in for a game component whose operations clips call.
struct Receiver : Component {
    // Holds the calls in the order they came, with the argument joined to the name, as in "Hit3".
    // One comparison thus covers order, count and arguments.
    std::vector<std::string> calls;
    void StartForce() { calls.push_back("StartForce"); }
    void StartSwing() { calls.push_back("StartSwing"); }
    void Hit(int n) { calls.push_back("Hit" + std::to_string(n)); }
};

// The members are built in the order they are declared, so the world must come first and each
// parent before its children. Track paths such as "Body/ArmL" start below the hero, which carries
// both the animator and the receiver.
struct AnimWorld {
    World world;
    AnimationSystem& system = world.AddSystem(std::make_unique<AnimationSystem>());
    Object& hero = world.CreateObject("hero");
    Object& body = world.CreateObject("Body", &hero);
    Object& armL = world.CreateObject("ArmL", &body);
    Object& armR = world.CreateObject("ArmR", &body);
    Receiver& receiver = hero.AddComponent<Receiver>();

    // Only for controllers without faults: a problem found by Create fails the test here, before a
    // pose is looked at. A test of faulty data has to build its animator itself.
    Animator& Animate(AnimatorControllerDef def) {
        auto controller = AnimatorController::Create(std::move(def));
        EXPECT_TRUE(controller->Problems().empty());
        return hero.AddComponent<Animator>(controller);
    }
};

// With a single key at time 0 the track has the same value at every moment, so the expected poses
// do not depend on how far the clip has run.
TrackDef Hold(std::string path, TrackProperty property, Vec3 value) {
    return {.path = std::move(path), .property = property, .keys = {{0, value}}};
}

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Animator, TriggerWaitsUntilAStateListensAndIsUsedOnce) {
    AnimWorld t;
    Animator& a = t.Animate({
        .clips = {{.name = "throw", .length = 0.5f}},
        .layers = {{
            .name = "base",
            .states = {{.name = "Idle"}, {.name = "Aim", .clip = "throw", .hold = true}, {.name = "Throw"}},
            .transitions = {{.from = "Idle", .to = "Aim", .trigger = "aim"},
                            {.from = "Aim", .to = "Throw", .trigger = "go"}},
        }},
    });
    a.SetTrigger("go"); // nothing listens in Idle
    for (int i = 0; i < 5; ++i)
        a.Advance(0.1f);
    EXPECT_EQ(a.CurrentStateName(), "Idle");
    EXPECT_TRUE(a.IsTriggerSet("go"));

    // Both triggers are now set, yet the next Advance goes only as far as Aim: a layer takes one
    // transition per step, and "go" has to wait for the following one.
    a.SetTrigger("aim");
    a.Advance(0.1f);
    EXPECT_EQ(a.CurrentStateName(), "Aim");
    a.Advance(0.1f); // the waiting trigger fires as soon as Aim listens
    EXPECT_EQ(a.CurrentStateName(), "Throw");
    EXPECT_FALSE(a.IsTriggerSet("go"));
    EXPECT_FALSE(a.IsTriggerSet("aim"));

    a.SetTrigger("aim");
    a.ResetTrigger("aim");
    a.Advance(0.1f);
    EXPECT_EQ(a.CurrentStateName(), "Throw");
}

TEST(Animator, OneTriggerReachesEveryLayerListeningInThatFrame) {
    AnimWorld t;
    // The transitions name no source state, so they are open from whichever state the layer is in.
    // All three layers therefore listen for the same trigger at the same time.
    auto layer = [](std::string name) {
        return LayerDef{
            .name = std::move(name),
            .states = {{.name = "Empty"}, {.name = "Pose", .clip = "pose", .hold = true}},
            .transitions = {{.to = "Pose", .trigger = "fly"}, {.to = "Empty", .trigger = "down"}}};
    };
    Animator& a =
        t.Animate({.clips = {{.name = "pose"}}, .layers = {layer("base"), layer("fly"), layer("kick")}});
    a.SetTrigger("fly");
    a.Advance(0.1f);
    // If the first layer used the trigger up by itself, the other two would stay in Pose. It may
    // be cleared only after every layer has had its look, and must then be gone.
    a.SetTrigger("down");
    a.Advance(0.1f);
    for (int l = 0; l < 3; ++l)
        EXPECT_EQ(a.CurrentStateName(l), "Empty") << "layer " << l;
    EXPECT_FALSE(a.IsTriggerSet("down"));
}

// The designer's "Start" clip: StartForce and StartSwing once each, in order, whatever the frame
// lengths, then back to the default state.
TEST(Animator, EventsFireOnceInOrderWhateverTheFrameLength) {
    // The steps run from many small ones to one that jumps the whole 0.9 s clip. At 0.45 s the
    // second step ends on the clip's end, and at 5 s a single Advance has to deliver all five
    // events.
    for (float dt : {1.0f / 60, 0.1f, 0.45f, 5.0f}) {
        SCOPED_TRACE(dt);
        AnimWorld t;
        // The events are listed out of order on purpose: they must fire by time, and the two at
        // 0.3 s in the order listed. Those at 0 and 0.9 s sit on the clip's very edges, where an
        // event is easily skipped or fired twice.
        Animator& a = t.Animate({
            .clips = {{.name = "start",
                       .length = 0.9f,
                       .events = {CallEvent(0.6f, "StartSwing", &Receiver::StartSwing),
                                  CallEvent(0.0f, "Hit", &Receiver::Hit, 0),
                                  CallEvent(0.3f, "StartForce", &Receiver::StartForce),
                                  CallEvent(0.3f, "Hit", &Receiver::Hit, 3),
                                  CallEvent(0.9f, "Hit", &Receiver::Hit, 9)}}},
            .layers = {{.name = "base",
                        .states = {{.name = "Idle"}, {.name = "Start", .clip = "start"}},
                        .transitions = {{.to = "Start", .trigger = "Start"}}}},
        });
        a.SetTrigger("Start");
        // The loop stops at the fifth call; its limit of 200 steps covers 3.3 s even at 1/60 s,
        // well past the clip's end.
        for (int i = 0; i < 200 && t.receiver.calls.size() < 5; ++i)
            a.Advance(dt);
        EXPECT_EQ(t.receiver.calls,
                  (std::vector<std::string>{"Hit0", "StartForce", "Hit3", "StartSwing", "Hit9"}));
        // The clip neither loops nor holds, so the step that fires its last event also brings back
        // the first state listed.
        EXPECT_EQ(a.CurrentStateName(), "Idle");
        for (int i = 0; i < 20; ++i)
            a.Advance(dt);
        EXPECT_EQ(t.receiver.calls.size(), 5u);
    }
}

TEST(Animator, LoopingClipFiresItsEventsOnEveryPassThroughTheSystem) {
    AnimWorld t;
    Animator& a = t.Animate({
        .clips = {{.name = "run",
                   .length = 0.1f,
                   .loop = true,
                   .events = {CallEvent(0.05f, "Hit", &Receiver::Hit, 1)}}},
        .layers = {{.name = "base", .states = {{.name = "Run", .clip = "run"}}}},
    });
    t.world.Frame(0.27); // two whole passes and most of a third
    // The event time comes up at 0.05, 0.15 and 0.25 s, all within 0.27 s. The normalized time
    // keeps counting whole passes, so it reads 2.7 and not 0.7.
    EXPECT_EQ(t.receiver.calls.size(), 3u);
    EXPECT_NEAR(a.NormalizedTime(), 2.7f, 1e-4f);

    t.world.SetTimeScale(0); // stopped time stops clips
    t.world.Frame(0.2);
    EXPECT_EQ(t.receiver.calls.size(), 3u);
    t.world.SetTimeScale(0.5f);
    t.world.Frame(0.2); // 0.1 s of scaled time
    // The clip's time goes from 0.27 to 0.37 s and passes the event once more, at 0.35 s.
    EXPECT_EQ(t.receiver.calls.size(), 4u);
}

TEST(Animator, LayersBlendOverTheBasePoseByTheirWeights) {
    AnimWorld t;
    // Set before the animator is added, so that the arm already stands where the "raise" clip
    // begins.
    t.armL.GetTransform().SetLocalPosition({0, 1, 0});
    Animator& a = t.Animate({
        .clips = {{.name = "raise",
                   .length = 1,
                   .tracks = {{.path = "Body/ArmL",
                               .property = TrackProperty::Position,
                               .keys = {{0, {0, 1, 0}}, {1, {0, 5, 0}}}}}},
                  {.name = "swing",
                   .tracks = {Hold("Body/ArmL", TrackProperty::Position, {4, 0, 0}),
                              Hold("Body/ArmL", TrackProperty::Rotation, {0, 90, 0})}}},
        .layers = {{.name = "base", .states = {{.name = "Raise", .clip = "raise", .hold = true}}},
                   {.name = "swing",
                    .weight = 0.5f,
                    .states = {{.name = "Empty"}, {.name = "Swing", .clip = "swing", .hold = true}},
                    .transitions = {{.to = "Swing", .trigger = "S10"},
                                    {.to = "Empty", .trigger = "S1Exit"}}}},
    });
    t.armR.GetTransform().SetLocalPosition({7, 7, 7}); // no clip drives ArmR: the animator leaves it alone

    // A quarter of the way from y = 1 to y = 5 is y = 2.
    a.Advance(0.25f); // linear between keys
    ExpectNear(t.armL.GetTransform().LocalPosition(), {0, 2, 0});

    a.SetTrigger("S10");
    // The base clip is at 0.5 s, so y = 3. Half of that pose and half of the swing give (2, 1.5,
    // 0). No base track turns the arm, so 90 degrees at half weight become 45 from its resting
    // rotation.
    a.Advance(0.25f); // base (0, 3, 0), swing (4, 0, 0) at half weight
    ExpectNear(t.armL.GetTransform().LocalPosition(), {2, 1.5f, 0});
    EXPECT_NEAR(AngleBetween(t.armL.GetTransform().LocalRotation(), Quat::Euler(0, 45, 0)), 0, 0.01f);

    a.SetLayerWeight(1, 1);
    a.Advance(0.25f);
    ExpectNear(t.armL.GetTransform().LocalPosition(), {4, 0, 0});
    // At weight 0 the swing is still playing but no longer shows. The base clip has reached 1 s,
    // hence y = 5.
    a.SetLayerWeight(1, 0);
    a.Advance(0.25f);
    ExpectNear(t.armL.GetTransform().LocalPosition(), {0, 5, 0});
    EXPECT_NEAR(AngleBetween(t.armL.GetTransform().LocalRotation(), Quat::Identity()), 0, 0.01f)
        << "a channel no layer drives returns to its base value";

    // Full weight on a state without a clip must not pull the arm anywhere: Empty lets the base
    // pose through, which holds its last key at y = 5.
    a.SetLayerWeight(1, 1);
    a.SetTrigger("S1Exit");
    a.Advance(0.1f);
    ExpectNear(t.armL.GetTransform().LocalPosition(), {0, 5, 0});
    ExpectNear(t.armR.GetTransform().LocalPosition(), {7, 7, 7});
}

TEST(Animator, CrossfadeBlendsFromTheShownPose) {
    AnimWorld t;
    Animator& a = t.Animate({
        .clips = {{.name = "up", .tracks = {Hold("Body", TrackProperty::Scale, {2, 2, 2})}},
                  {.name = "down", .tracks = {Hold("Body", TrackProperty::Scale, {1, 0, 1})}}},
        .layers = {{.name = "base",
                    .states = {{.name = "Up", .clip = "up", .hold = true},
                               {.name = "Down", .clip = "down", .hold = true}},
                    .transitions = {{.from = "Up", .to = "Down", .trigger = "down", .fade = 0.2f}}}},
    });
    // Puts the Up pose on the body first, so that the fade has a shown pose to start from.
    a.Advance(0.1f);
    a.SetTrigger("down");
    // This step takes the transition and also counts towards its fade: 0.1 of 0.2 s is half way,
    // so (2, 2, 2) and (1, 0, 1) meet at (1.5, 1, 1.5). The target's name is reported from the
    // start of the fade.
    a.Advance(0.1f);
    EXPECT_TRUE(a.IsInTransition());
    EXPECT_EQ(a.CurrentStateName(), "Down");
    ExpectNear(t.body.GetTransform().LocalScale(), {1.5f, 1, 1.5f});
    a.Advance(0.1f);
    EXPECT_FALSE(a.IsInTransition());
    ExpectNear(t.body.GetTransform().LocalScale(), {1, 0, 1});
}

TEST(Animator, FaultyDataAndCallsAreLoggedNotFollowed) {
    // The log is shared by all tests, so old lines could satisfy the checks below.
    Log::Clear();
    auto controller = AnimatorController::Create({
        .clips = {{.name = "c", .events = {CallEvent(0.5f, "Hit", &Receiver::Hit, 1)}}},
        .layers = {{.name = "base",
                    .states = {{.name = "A", .clip = "c", .hold = true}, {.name = "B", .clip = "missing"}},
                    .transitions = {{.to = "Nowhere", .trigger = "go"}, {.to = "B", .trigger = "b"}}}},
    });
    EXPECT_EQ(controller->Problems().size(), 2u); // unknown clip, unknown target state
    World world;
    Object& o = world.CreateObject("lonely"); // no Receiver on it
    Animator& a = o.AddComponent<Animator>(controller);
    a.SetTrigger("nope");
    // "go" is known as a trigger although its transition leads to a missing state, so the
    // complaint is about its kind and not about an unknown name.
    a.SetBool("go", true); // a trigger, not a bool
    a.SetLayerWeight(3, 1);
    // One step of 1 s carries the clip past its event at 0.5 s, which then looks for a receiver in
    // vain.
    a.Advance(1);
    EXPECT_TRUE(Log::Contains("Animator on 'lonely': SetTrigger: no parameter 'nope'"));
    EXPECT_TRUE(Log::Contains("Animator on 'lonely': SetBool: 'go' is not a bool"));
    EXPECT_TRUE(Log::Contains("Animator on 'lonely': SetLayerWeight: no layer 3"));
    EXPECT_TRUE(Log::Contains("animation event 'Hit' on 'lonely' has no receiver"));
}

} // namespace
