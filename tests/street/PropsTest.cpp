// The street's props: catch boxes and their buildings, obstacles, the portal, the question mark
// and the movers.

#include "content/Systems.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "street/Elevator.hpp"
#include "street/Elevator1.hpp"
#include "street/MoveObj.hpp"
#include "street/Obstacle.hpp"
#include "street/Portal.hpp"
#include "street/QuesMark.hpp"
#include "street/RotateObj.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace game::test {
namespace {

// Each test builds its own instance, so the game systems run in a fresh world and objects counted
// by name can only come from that test.
struct StreetTestWorld : sr::test::TestWorld {
    StreetTestWorld() { content::AddGameSystems(world); }

    /// A building at `at` with its "Top" marker `height` above it and a catch box of kind E as a
    /// child at its foot.
    template <class E> E& MakeBuilding(sr::Vec3 at, float height) {
        // The marker and the box are both children of the building, so they follow it when it
        // moves or turns. With a height of 50 the collider's centre sits at 25 and its size is 50,
        // which makes the box reach exactly from the building's foot to the marker. The E
        // component is attached last, when marker and collider are already there.
        sr::Object& building = world.CreateObject("Building");
        building.GetTransform().SetPosition(at);
        world.CreateObject("Top", &building).GetTransform().SetLocalPosition({0, height, 0});
        sr::Object& box = world.CreateObject("Elevator", &building);
        box.AddComponent<sr::BoxCollider>(
            sr::BoxColliderDef{.size = {10, height, 20}, .center = {5, height / 2, 0}, .isTrigger = true});
        return box.AddComponent<E>();
    }
};

// One hero height and the band it must give. lowerEdge is a world height, while height is the
// length of the box above it; in each row the two add up to 50, the top of the building.
struct BandCase {
    const char* name;
    bool rival; // Elevator1
    float heroY;
    float lowerEdge, height;
    // GoogleTest finds this friend by argument lookup and prints the case name in its messages
    // instead of the struct's raw bytes.
    friend void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }
};

class CatchBand : public testing::TestWithParam<BandCase> {};

// The lower edge is the smaller of the hero's height plus 12 and the top minus 1. A hero at 0
// gives 12 and a band of 38. A hero at 45 would give 57, above the top at 50, so the edge stops at
// 49 and one unit remains; a hero at 70 ends the same way.
TEST_P(CatchBand, ReachesFrom12UnitsAboveTheHeroToTheTopOrIsTheTopsLastUnit) {
    const BandCase& c = GetParam();
    StreetTestWorld t;
    sr::Object& hero = t.world.CreateObject("Hero");
    hero.GetTransform().SetPosition({30, c.heroY, 0});
    // The two kinds are separate types, so each branch keeps only the object and the checks below
    // can be shared.
    sr::Object* box = nullptr;
    if (c.rival) {
        auto& e = t.MakeBuilding<Elevator1>({24.4f, 0, 10}, 50);
        e.FindSpider(hero.GetTransform());
        box = &e.GetObject();
    } else {
        auto& e = t.MakeBuilding<Elevator>({24.4f, 0, 10}, 50);
        e.FindSpider(hero.GetTransform());
        box = &e.GetObject();
    }
    t.Frames(2);
    const auto& collider = *box->GetComponent<sr::BoxCollider>();
    // The object itself is moved to the lower edge and the collider's centre is half its height,
    // so the bottom of the box lies exactly at the object's y.
    EXPECT_FLOAT_EQ(box->GetTransform().Position().y, c.lowerEdge);
    EXPECT_FLOAT_EQ(collider.Size().y, c.height);
    EXPECT_FLOAT_EQ(collider.Center().y, c.height / 2);
    // Across and along the street the box keeps its designer size and place.
    EXPECT_FLOAT_EQ(collider.Size().x, 10);
    EXPECT_FLOAT_EQ(collider.Center().x, 5);
    EXPECT_FLOAT_EQ(box->GetTransform().Position().z, 10);
    // These fields are read from Elevator only. topY holds the band's height, not a world
    // position; the world height of the marker is in topDot.
    if (!c.rival) {
        const auto& e = *box->GetComponent<Elevator>();
        EXPECT_FLOAT_EQ(e.playerY, c.lowerEdge);
        EXPECT_FLOAT_EQ(e.topY, c.height);
        EXPECT_FLOAT_EQ(e.topDot, 50);
        EXPECT_FLOAT_EQ(e.zPos, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, CatchBand,
                         testing::Values(BandCase{"hero_at_0_box_12_to_50", false, 0, 12, 38},
                                         BandCase{"hero_at_45_box_49_to_50", false, 45, 49, 1},
                                         BandCase{"hero_above_the_top", false, 70, 49, 1},
                                         BandCase{"rival_box_hero_at_0", true, 0, 12, 38}),
                         [](const auto& p) { return std::string(p.param.name); });

// FindSpider is not called here, so the box has no hero to measure from and must still stand at
// the foot with its full 50 units after several frames.
TEST(CatchBand, WithoutAHeroTheBoxKeepsTheDesignersSize) {
    StreetTestWorld t;
    auto& e = t.MakeBuilding<Elevator>({24.4f, 0, 10}, 50);
    t.Frames(3);
    EXPECT_FLOAT_EQ(e.GetTransform().Position().y, 0);
    EXPECT_FLOAT_EQ(e.GetComponent<sr::BoxCollider>()->Size().y, 50);
}

// A zero in parentXPos or parentYPos means the axis is left alone, not that the building goes to
// 0. The test starts the building at x 20 and y 3 so that the two meanings give different results.
struct SetUpCase {
    const char* name;
    float parentXPos, parentYPos;
    sr::Vec3 expected;
    friend void PrintTo(const SetUpCase& c, std::ostream* os) { *os << c.name; }
};

class BuildingSetUp : public testing::TestWithParam<SetUpCase> {};

TEST_P(BuildingSetUp, TurnsTheBuildingAndMovesItOnlyAlongTheAxesGiven) {
    const SetUpCase& c = GetParam();
    StreetTestWorld t;
    auto& e = t.MakeBuilding<Elevator>({20, 3, 40}, 50);
    // The fields are set before the first frame because the building is placed during it.
    e.parentRot = {0, 90, 0};
    e.parentXPos = c.parentXPos;
    e.parentYPos = c.parentYPos;
    t.Frames(1);
    sr::Transform& building = *e.GetTransform().Parent();
    const sr::Vec3 p = building.Position();
    EXPECT_FLOAT_EQ(p.x, c.expected.x);
    EXPECT_FLOAT_EQ(p.y, c.expected.y);
    EXPECT_FLOAT_EQ(p.z, c.expected.z);
    EXPECT_NEAR(building.EulerAngles().y, 90, 1e-3);
    // Both values must be taken after the building has moved: with parentYPos at -2 the marker
    // ends at 48, while a building left at y 3 has it at 53.
    EXPECT_FLOAT_EQ(e.zPos, 40);
    EXPECT_FLOAT_EQ(e.topDot, c.expected.y + 50);
}

INSTANTIATE_TEST_SUITE_P(Positions, BuildingSetUp,
                         testing::Values(SetUpCase{"zeros_leave_it", 0, 0, {20, 3, 40}},
                                         SetUpCase{"x_only", 24.4f, 0, {24.4f, 3, 40}},
                                         SetUpCase{"y_only", 0, -2, {20, -2, 40}},
                                         SetUpCase{"both", 24.4f, -2, {24.4f, -2, 40}}),
                         [](const auto& p) { return std::string(p.param.name); });

/// An obstacle with templates that name what they leave behind.
Obstacle& MakeObstacle(sr::World& world, sr::Vec3 at) {
    sr::Object& o = world.CreateObject("Obstacle");
    o.GetTransform().SetPosition(at);
    auto& obstacle = o.AddComponent<Obstacle>();
    obstacle.collide = &o.AddComponent<sr::CapsuleCollider>(sr::CapsuleColliderDef{.isTrigger = true});
    // Each template is a name and a builder that adds nothing, so the tests can recognise what was
    // spawned by its name alone.
    obstacle.breakParts = {"Pieces", [](sr::Object&) {}};
    obstacle.deathParticle = {"Burst", [](sr::Object&) {}};
    obstacle.audioS = {"Crash", [](sr::Object&) {}};
    return obstacle;
}

// The second call must do nothing, or the counts below would be 2. The obstacle's fields are read
// before the next frame runs, since the object is gone after it; the Ref then tests false, where a
// plain reference would dangle.
TEST(Obstacle, BreaksOnceLeavingPiecesBurstAndSoundWhereItStood) {
    StreetTestWorld t;
    Obstacle& obstacle = MakeObstacle(t.world, {30, 25, 100});
    sr::Ref<sr::Object> object = &obstacle.GetObject();
    obstacle.BreakObstacle();
    obstacle.BreakObstacle();
    EXPECT_TRUE(obstacle.obsBreaked);
    EXPECT_FALSE(obstacle.collide->Enabled());
    for (const char* left : {"Pieces", "Burst", "Crash"})
        EXPECT_EQ(t.CountNamed(left), 1u) << left;
    for (const auto& o : t.world.Objects()) {
        if (o->Name() == "Pieces") {
            EXPECT_EQ(o->GetTransform().Position(), (sr::Vec3{30, 25, 100}));
        }
    }
    t.Frames(1);
    EXPECT_FALSE(object);
}

// The burst appears one unit above the obstacle, at 26 for an obstacle at 25. A blast must not set
// obsBreaked or disable the collider, as the later BreakObstacle still has to leave its pieces.
TEST(Obstacle, ABlastShowsTheBurstAboveItAndLeavesItWorking) {
    StreetTestWorld t;
    Obstacle& obstacle = MakeObstacle(t.world, {30, 25, 100});
    obstacle.Blast();
    t.Frames(1);
    ASSERT_EQ(t.CountNamed("Burst"), 1u);
    for (const auto& o : t.world.Objects()) {
        if (o->Name() == "Burst") {
            EXPECT_EQ(o->GetTransform().Position(), (sr::Vec3{30, 26, 100}));
        }
    }
    EXPECT_FALSE(obstacle.obsBreaked);
    EXPECT_TRUE(obstacle.collide->Enabled());
    EXPECT_EQ(t.CountNamed("Obstacle"), 1u);
    // It can still break.
    obstacle.BreakObstacle();
    EXPECT_EQ(t.CountNamed("Pieces"), 1u);
}

// One second is simulated at two frame rates. The obstacle and the cloud must cover the same
// distance in both, while the wheel turns 3 degrees a frame and so reaches 180 degrees in 60
// frames but only 90 in 30.
TEST(Movers, ObstaclesAndMoversGoPerSecondTurnersPerFrame) {
    for (double frame : {1.0 / 60, 1.0 / 30}) {
        StreetTestWorld t;
        Obstacle& obstacle = MakeObstacle(t.world, {});
        obstacle.moveVector = {0, 0, -2};
        sr::Object& cloud = t.world.CreateObject("Cloud");
        cloud.AddComponent<MoveObj>().moveVector = {0, 1, 1.5f};
        sr::Object& wheel = t.world.CreateObject("Wheel");
        wheel.AddComponent<RotateObj>().rotateVector = {0, 3, 0};
        // Rounding guards against a quotient just under the whole number, which a plain cast would
        // cut to one frame too few.
        const int frames = static_cast<int>(std::lround(1.0 / frame));
        t.Frames(frames, frame);
        EXPECT_NEAR(obstacle.GetTransform().Position().z, -2, 1e-3) << frame;
        EXPECT_NEAR(cloud.GetTransform().Position().y, 1, 1e-3) << frame;
        EXPECT_NEAR(cloud.GetTransform().Position().z, 1.5f, 1e-3) << frame;
        EXPECT_NEAR(wheel.GetTransform().EulerAngles().y, 3.0f * static_cast<float>(frames), 1e-2) << frame;
    }
}

TEST(Portal, DrawsTheHeroInByThreeQuartersOfTheGapPerSecondAndNeverPassesIt) {
    StreetTestWorld t;
    sr::Object& hero = t.world.CreateObject("Hero");
    hero.GetTransform().SetPosition({30, 25, 580});
    sr::Object& portal = t.world.CreateObject("Portal");
    portal.GetTransform().SetPosition({30, 25, 600});
    auto& draw = portal.AddComponent<Portal>();
    t.Frames(1);
    EXPECT_FLOAT_EQ(hero.GetTransform().Position().z, 580) << "nothing before SuckSpider";
    draw.SuckSpider(hero.GetTransform());
    EXPECT_TRUE(draw.suck);
    t.Frames(1);
    // The gap is 20, so the first frame moves the hero 20 * 0.75 / 60 = 0.25, to 580.25.
    EXPECT_NEAR(hero.GetTransform().Position().z, 580 + 20 * 0.75 / 60, 1e-4);
    float last = hero.GetTransform().Position().z;
    // Each step takes 1/80 of the gap that is left, so the steps shrink and the hero nears 600
    // without reaching it. After 600 more frames about 0.01 of the gap remains. Checking inside
    // the loop catches an overshoot that a later frame would pull back.
    for (int i = 0; i < 600; ++i) {
        t.Frames(1);
        const float z = hero.GetTransform().Position().z;
        ASSERT_GT(z, last - 1e-6f);
        ASSERT_LT(z, 600);
        last = z;
    }
    EXPECT_GT(last, 599);
}

// With 800 draws each reward is expected about 200 times. The limits of 150 and 250 are some four
// standard deviations away, wide enough for chance but not for a reward that is clearly favoured.
TEST(QuesMark, DrawsEachOfItsFourRewardsAboutEquallyOften) {
    StreetTestWorld t;
    std::array<int, 4> counts{};
    for (int i = 0; i < 800; ++i) {
        sr::Object& o = t.world.CreateObject("QuesMark");
        auto& mark = o.AddComponent<QuesMark>();
        for (int k = 0; k < 4; ++k)
            mark.takes.emplace_back(&t.world.CreateObject("Reward", &o));
        const int32_t reward = mark.QuesTake();
        // The range is asserted first because the result is used as an index into counts.
        ASSERT_GE(reward, 0);
        ASSERT_LT(reward, 4);
        ++counts[static_cast<size_t>(reward)];
        t.world.Destroy(o);
    }
    for (int c : counts) {
        EXPECT_GT(c, 150);
        EXPECT_LT(c, 250);
    }
}

TEST(QuesMark, ShowsTheDrawnRewardThenSwitchesOffAndBringsTheQuestionMarkBack) {
    StreetTestWorld t;
    sr::Object& o = t.world.CreateObject("QuesMark");
    auto& mark = o.AddComponent<QuesMark>();
    mark.ques = &t.world.CreateObject("Ques", &o);
    for (int k = 0; k < 4; ++k) {
        sr::Object& reward = t.world.CreateObject("Reward", &o);
        // The rewards start switched off, so the one found active below must have been switched on
        // by QuesTake.
        reward.SetActive(false);
        mark.takes.emplace_back(&reward);
    }
    const int32_t reward = mark.QuesTake();
    EXPECT_EQ(mark.rnd, reward);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(mark.takes[static_cast<size_t>(k)]->ActiveSelf(), k == reward) << k;
    EXPECT_FALSE(mark.ques->ActiveSelf());
    // The mark is still on after 55 frames and off after 65, which puts the switch-off at about
    // one second of 60 frames.
    t.Frames(55);
    EXPECT_TRUE(o.ActiveSelf());
    t.Frames(10);
    EXPECT_FALSE(o.ActiveSelf());
    // ActiveSelf reads the question mark's own flag, which is set again although its parent is now
    // off, so it will show when the parent is switched back on.
    EXPECT_TRUE(mark.ques->ActiveSelf());
}

// An empty list gives -1, which is no valid index, so a caller has to test the result before using
// it to look up a reward.
TEST(QuesMark, WithoutRewardsGivesNone) {
    StreetTestWorld t;
    auto& mark = t.world.CreateObject("QuesMark").AddComponent<QuesMark>();
    EXPECT_EQ(mark.QuesTake(), -1);
}

} // namespace
} // namespace game::test
