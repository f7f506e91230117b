// The air jump, the air trick and the kick: their impulses, their lockouts and when they come back.

#include "HeroPlayWorld.hpp"

namespace game::test {
namespace {

// One row for each skill. Pointers to members let a single test body press either skill and read
// its own used up flag.
struct SkillCase {
    const char* name;
    void (Spider::*skill)();
    sr::Vec3 impulse; // not scaled by dt
    float swingLock;  // seconds until a swing is allowed again
    bool Spider::*usedUp;
    friend void PrintTo(const SkillCase& c, std::ostream* os) { *os << c.name; }
};

class AirSkill : public testing::TestWithParam<SkillCase> {};

// A skill replaces the hero's motion, works once, and blocks swings for a while. The block ends by
// itself, but the skill returns only when it is enabled again.
TEST_P(AirSkill, StopsTheHeroGivesItsImpulseOnceAndComesBackWhenEnabled) {
    const SkillCase& c = GetParam();
    HeroTestWorld t;
    Spider& hero = t.MakeHero();
    // Falling and moving forward beforehand, so that a velocity equal to the bare impulse proves
    // he was stopped first. On a 1 kg body without gravity the impulse and the velocity are the
    // same numbers.
    hero.rigid->SetVelocity({0, -5, 9});
    (hero.*c.skill)();
    EXPECT_TRUE(hero.*c.usedUp);
    EXPECT_FALSE(hero.canSwing);
    t.Steps(1);
    EXPECT_EQ(hero.rigid->Velocity(), c.impulse);
    // Used up: a second press does nothing.
    (hero.*c.skill)();
    t.Steps(1);
    EXPECT_EQ(hero.rigid->Velocity(), c.impulse);
    t.Seconds(c.swingLock + 0.02f);
    EXPECT_TRUE(hero.canSwing);
    // Both are enabled because the row may be about either one.
    hero.EnableJump();
    hero.EnableTricster();
    EXPECT_FALSE(hero.*c.usedUp);
}

INSTANTIATE_TEST_SUITE_P(
    Skills, AirSkill,
    testing::Values(SkillCase{"jump", &Spider::Jump, {0, 300, 350}, 0.5f, &Spider::isJumped},
                    SkillCase{"trick", &Spider::Tricster, {0, 50, 500}, 0.05f, &Spider::isTricster}),
    [](const auto& p) { return std::string(p.param.name); });

// Jumping from a strand combines two pushes in the same step: the jump's own and the launch of the
// first release.
TEST(AirSkill, AJumpWhileHangingLetsGoFirstAndTheFirstReleaseAddsItsLaunch) {
    HeroTestWorld t;
    Spider& hero = t.MakeHero();
    hero.isStart = true;
    // The launch grows with power, so it has to be set for the numbers below to hold.
    hero.power = 6;
    hero.CreateWeb();
    auto& own = hero.GetObject().AddComponent<sr::HingeJoint>();
    own.SetEnabled(false); // the joint's own pull is not what this test weighs
    hero.hinge = &own;
    // Throwing a strand has used up the jump, so without this the press would do nothing.
    hero.EnableJump();
    hero.Jump();
    EXPECT_FALSE(hero.currentWeb);
    EXPECT_TRUE(hero.isJumped);
    t.Steps(1);
    // (0, 300, 350) plus the first release's (0, 400, 1600) x 6 x 0.02 on a 1 kg hero.
    EXPECT_NEAR(hero.rigid->Velocity().y, 300 + 48, 1e-3);
    EXPECT_NEAR(hero.rigid->Velocity().z, 350 + 192, 1e-3);
}

// Unlike the jump and the trick, the kick changes the velocity directly, so the result can be read
// without a step: -4 becomes -3 and 12 becomes 9.
TEST(Kick, KeepsThreeQuartersOfTheVelocityOnceUntilHalfASecondHasPassed) {
    HeroTestWorld t;
    Spider& hero = t.MakeHero();
    hero.rigid->SetVelocity({0, -4, 12});
    hero.Fight();
    EXPECT_TRUE(hero.fighting);
    EXPECT_EQ(hero.rigid->Velocity(), (sr::Vec3{0, -3, 9}));
    // A second kick during the first must not slow him again; that would give -2.25 and 6.75.
    hero.Fight();
    EXPECT_EQ(hero.rigid->Velocity(), (sr::Vec3{0, -3, 9}));
    // The kick still runs at 0.48 s and is over at 0.52 s.
    t.Seconds(0.48f);
    EXPECT_TRUE(hero.fighting);
    t.Seconds(0.04f);
    EXPECT_FALSE(hero.fighting);
}

// The jump and the trick, used up by a thrown strand, come back at these moments.
struct ReturnCase {
    const char* name;
    // A plain function pointer, so the rows can use only lambdas that capture nothing; world and
    // hero are passed in.
    void (*event)(HeroPlayWorld&, Spider&);
    float notBefore; // seconds after the event during which both stay used up
    friend void PrintTo(const ReturnCase& c, std::ostream* os) { *os << c.name; }
};

class SkillsReturn : public testing::TestWithParam<ReturnCase> {};

// Starts with both skills used up, lets the row's event happen, and checks that they stay away for
// the stated time and then return. With a time of 0 they must be back at once, without a step.
TEST_P(SkillsReturn, AfterTheirMoment) {
    const ReturnCase& c = GetParam();
    HeroPlayWorld t;
    Spider& hero = t.MakePlayingHero();
    // The coil is there for the rescue row, where the hero would otherwise fail.
    t.hud->ChangeInventory(0, 1);
    hero.CreateWeb();
    ASSERT_TRUE(hero.isJumped && hero.isTricster);
    c.event(t, hero);
    if (c.notBefore > 0) {
        // For 0.2 this waits 0.16 s and then 0.06 s more, so the return must fall between the two
        // checks.
        t.Seconds(c.notBefore - 0.04f);
        EXPECT_TRUE(hero.isJumped);
        EXPECT_TRUE(hero.isTricster);
        t.Seconds(0.06f);
    }
    EXPECT_FALSE(hero.isJumped);
    EXPECT_FALSE(hero.isTricster);
}

// Makes the hero count as hanging without a strand having caught anything. The joint is disabled
// so that it exerts no pull of its own.
void Hold(Spider& hero) {
    auto& own = hero.GetObject().AddComponent<sr::HingeJoint>();
    own.SetEnabled(false);
    hero.hinge = &own;
}

INSTANTIATE_TEST_SUITE_P(Moments, SkillsReturn,
                         testing::Values(ReturnCase{"hanging_on",
                                                    [](HeroPlayWorld& w, Spider& hero) {
                                                        // With shootTop set, the next step gives him his
                                                        // hinge, so he hangs without a catch box in the
                                                        // world.
                                                        hero.shootTop = true;
                                                        w.Steps(1);
                                                        // Inside a lambda a failed assertion leaves only the
                                                        // lambda, so the test goes on and its later checks
                                                        // still run.
                                                        ASSERT_TRUE(hero.hinge);
                                                    },
                                                    0.2f},
                                         ReturnCase{"letting_go",
                                                    [](HeroPlayWorld&, Spider& hero) {
                                                        // LeaveWeb is tested as a release from hanging, so
                                                        // the hinge has to be there first.
                                                        Hold(hero);
                                                        hero.LeaveWeb();
                                                    },
                                                    0},
                                         ReturnCase{"end_of_flight",
                                                    [](HeroPlayWorld&, Spider& hero) { hero.Flying(0.5f); },
                                                    0.5f},
                                         ReturnCase{"coil_rescue",
                                                    [](HeroPlayWorld& w, Spider& hero) {
                                                        // The zone spends the coil given above, and the
                                                        // rescue returns both skills within the same call.
                                                        hero.TrigAnim(Triggerer::kFallZone,
                                                                      w.MakeMarker(Triggerer::kFallZone));
                                                    },
                                                    0}),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
} // namespace game::test
