// The hero's swing cycle: throws, hands, refused swings, hanging, the automatic release and the
// release pushes.

#include "HeroTestWorld.hpp"

#include <cmath>

namespace game::test {
namespace {

struct ThrowCase {
    const char* name;
    float power;
    float angle;
    friend void PrintTo(const ThrowCase& c, std::ostream* os) { *os << c.name; }
};

class ThrowAngle : public testing::TestWithParam<ThrowCase> {};

TEST_P(ThrowAngle, IsFiveTimesThePowerRoundedHalfToEvenThenKeptInItsBand) {
    HeroTestWorld t;
    Spider& hero = t.MakeHero();
    hero.power = GetParam().power;
    hero.CreateWeb();
    EXPECT_EQ(hero.throwAngle, GetParam().angle);
    ASSERT_TRUE(hero.currentWeb);
    // The strand leans that far from the vertical toward +z, and nowhere else.
    const sr::Vec3 up = hero.currentWeb->GetTransform().Up();
    EXPECT_NEAR(std::atan2(up.z, up.y) * sr::kRad2Deg, GetParam().angle, 1e-3);
    EXPECT_NEAR(up.x, 0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Powers, ThrowAngle,
                         testing::Values(ThrowCase{"p4", 4, 20}, ThrowCase{"p4_3_half_to_even_22", 4.3f, 22},
                                         ThrowCase{"p5", 5, 25}, ThrowCase{"p6_2_stays_31", 6.2f, 31},
                                         ThrowCase{"p6_4_from_32_to_30", 6.4f, 30}, ThrowCase{"p7", 7, 30},
                                         ThrowCase{"p12_creation_value", 12, 30},
                                         ThrowCase{"p2_7_rounds_to_14_which_stays", 2.7f, 14},
                                         ThrowCase{"p2_6_gives_13_raised_to_15", 2.6f, 15},
                                         ThrowCase{"p2_5_rounds_to_12_raised_to_15", 2.5f, 15}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Swing, AlternatesHandsLeftFirstAndLocksSwingingFor04Seconds) {
    HeroTestWorld t;
    Spider& hero = t.MakeHero();
    const char* expected[] = {"left", "right", "left"};
    for (const char* hand : expected) {
        hero.Swing(5);
        EXPECT_FALSE(hero.canSwing);
        // The swing animation throws; here the test does.
        hero.CreateWeb();
        sr::Object& web = *hero.currentWeb;
        const sr::Transform& from = std::string(hand) == "left" ? *hero.armL : *hero.armR;
        EXPECT_EQ(web.GetTransform().Position(), from.Position()) << hand;
        auto* follow = web.GetComponent<sr::PositionConstraint>();
        ASSERT_EQ(follow->SourceCount(), 1u);
        EXPECT_EQ(follow->GetSource(0).source.Get(), &from.GetObject()) << hand;
        EXPECT_EQ(sr::Trace::EventsNamed("strand thrown").back().at("hand"), hand);
        // Used up until the strand is hung on or let go.
        EXPECT_TRUE(hero.isJumped);
        EXPECT_TRUE(hero.isTricster);
        t.world.Destroy(web);
        t.Seconds(0.38f);
        EXPECT_FALSE(hero.canSwing);
        t.Seconds(0.04f);
        EXPECT_TRUE(hero.canSwing);
    }
}

TEST(Swing, RefusedWhileAStrandIsOutOrLockedOutChangingNothing) {
    for (bool strandOut : {true, false}) {
        HeroTestWorld t;
        Spider& hero = t.MakeHero();
        if (strandOut)
            hero.CreateWeb();
        else
            hero.canSwing = false;
        hero.shootTop = true;
        const bool canSwing = hero.canSwing;
        hero.Swing(5);
        EXPECT_EQ(hero.power, 12) << strandOut;
        EXPECT_TRUE(hero.swingRight) << strandOut;
        EXPECT_TRUE(hero.shootTop) << strandOut;
        EXPECT_EQ(hero.canSwing, canSwing) << strandOut;
        EXPECT_FALSE(hero.IsInvoking()) << strandOut;
        EXPECT_TRUE(sr::Trace::EventsNamed("swing accepted").empty());
        EXPECT_FALSE(sr::Trace::EventsNamed("swing requested").back().at("accepted").get<bool>());
    }
}

TEST(Hanging, TheNextStepJoinsTheHeroToTheStrandAndKicksHimForward) {
    HeroTestWorld t;
    Spider& hero = t.MakeHero();
    hero.isStart = true;
    hero.power = 6;
    hero.CreateWeb();
    hero.shootTop = true;
    t.Steps(1);
    ASSERT_TRUE(hero.hinge);
    EXPECT_FALSE(hero.shootTop);
    EXPECT_EQ(hero.hinge->ConnectedBody(), hero.currentWeb->GetComponent<sr::RigidBody>());
    EXPECT_FLOAT_EQ(hero.hinge->MassScale(), 1.5f);
    EXPECT_FLOAT_EQ(hero.hinge->ConnectedMassScale(), 2);
    EXPECT_EQ(hero.hinge->Anchor(), sr::Vec3{});
    EXPECT_FALSE(hero.hinge->UseSpring());
    // power x 1000 x dt on a 1 kg hero, shared with the light strand he now drags.
    EXPECT_NEAR(hero.rigid->Velocity().z, 120, 15);
    // The jump and the trick come back 0.2 seconds later.
    t.Seconds(0.16f);
    EXPECT_TRUE(hero.isJumped);
    t.Seconds(0.06f);
    EXPECT_FALSE(hero.isJumped);
    EXPECT_FALSE(hero.isTricster);
    // A raised shootTop waits while he hangs.
    sr::HingeJoint* joint = hero.hinge.Get();
    hero.shootTop = true;
    t.Steps(1);
    EXPECT_TRUE(hero.shootTop);
    EXPECT_EQ(hero.GetObject().GetComponents<sr::HingeJoint>().size(), 1u);
    EXPECT_EQ(hero.hinge.Get(), joint);
}

TEST(Hanging, AStrandGoneBeforeTheHeroHangsLeavesHimFree) {
    // Removed by a web breaker in the step it stuck: no joint to the world in mid-air.
    HeroTestWorld t;
    Spider& hero = t.MakeHero();
    hero.isStart = true;
    hero.shootTop = true;
    t.Steps(1);
    EXPECT_FALSE(hero.hinge);
    EXPECT_FALSE(hero.shootTop);
    EXPECT_TRUE(hero.GetObject().GetComponents<sr::HingeJoint>().empty());
}

TEST(Hanging, AStrandRemovedUnderTheHangingHeroFreesHimForTheNextStrand) {
    // A hang that outlives its strand (a late catch, a kick): the strand is removed while he
    // still hangs. His joint then goes, so the next strand hangs him again.
    HeroTestWorld t;
    Spider& hero = t.MakeHero();
    hero.isStart = true;
    hero.power = 6;
    hero.CreateWeb();
    hero.shootTop = true;
    t.Steps(1);
    ASSERT_TRUE(hero.hinge);
    t.world.Destroy(*hero.currentWeb);
    t.Steps(3);
    EXPECT_FALSE(hero.currentWeb);
    EXPECT_FALSE(hero.hinge) << "a joint to a strand that is gone counts as broken";
    EXPECT_TRUE(hero.GetObject().GetComponents<sr::HingeJoint>().empty());

    hero.CreateWeb();
    hero.shootTop = true;
    t.Steps(1);
    ASSERT_TRUE(hero.hinge) << "the next strand hangs him";
    EXPECT_EQ(hero.hinge->ConnectedBody(), hero.currentWeb->GetComponent<sr::RigidBody>());
}

/// A hero whose current strand has stuck: its joint to a fixed anchor at its tip, turning
/// backward (negative about x) at `turn` radians per second. The strand turns freely: its hand
/// source is off. The hero's own joint is switched off, so only the hero's rules act.
struct StuckStrand {
    Spider& hero;
    Web& web;

    StuckStrand(HeroTestWorld& t, float turn) : hero(t.MakeHero()), web(MakeStuck(t, hero, turn)) {}

    static Web& MakeStuck(HeroTestWorld& t, Spider& hero, float turn) {
        hero.isStart = true;
        hero.power = 6;
        hero.CreateWeb();
        sr::Object& strand = *hero.currentWeb;
        strand.GetComponent<sr::PositionConstraint>()->SetConstraintActive(false);
        Web& web = *strand.GetComponent<Web>();
        sr::Object& anchor = t.world.Instantiate(web.fixJoint, web.fixPos->Position(), sr::Quat::Identity());
        web.webHinge = &strand.AddComponent<sr::HingeJoint>(sr::HingeJointDef{
            .connectedBody = anchor.GetComponent<sr::RigidBody>(), .anchor = web.fixPos->LocalPosition()});
        strand.GetComponent<sr::RigidBody>()->SetAngularVelocity({-turn, 0, 0});
        auto& own = hero.GetObject().AddComponent<sr::HingeJoint>();
        own.SetEnabled(false);
        hero.hinge = &own;
        return web;
    }
};

TEST(Release, NeverBeforeStartSwingHasRun) {
    HeroTestWorld t;
    StuckStrand s(t, 1.5f);
    for (int i = 0; i < 150 && s.hero.hingeAngle > -s.hero.webAngle - 5; ++i)
        t.Steps(1);
    EXPECT_LT(s.hero.hingeAngle, -s.hero.webAngle - 5);
    EXPECT_TRUE(s.hero.currentWeb);
    s.hero.StartSwing();
    t.Steps(1);
    EXPECT_FALSE(s.hero.currentWeb);
}

TEST(Release, AtTheFirstStepPastMinusWebAngle) {
    HeroTestWorld t;
    StuckStrand s(t, 1.5f);
    s.hero.StartSwing();
    for (int i = 0; i < 150 && s.hero.currentWeb; ++i) {
        t.Steps(1);
        if (s.hero.currentWeb) {
            EXPECT_GE(s.hero.hingeAngle, -s.hero.webAngle);
        }
    }
    const auto released = sr::Trace::EventsNamed("strand let go");
    ASSERT_EQ(released.size(), 1u);
    const double angle = released[0].at("hingeAngle").get<double>();
    EXPECT_LT(angle, -s.hero.webAngle);
    EXPECT_GT(angle, -s.hero.webAngle - 3) << "let go at once, not later";
}

TEST(Release, LetsTheStrandGoAsideFreesTheHeroAndPushesHardOnlyTheFirstTime) {
    HeroTestWorld t;
    StuckStrand s(t, 0);
    Spider& hero = s.hero;
    sr::Object& strand = s.web.GetObject();
    const sr::Vec3 before = strand.GetTransform().Position();
    hero.LeaveWeb();
    EXPECT_FALSE(hero.currentWeb);
    EXPECT_FLOAT_EQ(hero.hinge->BreakForce(), 1);
    EXPECT_FALSE(strand.GetComponent<sr::PositionConstraint>()->ConstraintActive());
    EXPECT_FLOAT_EQ(strand.GetTransform().Position().x, before.x - 3.5f);
    ASSERT_TRUE(s.web.tempWeight);
    EXPECT_EQ(s.web.tempWeight->GetComponent<sr::HingeJoint>()->ConnectedBody(),
              strand.GetComponent<sr::RigidBody>());
    EXPECT_FALSE(hero.isJumped);
    EXPECT_FALSE(hero.isTricster);
    t.Steps(1);
    // First release of his life: (0, 400, 1600) x power x swingPower x dt on 1 kg.
    EXPECT_NEAR(hero.rigid->Velocity().y, 48, 1e-3);
    EXPECT_NEAR(hero.rigid->Velocity().z, 192, 1e-3);
    EXPECT_TRUE(hero.firstWeb);

    // Every later one: (0, 0, 150) x the same.
    hero.rigid->SetVelocity({});
    StuckStrand::MakeStuck(t, hero, 0);
    hero.LeaveWeb();
    t.Steps(1);
    EXPECT_NEAR(hero.rigid->Velocity().y, 0, 1e-3);
    EXPECT_NEAR(hero.rigid->Velocity().z, 18, 1e-3);
}

TEST(Release, WithoutAStrandOrAJointChangesNothing) {
    HeroTestWorld t;
    Spider& hero = t.MakeHero();
    hero.CreateWeb();
    hero.LeaveWeb(); // no joint yet: still throwing
    EXPECT_TRUE(hero.currentWeb);
    EXPECT_TRUE(hero.isJumped);
    t.Steps(1);
    EXPECT_EQ(hero.rigid->Velocity(), sr::Vec3{});
    EXPECT_FALSE(hero.firstWeb);
}

} // namespace
} // namespace game::test
