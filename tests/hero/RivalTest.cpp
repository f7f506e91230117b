/*
 * Checks a rival that steers itself: an AISpider that drives an ordinary Spider body on the same
 * object. While it plays, its clock throws a probe along the aim direction, and the probe either
 * meets a catch box of the rival's kind or gives up after two seconds. The rival's two report
 * methods then draw a random number and swing, look again or jump, and a swing makes the body
 * throw a strand. The tests take this chain apart and start at different links, mostly by counting
 * trace events, with seeds and timers set beforehand so that the outcome is fixed.
 */
#include "HeroPlayWorld.hpp"

#include "hero/AISpider.hpp"
#include "hero/LookForSwing.hpp"

#include <gtest/gtest.h>

#include <set>

using namespace game;
using namespace game::test;

namespace {

/// A world seed whose first integer draw from lo to hi gives `value`.
uint64_t SeedFor(int lo, int hi, int value) {
    // The search has no upper end, so value must be one that the range can yield; otherwise this
    // never returns. Only the first draw is fixed, so the code under test must make the draw in
    // question before any other.
    for (uint64_t seed = 1;; ++seed) {
        sr::Random random(seed);
        if (random.Range(lo, hi) == value) return seed;
    }
}

// The play world with makers for rivals and probes. No test here makes a player's hero, so a
// change in the HUD or the time scale could only come from the rival.
struct RivalWorld : HeroPlayWorld {
    /// The probe: light, no gravity, a small trigger sphere.
    static sr::ObjectTemplate ProbeTemplate() {
        return {"Probe", [](sr::Object& o) {
                    o.AddComponent<sr::RigidBody>(sr::RigidBodyDef{.mass = 0.2f, .useGravity = false});
                    o.AddComponent<sr::SphereCollider>(
                        sr::SphereColliderDef{.radius = 0.3f, .isTrigger = true});
                    o.AddComponent<LookForSwing>();
                }};
    }

    /// A rival like the game's: the bare hero's body with an AISpider on the same object (so the
    /// body knows at its creation that it is no player's), aiming 25 degrees ahead of straight up.
    AISpider& MakeRival(sr::Vec3 at = {26, 20, 0}) {
        const sr::ObjectTemplate tpl{"Rival", [](sr::Object& o) {
                                         sr::World& w = o.GetWorld();
                                         auto& body = o.AddComponent<Spider>();
                                         body.rigid = &o.AddComponent<sr::RigidBody>(sr::RigidBodyDef{
                                             .useGravity = false, .lockRotation = {true, true, true}});
                                         body.capsule = &o.AddComponent<sr::CapsuleCollider>();
                                         body.armR = &w.CreateObject("ArmR", &o).GetTransform();
                                         body.armL = &w.CreateObject("ArmL", &o).GetTransform();
                                         // The rival throws Web1 strands, which stick to Elevator1
                                         // boxes, where the player's Web strands are made for
                                         // Elevator.
                                         body.webTemplate = StrandTemplate<Web1>();
                                         auto& rival = o.AddComponent<AISpider>();
                                         rival.spider = &body;
                                         rival.lookForSwingP = ProbeTemplate();
                                         sr::Object& to = w.CreateObject("AimTo", &o);
                                         // The direction is a unit vector 25 degrees off vertical:
                                         // cos 25° = 0.9063 up and sin 25° = 0.4226 forward.
                                         // AimFrom stays at the rival's origin, so the line
                                         // between the two points is exactly this.
                                         to.GetTransform().SetLocalPosition({0, 0.9063f, 0.4226f});
                                         rival.lookForSwingAngleStartT =
                                             &w.CreateObject("AimFrom", &o).GetTransform();
                                         rival.lookForSwingAngleT = &to.GetTransform();
                                     }};
        return *world.Instantiate(tpl, at, sr::Quat::Identity()).GetComponent<AISpider>();
    }

    // Places a probe without a throw by the rival. With a null rival the probe's aISpider is left
    // unset.
    LookForSwing& MakeProbe(AISpider* rival, sr::Vec3 at = {26, 20, 0}) {
        auto& probe =
            *world.Instantiate(ProbeTemplate(), at, sr::Quat::Identity()).GetComponent<LookForSwing>();
        if (rival) probe.aISpider = rival;
        return probe;
    }

    size_t Count(const char* event) const { return sr::Trace::EventsNamed(event).size(); }
};

} // namespace

// The waits of 1.98 s and 2.02 s in all enclose the two second limit. The miss is reported once
// and the probe is gone with it.
TEST(RivalProbe, NothingInReachIsAMissJustAfterTwoSeconds) {
    RivalWorld t;
    AISpider& rival = t.MakeRival();
    sr::Ref<LookForSwing> probe = &t.MakeProbe(&rival);
    t.Seconds(1.98f);
    EXPECT_EQ(t.Count("probe missed"), 0u);
    EXPECT_TRUE(probe);
    t.Seconds(0.04f);
    EXPECT_EQ(t.Count("probe missed"), 1u);
    EXPECT_FALSE(probe);
}

TEST(RivalProbe, ACatchBoxAheadIsFoundAndTheProbeGoes) {
    RivalWorld t;
    AISpider& rival = t.MakeRival();
    // This box spans y 30 to 50 and z 3 to 13. A probe from y 20 going 25 degrees forward has
    // risen 10 at z 4.7, so it enters through the underside.
    t.MakeCatchBox<Elevator1>({26, 40, 8}, {4, 20, 10});
    // A catch box of the player's kind is not the rival's.
    t.MakeCatchBox<Elevator>({26, 28, 4}, {4, 2, 10});
    rival.playing = true;
    rival.timer = 0.99f; // the next frame throws
    t.Seconds(1.0f);
    EXPECT_EQ(t.Count("probe thrown"), 1u);
    EXPECT_EQ(t.Count("probe found"), 1u);
    EXPECT_EQ(t.Count("probe missed"), 0u);
    // After a hit for a living rival the probe is removed at once, without waiting for its two
    // seconds.
    EXPECT_TRUE(t.world.FindAll<LookForSwing>().empty());
}

// A probe can outlive the rival that threw it. It must then neither report nor fail, whether it
// hits a box or runs out of time.
TEST(RivalProbe, AProbeWhoseRivalIsGoneReportsNothing) {
    for (bool inBox : {false, true}) {
        SCOPED_TRACE(inBox);
        RivalWorld t;
        AISpider& rival = t.MakeRival();
        // Fifty units behind the spot where the box will stand, so nothing can be hit before the
        // rival is gone.
        sr::Ref<LookForSwing> probe = &t.MakeProbe(&rival, {26, 20, -50});
        t.world.Destroy(rival.GetObject());
        // Lets the destruction be carried out before the probe meets anything.
        t.Steps(1);
        if (inBox) {
            t.MakeCatchBox<Elevator1>({26, 20, 0}, {4, 4, 4});
            probe->GetTransform().SetPosition({26, 20, 0});
        }
        // With the earlier step this is 1.87 s, still inside the probe's two seconds; the next
        // wait takes it to 2.07 s.
        t.Seconds(1.85f);
        // On a hit it stays until its time is up.
        EXPECT_TRUE(probe);
        t.Seconds(0.2f);
        EXPECT_FALSE(probe);
        EXPECT_EQ(t.Count("probe found") + t.Count("probe missed"), 0u);
    }
}

// Calls the report methods directly, without a probe or a step, so that only the draw and the jump
// clock decide what happens.
TEST(RivalReports, TheDrawsDecideSwingLookOrJump) {
    enum Outcome { Swing, Look, Jump, Nothing };
    struct Case {
        bool found;
        int draw;
        float activeFor; // jumpEnableTimer
        Outcome outcome;
    };
    // After a find, draws 0 to 3 swing and 4 or 5 look again. After a miss, 0 to 2 look again and
    // 3 jumps, but only once the jump clock is past 4: at 4.5 it jumps, at exactly 4.0 nothing
    // happens.
    const Case cases[] = {
        {true, 0, 0, Swing}, {true, 3, 0, Swing}, {true, 4, 0, Look},     {true, 5, 0, Look},
        {false, 0, 0, Look}, {false, 2, 0, Look}, {false, 3, 4.5f, Jump}, {false, 3, 4.0f, Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.found) + " draw " + std::to_string(c.draw));
        RivalWorld t;
        AISpider& rival = t.MakeRival();
        rival.jumpEnableTimer = c.activeFor;
        // A value that stands out: a swing resets the timer to kAfterLook, while every other
        // outcome must leave 0.3 as it was.
        rival.timer = 0.3f;
        // The bounds must match those the report method draws with, 6 after a find and 4 after a
        // miss, or the seed would not give the wanted draw.
        t.world.GetRandom().Seed(SeedFor(0, c.found ? 6 : 4, c.draw));
        if (c.found)
            rival.BuildingFinded();
        else
            rival.BuildingNotFinded();
        EXPECT_EQ(t.Count("rival swing"), c.outcome == Swing ? 1u : 0u);
        EXPECT_EQ(t.Count("probe thrown"), c.outcome == Look ? 1u : 0u);
        EXPECT_EQ(rival.spider->isJumped, c.outcome == Jump);
        if (c.outcome == Swing) {
            const int power = sr::Trace::EventsNamed("rival swing")[0]["power"];
            EXPECT_GE(power, 4);
            EXPECT_LE(power, 7);
            EXPECT_EQ(rival.spider->power, static_cast<float>(power));
            EXPECT_FLOAT_EQ(rival.timer, AISpider::kAfterLook);
        } else {
            EXPECT_FLOAT_EQ(rival.timer, 0.3f);
        }
    }
}

TEST(RivalReports, EverySwingPowerComesUp) {
    RivalWorld t;
    AISpider& rival = t.MakeRival();
    std::set<int> powers;
    for (int i = 0; i < 200; ++i) {
        // A new seed for every report keeps the run repeatable while the draws vary. Reports that
        // draw a new look leave no swing event and add nothing to the set.
        t.world.GetRandom().Seed(1000 + static_cast<uint64_t>(i));
        rival.BuildingFinded();
    }
    for (const auto& e : sr::Trace::EventsNamed("rival swing"))
        powers.insert(e["power"].get<int>());
    // Comparing whole sets checks both sides: no power is missing and none lies outside 4 to 7.
    EXPECT_EQ(powers, (std::set<int>{4, 5, 6, 7}));
}

// Two separate worlds, one with the rival at height 20 and one at height 2, on either side of the
// limit of 3 that switches from probing to jumping.
TEST(RivalSteering, ProbesEveryOneAndAHalfSecondsAndBelowThreeOnlyJumps) {
    {
        RivalWorld t;
        AISpider& rival = t.MakeRival({26, 20, 0});
        rival.playing = true;
        t.Seconds(0.98f);
        EXPECT_EQ(t.Count("probe thrown"), 0u);
        t.Seconds(0.04f);
        EXPECT_EQ(t.Count("probe thrown"), 1u);
        t.Seconds(1.6f);
        EXPECT_GE(t.Count("probe thrown"), 2u);
        EXPECT_EQ(t.Count("rival jump"), 0u);
    }
    {
        RivalWorld t;
        AISpider& rival = t.MakeRival({26, 2, 0});
        // A kinematic body ignores the jump's impulse, which would otherwise carry it above 3 and
        // start the probing.
        rival.spider->rigid->SetKinematic(true); // stays low
        rival.playing = true;
        t.Seconds(5.5f);
        EXPECT_EQ(t.Count("probe thrown"), 0u);
        EXPECT_EQ(t.Count("rival jump"), 1u); // the air jump is used up after the first
        EXPECT_TRUE(rival.spider->isJumped);
        // Below the limit the probe clock does not run at all.
        EXPECT_FLOAT_EQ(rival.timer, 0);
        // The clock may pass its end by part of a step of 0.02 s, hence the tolerance.
        EXPECT_NEAR(rival.jumpEnableTimer, AISpider::kJumpClockEnd, 0.03f); // counted up to 5, no further
    }
}

TEST(RivalBody, IsNoneOfThePlayersAndItsFallEndsNoRun) {
    RivalWorld t;
    AISpider& rival = t.MakeRival();
    Spider& body = *rival.spider;
    EXPECT_FALSE(body.Watched());
    EXPECT_FALSE(t.hud->spider);
    // Set first, because isStart turning false is what shows that the fall was handled. The same
    // fall by a player's hero would freeze time and show the panel.
    body.isStart = true;
    body.TrigAnim(Triggerer::kFallZone, t.MakeMarker(Triggerer::kFallZone));
    EXPECT_FALSE(body.isStart);
    EXPECT_EQ(t.world.GetTime().timeScale, 1.0f);
    EXPECT_FALSE(t.hud->levelFail->ActiveSelf());
}

TEST(RivalBody, ItsOwnStrandSticksToTheRivalsCatchBoxAndItHangsAndLetsGo) {
    RivalWorld t;
    Spider& body = *t.MakeRival({26, 20, 0}).spider;
    // Covers y 30 to 34, directly under the rival's box, which covers y 34 to 46. The strand
    // therefore meets the wrong kind first.
    t.MakeCatchBox<Elevator>({26, 32, 6}, {4, 4, 12}); // the player's kind: passed through
    t.MakeCatchBox<Elevator1>({26, 40, 8}, {4, 12, 16});
    body.isStart = true;
    body.power = 6;
    body.CreateWeb();
    // Kept separately, because LeaveWeb clears currentWeb while the strand itself lives on.
    sr::Ref<sr::Object> strand = body.currentWeb;
    ASSERT_TRUE(strand && strand->GetComponent<Web1>());
    // Waits at most 50 steps, one second, so a strand that never sticks fails the assertion
    // instead of looping forever.
    for (int i = 0; i < 50 && !body.hinge; ++i)
        t.Steps(1);
    ASSERT_TRUE(body.hinge);
    // A tip above 34 proves that the strand went through the player's box and stuck in the
    // rival's.
    EXPECT_GT(sr::Trace::EventsNamed("strand stuck").at(0)["tip"][1].get<float>(), 34.0f);
    const float x = strand->GetTransform().Position().x;
    body.LeaveWeb();
    EXPECT_FALSE(body.currentWeb);
    // Letting go shifts the strand sideways at once, toward negative x, without a step in between.
    EXPECT_NEAR(strand->GetTransform().Position().x, x - WebStrand::kAsideDistance, 1e-4);
    t.Seconds(2.0f);
    EXPECT_FALSE(strand); // a rival's strand lives 2 seconds
}
