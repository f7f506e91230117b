// The web strands: the young period, growth, sticking once, the joint to the anchor, the removal
// timers and marker, the release aside; and FixWeb's approach.

#include "HeroTestWorld.hpp"
#include "hero/FixWeb.hpp"

namespace game::test {
namespace {

// A strand made at the origin grows its tip (local y 1 x its y scale) 0.8 units a step, so it
// reaches y 2.6 in the second step (0.04 s, still young) and y 5.8 in the sixth (0.12 s).
constexpr sr::Vec3 kBoxSize{4, 1, 4};

TEST(Web, GrowsEightUnitsOfScaleAndThinsItsSphereByAHalfThousandthEachStep) {
    HeroTestWorld t;
    Web& web = t.MakeStrand({0, 0, 0}, nullptr);
    t.Steps(10);
    EXPECT_NEAR(web.GetTransform().LocalScale().y, 1 + 8, 1e-4);
    EXPECT_FLOAT_EQ(web.GetTransform().LocalScale().x, 1);
    EXPECT_NEAR(web.sphere->Radius(), 0.05f - 0.005f, 1e-6);
    // A stuck strand keeps its length and its sphere.
    web.hitTavan = true;
    // Five more steps of free growth would give a scale of 13 and a radius of 0.0425, so unchanged
    // values show that hitTavan alone stops both.
    t.Steps(5);
    EXPECT_NEAR(web.GetTransform().LocalScale().y, 9, 1e-4);
    EXPECT_NEAR(web.sphere->Radius(), 0.045f, 1e-6);
}

// The box reaches from y -17.4 to 22.6, so the strand starts inside it. After 25 steps the tip is
// at y 21, still inside, so the young period has ended without the strand ever leaving the box.
// Being inside is not enough to stick later.
TEST(Web, AStrandTouchingABoxWhileYoungNeverSticksThoughItStaysInside) {
    HeroTestWorld t;
    Spider& hero = t.MakeHero({30, -20, 0});
    t.MakeCatchBox({0, 2.6f, 0}, {4, 40, 4});
    Web& web = t.MakeStrand({0, 0, 0}, &hero);
    t.Seconds(0.5f);
    EXPECT_FALSE(web.hitTavan);
    EXPECT_FALSE(hero.shootTop);
    EXPECT_FALSE(web.fix);
}

TEST(Web, StickingAfterItsYoungPeriodMakesTheAnchorAtTheTipAndAJointThatPivotsThere) {
    HeroTestWorld t;
    Spider& hero = t.MakeHero({30, -20, 0});
    // Half the box's height is added to its centre so that its lower face lies exactly at y 5.8.
    // The tip is at 5.0 after five steps and meets the face in the sixth.
    t.MakeCatchBox({0, 5.8f + kBoxSize.y * 0.5f, 0}, kBoxSize);
    Web& web = t.MakeStrand({0, 0, 0}, &hero);
    t.Steps(5);
    EXPECT_FALSE(web.hitTavan);
    t.Steps(1);
    ASSERT_TRUE(web.hitTavan);
    EXPECT_TRUE(hero.shootTop);
    ASSERT_TRUE(web.fix);
    EXPECT_EQ(web.fix->GetTransform().Position(), web.fixPos->Position());
    // A unit quaternion with w of 1 is no rotation, so the anchor stands upright whatever the
    // strand's direction.
    EXPECT_EQ(web.fix->GetTransform().Rotation().w, 1);
    // The reference below would be taken from an empty handle if no joint had been made.
    ASSERT_TRUE(web.webHinge);
    const sr::HingeJoint& joint = *web.webHinge;
    EXPECT_EQ(joint.ConnectedBody(), web.fix->GetComponent<sr::RigidBody>());
    EXPECT_FLOAT_EQ(joint.MassScale(), 0.01f);
    EXPECT_FLOAT_EQ(joint.ConnectedMassScale(), 1);
    EXPECT_TRUE(joint.UseSpring());
    EXPECT_FLOAT_EQ(joint.Spring().spring, 2000);
    EXPECT_FLOAT_EQ(joint.Spring().damper, 0);
    EXPECT_FLOAT_EQ(joint.Spring().targetPosition, 0);
    EXPECT_EQ(joint.Axis(), (sr::Vec3{1, 0, 0}));
    // The swing rig: the joint holds the strand at its tip, where the anchor is, not at its base.
    EXPECT_EQ(joint.Anchor(), web.fixPos->LocalPosition());
    EXPECT_EQ(sr::Trace::EventsNamed("strand stuck").size(), 1u);
}

// Both boxes have their lower face at y 5.8 and cover x 0, z 0, so the tip enters them in the same
// step. A second stick would show as a second Anchor or a second joint.
TEST(Web, SticksOnceEvenWhenItMeetsASecondBox) {
    HeroTestWorld t;
    Spider& hero = t.MakeHero({30, -20, 0});
    t.MakeCatchBox({0, 6.3f, 0}, kBoxSize);
    t.MakeCatchBox({0, 6.3f, 0.5f}, kBoxSize);
    Web& web = t.MakeStrand({0, 0, 0}, &hero);
    t.Steps(8);
    ASSERT_TRUE(web.hitTavan);
    EXPECT_EQ(t.CountNamed("Anchor"), 1u);
    EXPECT_EQ(web.GetObject().GetComponents<sr::HingeJoint>().size(), 1u);
}

// The boxes stand 10 apart and are 4 wide, so each strand can meet only the box above it. The
// rival's strand shares its place with the wrong-box one and sticks, which proves that box was
// within reach and that the kind of box made the difference.
TEST(Web, WithoutItsHeroOrAtAnotherKindOfBoxItDoesNotStick) {
    HeroTestWorld t;
    Spider& hero = t.MakeHero({30, -20, 0});
    t.MakeCatchBox({0, 6.3f, 0}, kBoxSize);
    t.MakeCatchBox<Elevator1>({10, 6.3f, 0}, kBoxSize);
    Web& orphan = t.MakeStrand({0, 0, 0}, nullptr);
    Web& wrongBox = t.MakeStrand({10, 0, 0}, &hero);
    Web1& rival = t.MakeStrand<Web1>({10, 0, 0}, &hero);
    t.Steps(8);
    EXPECT_FALSE(orphan.hitTavan);
    EXPECT_FALSE(wrongBox.hitTavan);
    EXPECT_TRUE(rival.hitTavan) << "the rival's strand sticks to the second kind";
}

struct RemovalCase {
    const char* name;
    bool rival; // Web1 instead of Web
    bool sticks;
    // In seconds from the strand's creation, not from the moment it stuck.
    float removedAt;
    friend void PrintTo(const RemovalCase& c, std::ostream* os) { *os << c.name; }
};

class StrandRemoval : public testing::TestWithParam<RemovalCase> {};

TEST_P(StrandRemoval, HappensOnItsOwnTimerWithItsAnchor) {
    const RemovalCase& c = GetParam();
    HeroTestWorld t;
    Spider& hero = t.MakeHero({30, -20, 0});
    // Reached at about 0.5 s.
    if (c.sticks) {
        // The lower faces are at y 21, which the tip reaches after 25 steps. One box of each kind
        // lies in the same place, so either strand finds the kind it sticks to.
        t.MakeCatchBox<Elevator>({0, 21.5f, 0}, kBoxSize);
        t.MakeCatchBox<Elevator1>({0, 21.5f, 0}, kBoxSize);
    }
    // The two calls return references to different classes, so both arms are cast to the shared
    // base to give the conditional one type.
    WebStrand& web = c.rival ? static_cast<WebStrand&>(t.MakeStrand<Web1>({0, 0, 0}, &hero))
                             : static_cast<WebStrand&>(t.MakeStrand<Web>({0, 0, 0}, &hero));
    sr::Ref<sr::Object> strand = &web.GetObject();
    t.Seconds(0.6f);
    ASSERT_EQ(web.hitTavan, c.sticks);
    // Empty for a strand that never stuck, so the anchor check at the end says something only for
    // the stuck rows.
    sr::Ref<sr::Object> anchor = web.fix;
    // Brackets the removal by 0.05 seconds on each side: for 2 the strand is checked at 1.95 and
    // 2.05 seconds, for 1 at 0.95 and 1.05. The reference web must not be used after that.
    t.Seconds(c.removedAt - 0.6f - 0.05f);
    EXPECT_TRUE(strand);
    t.Seconds(0.1f);
    EXPECT_FALSE(strand);
    EXPECT_FALSE(anchor);
    EXPECT_EQ(sr::Trace::EventsNamed("strand removed").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Timers, StrandRemoval,
                         testing::Values(RemovalCase{"web_stuck_at_half_a_second_goes_at_2", false, true, 2},
                                         RemovalCase{"web_never_stuck_goes_at_1", false, false, 1},
                                         RemovalCase{"rival_web_stuck_goes_at_2", true, true, 2},
                                         RemovalCase{"rival_web_never_stuck_goes_at_2", true, false, 2}),
                         [](const auto& p) { return std::string(p.param.name); });

// All of this takes ten steps, 0.2 seconds, well before the shortest timer of 1 second, so the
// removal can only be the marker's. Unlike the timer, the marker leaves the anchor behind.
TEST(Web, ARemovalMarkerDestroysTheStrandAndLeavesItsAnchor) {
    HeroTestWorld t;
    Spider& hero = t.MakeHero({30, -20, 0});
    t.MakeCatchBox({0, 6.3f, 0}, kBoxSize);
    Web& web = t.MakeStrand({0, 0, 0}, &hero);
    t.Steps(8);
    ASSERT_TRUE(web.fix);
    sr::Ref<sr::Object> strand = &web.GetObject();
    sr::Ref<sr::Object> anchor = web.fix;
    // The marker comes to the stuck strand's tip.
    sr::Object& breaker = t.MakeBreaker({20, 0, 0}, {3, 3, 3});
    breaker.GetTransform().SetPosition(web.fixPos->Position());
    t.Steps(2);
    EXPECT_FALSE(strand);
    EXPECT_TRUE(anchor);
}

// Each call moves the strand 3.5 down the x axis from where it is now: 30 to 26.5, then 23.
// Calling it twice therefore moves it twice; y and z stay.
TEST(Web, NearToBuildingMovesItTowardTheBuildingsEachTimeAndHangsTheEndWeightOnIt) {
    HeroTestWorld t;
    Web& web = t.MakeStrand({30, 10, 5}, nullptr);
    web.NearToBuilding();
    EXPECT_EQ(web.GetTransform().Position(), (sr::Vec3{26.5f, 10, 5}));
    ASSERT_TRUE(web.tempWeight);
    EXPECT_EQ(web.tempWeight->GetTransform().Parent(), &web.GetTransform());
    EXPECT_EQ(web.tempWeight->GetComponent<sr::HingeJoint>()->ConnectedBody(),
              web.GetComponent<sr::RigidBody>());
    web.NearToBuilding();
    EXPECT_FLOAT_EQ(web.GetTransform().Position().x, 23);
}

// A step covers 11 x 0.02 = 0.22, so four steps reach 0.88. A full fifth one would end at 1.10,
// past the target, and has to be cut short to land exactly on 1.
TEST(FixWeb, ApproachesAt11UnitsASecondStopsOnTheTargetAndShrinksToHalfSize) {
    HeroTestWorld t;
    sr::Object& target = t.world.CreateObject("Target");
    target.GetTransform().SetPosition({1, 0, 0});
    sr::Object& o = t.world.CreateObject("Drawn");
    auto& fix = o.AddComponent<FixWeb>();
    t.Steps(1);
    EXPECT_EQ(o.GetTransform().Position(), sr::Vec3{}) << "idle until it has a target";
    fix.SetTarget(target.GetTransform());
    EXPECT_TRUE(fix.isActive);
    for (int step = 1; step <= 4; ++step) {
        t.Steps(1);
        EXPECT_NEAR(o.GetTransform().Position().x, 0.22f * static_cast<float>(step), 1e-5) << step;
    }
    t.Steps(1);
    EXPECT_EQ(o.GetTransform().Position(), (sr::Vec3{1, 0, 0}));
    t.Steps(40);
    EXPECT_EQ(o.GetTransform().Position(), (sr::Vec3{1, 0, 0}));
    const float scale = o.GetTransform().LocalScale().x;
    EXPECT_LE(scale, 0.5f);
    // Shrinking ends with the first step that reaches half size, so the scale may lie below 0.5,
    // but by less than 0.02 plus rounding.
    EXPECT_GT(scale, 0.5f - 0.02f - 1e-5f);
    EXPECT_FLOAT_EQ(o.GetTransform().LocalScale().y, scale);
}

} // namespace
} // namespace game::test
