// The air jump, the air trick and the kick: their impulses, their lockouts and when they come back.

#include "HeroTestWorld.hpp"

namespace game::test {
namespace {

struct SkillCase {
    const char* name;
    void (Spider::*skill)();
    sr::Vec3 impulse; // not scaled by dt
    float swingLock;  // seconds until a swing is allowed again
    bool Spider::*usedUp;
    friend void PrintTo(const SkillCase& c, std::ostream* os) { *os << c.name; }
};

class AirSkill : public testing::TestWithParam<SkillCase> {};

TEST_P(AirSkill, StopsTheHeroGivesItsImpulseOnceAndComesBackWhenEnabled) {
    const SkillCase& c = GetParam();
    HeroTestWorld t;
    Spider& hero = t.MakeHero();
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
    hero.EnableJump();
    hero.EnableTricster();
    EXPECT_FALSE(hero.*c.usedUp);
}

INSTANTIATE_TEST_SUITE_P(
    Skills, AirSkill,
    testing::Values(SkillCase{"jump", &Spider::Jump, {0, 300, 350}, 0.5f, &Spider::isJumped},
                    SkillCase{"trick", &Spider::Tricster, {0, 50, 500}, 0.05f, &Spider::isTricster}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(AirSkill, AJumpWhileHangingLetsGoFirstAndTheFirstReleaseAddsItsLaunch) {
    HeroTestWorld t;
    Spider& hero = t.MakeHero();
    hero.isStart = true;
    hero.power = 6;
    hero.CreateWeb();
    auto& own = hero.GetObject().AddComponent<sr::HingeJoint>();
    own.SetEnabled(false); // the joint's own pull is not what this test weighs
    hero.hinge = &own;
    hero.EnableJump();
    hero.Jump();
    EXPECT_FALSE(hero.currentWeb);
    EXPECT_TRUE(hero.isJumped);
    t.Steps(1);
    // (0, 300, 350) plus the first release's (0, 400, 1600) x 6 x 0.02 on a 1 kg hero.
    EXPECT_NEAR(hero.rigid->Velocity().y, 300 + 48, 1e-3);
    EXPECT_NEAR(hero.rigid->Velocity().z, 350 + 192, 1e-3);
}

TEST(Kick, KeepsThreeQuartersOfTheVelocityOnceUntilHalfASecondHasPassed) {
    HeroTestWorld t;
    Spider& hero = t.MakeHero();
    hero.rigid->SetVelocity({0, -4, 12});
    hero.Fight();
    EXPECT_TRUE(hero.fighting);
    EXPECT_EQ(hero.rigid->Velocity(), (sr::Vec3{0, -3, 9}));
    hero.Fight();
    EXPECT_EQ(hero.rigid->Velocity(), (sr::Vec3{0, -3, 9}));
    t.Seconds(0.48f);
    EXPECT_TRUE(hero.fighting);
    t.Seconds(0.04f);
    EXPECT_FALSE(hero.fighting);
}

} // namespace
} // namespace game::test
