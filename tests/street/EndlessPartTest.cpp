// The street segments' laying passes: buildings on the top line with their gaps, pickups and
// obstacles over the stretch, the obstacle count per stage and the clearing before a re-lay.

#include "street/SegmentFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace game::test {
namespace {

// Looks at direct children only and leaves out those already marked for destruction, so a count
// taken right after a clearing does not include the old ones.
size_t CountNamed(const sr::Transform& container, const std::string& name) {
    auto live = SegmentWorld::Live(container);
    return static_cast<size_t>(std::count(live.begin(), live.end(), name));
}

struct ObsBoundsCase {
    int32_t minV, maxV;
    int32_t lowest, highest; // every draw in [lowest, highest], both reached
};

TEST(EndlessPart, ObstacleCountPerPassFromTheStageBounds) {
    // The cases fit a draw from minV up to but not including maxV, plus 5: bounds 4 and 6 give 9
    // or 10, bounds 26 and 31 give 31 to 35. Equal bounds leave a single value, 0 plus 5.
    for (const ObsBoundsCase& c : {ObsBoundsCase{0, 0, 5, 5}, {4, 6, 9, 10}, {26, 31, 31, 35}}) {
        SegmentWorld t;
        EndlessPart& part = t.Segment("Seg");
        std::set<int32_t> seen;
        // With at most five possible values, 300 draws make it practically certain that each one
        // turns up.
        for (int i = 0; i < 300; ++i) {
            part.SetObscount(c.minV, c.maxV);
            seen.insert(part.obsCount);
        }
        EXPECT_EQ(*seen.begin(), c.lowest) << c.minV << "," << c.maxV;
        EXPECT_EQ(*seen.rbegin(), c.highest) << c.minV << "," << c.maxV;
        // Together with the two ends this shows that no value between them is left out.
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.highest - c.lowest + 1));
    }
}

TEST(EndlessPart, BuildingsStandOnTheTopLineWhateverTheCursorsX) {
    for (float cursorX : {-4.0f, 0.0f, 13.7f, -31.2f}) {
        SegmentWorld t;
        EndlessPart& part = t.Segment("Seg", {0, 0, 250});
        // The cursor's x changes from case to case while the expected line stays the same, so a
        // building placed relative to the cursor alone would fail.
        part.build1Pos->SetLocalPosition({cursorX, 0, -245});
        part.CreateBuilds(false);
        ASSERT_FALSE(part.builds->Children().empty());
        for (sr::Transform* b : part.builds->Children()) {
            EXPECT_NEAR(b->Find("Top")->Position().x, EndlessPart::kTopLineX, 1e-4f) << cursorX;
            EXPECT_EQ(b->GetObject().Name(), "DayBuilding");
        }
        // The correction covers both the marker's offset inside the building and the cursor's x.
        // For a cursor at 13.7 it is the line minus 3.5 minus 13.7, so kTopLineX - 17.2.
        EXPECT_NEAR(part.addXValue, EndlessPart::kTopLineX - kTopOffsetX - cursorX, 1e-4f);
    }
}

TEST(EndlessPart, BuildingsFollowTheCursorWithTheirGapsUpToTheEndMargin) {
    SegmentWorld t;
    EndlessPart& part = t.Segment("Seg", {0, 0, 250});
    sr::Transform& hero = t.world.CreateObject("Hero").GetTransform();
    // The hero is made known before the pass, because the catch boxes laid by it are expected to
    // hold him.
    part.SpiderFind(hero);
    // Read before the pass, which moves the cursor. The segment at 250 and the local -245 put it
    // at world z 5.
    float startZ = part.build1Pos->Position().z;
    part.CreateBuilds(true);
    const auto& row = part.builds->Children();
    ASSERT_GE(row.size(), 2u);
    // The first building stands at the cursor's start; each later one a drawn gap further.
    EXPECT_FLOAT_EQ(row.front()->Position().z, startZ);
    std::set<int> gaps;
    for (size_t i = 1; i < row.size(); ++i) {
        float gap = row[i]->Position().z - row[i - 1]->Position().z;
        EXPECT_GE(gap, static_cast<float>(part.range1));
        EXPECT_LT(gap, static_cast<float>(part.range2));
        gaps.insert(static_cast<int>(gap));
        EXPECT_EQ(row[i]->GetObject().Name(), "NightBuilding");
    }
    // The last building lies more than 250 before the far end, the cursor now 250 or less.
    EXPECT_GT(part.endPos->Position().z - row.back()->Position().z, EndlessPart::kEndMargin);
    // The far end is at world z 464, so laying goes on while the cursor is below 214 and stops as
    // soon as it reaches 214 or more.
    EXPECT_LE(part.endPos->Position().z - part.build1Pos->Position().z, EndlessPart::kEndMargin);
    // spaceVal still holds the last gap drawn, the one that carried the cursor past the last
    // building.
    EXPECT_FLOAT_EQ(part.build1Pos->Position().z - row.back()->Position().z,
                    static_cast<float>(part.spaceVal));
    // Every catch box laid follows the hero, in laying order.
    ASSERT_EQ(part.elevators.size(), row.size());
    EXPECT_EQ(part.eleCounter, static_cast<int32_t>(row.size()));
    for (size_t i = 0; i < row.size(); ++i) {
        EXPECT_EQ(part.elevators[i]->GetTransform().Parent(), row[i]);
        EXPECT_EQ(part.elevators[i]->spider.Get(), &hero);
    }
}

TEST(EndlessPart, AGapOfTheSmallestBoundPutsTheNextBuildingExactlyThatFar) {
    SegmentWorld t;
    EndlessPart& part = t.Segment("Seg");
    // The upper bound is exclusive, so 10 is the only gap that can be drawn and the row can be
    // foretold exactly.
    part.range1 = 10;
    part.range2 = 11;
    part.CreateBuilds(false);
    const auto& row = part.builds->Children();
    // From local -245 while the far end (214) is more than 250 ahead: -245, -235, ..., -45.
    ASSERT_EQ(row.size(), 21u);
    for (size_t i = 0; i < row.size(); ++i)
        EXPECT_FLOAT_EQ(row[i]->Position().z, -245.0f + 10.0f * i);
}

struct EndMarginCase {
    float cursorZ; // the far end is at local 214
    size_t buildings;
};

TEST(EndlessPart, APassAtTheEndMarginLaysNoBuildingButItsPickupsAndObstacles) {
    // At -36 the distance to the end is exactly 250, which is not more than the margin, so nothing
    // is built. At -36.5 it is 250.5 and one building fits, after which a gap of at least 32 ends
    // the pass.
    for (const EndMarginCase& c : {EndMarginCase{-36, 0}, {-30, 0}, {-36.5f, 1}}) {
        SegmentWorld t;
        EndlessPart& part = t.Segment("Seg", {}, c.cursorZ);
        part.obsCount = 3;
        part.CreateBuilds(false);
        EXPECT_EQ(part.builds->ChildCount(), c.buildings) << c.cursorZ;
        EXPECT_EQ(CountNamed(*part.takes, "Obstacle"), 0u);
        // Putting the cursor back gives the second pass the same start. Without this the -36.5
        // case would lay no second building, as the first pass moved the cursor beyond the margin.
        part.build1Pos->SetLocalPosition({-4, 0, c.cursorZ});
        part.CreateBuilds(false);
        EXPECT_EQ(part.builds->ChildCount(), 2 * c.buildings);
        EXPECT_EQ(CountNamed(*part.takes, "Obstacle"), 3u);
        // Pickups and obstacles share this container: 3 obstacles plus at least 5 pickups from
        // each of the two passes.
        EXPECT_GE(part.takes->ChildCount(), 3u + 10u);
    }
}

TEST(EndlessPart, EveryPassScattersFiveToFourteenPickupsOverTheStretch) {
    SegmentWorld t;
    // Standing the segment at 1000 keeps local and world z apart, so pickups placed in the wrong
    // space would show.
    EndlessPart& part = t.Segment("Seg", {0, 0, 1000});
    // Without obstacles the container grows by pickups alone, which lets its growth be compared
    // with takeCount.
    part.obsCount = 0;
    std::set<int32_t> counts;
    size_t before = 0;
    for (int pass = 0; pass < 200; ++pass) {
        part.build1Pos->SetLocalPosition({-4, 0, 0}); // no buildings, only pickups
        part.CreateBuilds(false);
        counts.insert(part.takeCount);
        EXPECT_EQ(part.takes->ChildCount() - before, static_cast<size_t>(part.takeCount));
        before = part.takes->ChildCount();
    }
    EXPECT_EQ(*counts.begin(), 5);
    EXPECT_EQ(*counts.rbegin(), 14);
    // Ten different values between 5 and 14 mean that each count was drawn at least once.
    EXPECT_EQ(counts.size(), 10u);
    for (sr::Transform* take : part.takes->Children()) {
        sr::Vec3 p = take->LocalPosition();
        EXPECT_FLOAT_EQ(p.x, 30.0f);
        EXPECT_GE(p.y, 14.0f);
        EXPECT_LE(p.y, 34.0f);
        EXPECT_GE(p.z, -200.0f);
        EXPECT_LE(p.z, -30.0f);
        EXPECT_FLOAT_EQ(take->Position().z, 1000.0f + p.z);
    }
    // tempTake refers to the pickup laid last, which is also the last child of the container.
    EXPECT_EQ(part.tempTake.Get(), &part.takes->Children().back()->GetObject());
}

TEST(EndlessPart, ObstaclesOnlyFromTheSecondPassAndIntoThePickupContainer) {
    SegmentWorld t;
    EndlessPart& part = t.Segment("Seg");
    part.obsCount = 7;
    part.CreateBuilds(false);
    EXPECT_TRUE(part.passFirstCreate);
    EXPECT_EQ(CountNamed(*part.takes, "Obstacle"), 0u);
    part.CreateBuilds(false);
    EXPECT_EQ(CountNamed(*part.takes, "Obstacle"), 7u);
    // Obstacles go under takes; the obs container gets none of them, despite its name.
    EXPECT_EQ(part.obs->ChildCount(), 0u);
    // The level driver's request at the first push lays them at once, and none when the count is 0.
    part.CreateObs();
    EXPECT_EQ(CountNamed(*part.takes, "Obstacle"), 14u);
    part.obsCount = 0;
    part.CreateObs();
    EXPECT_EQ(CountNamed(*part.takes, "Obstacle"), 14u);
    auto laid = sr::Trace::EventsNamed("segment laid");
    // Only the two CreateBuilds calls are recorded. The direct CreateObs calls lay obstacles
    // without adding an event.
    ASSERT_EQ(laid.size(), 2u);
    EXPECT_EQ(laid[0]["obstacles"], 0);
    EXPECT_EQ(laid[1]["obstacles"], 7);
    // The first pass brought the cursor to the far end, so the second lays no building.
    EXPECT_EQ(laid[0]["buildings"], static_cast<int>(part.builds->ChildCount()));
    EXPECT_EQ(laid[1]["buildings"], 0);
    EXPECT_EQ(laid[1]["pickups"], part.takeCount);
}

TEST(EndlessPart, ClearingResetsTheCursorAndEmptiesTheContainers) {
    SegmentWorld t;
    EndlessPart& part = t.Segment("Seg", {0, 0, 250});
    part.CreateBuilds(false);
    part.CreateBuilds(false);
    // The passes put nothing into obs, so an object is placed there by hand to show that this
    // container is emptied too.
    t.world.CreateObject("Leftover", &part.obs->GetObject());
    ASSERT_FALSE(part.elevators.empty());
    part.DisableAndActivate();
    sr::Vec3 cursor = part.build1Pos->LocalPosition();
    EXPECT_EQ(cursor.x, -4.0f);
    EXPECT_EQ(cursor.y, 0.0f);
    // The fixture starts the cursor at -245, so -220 can only come from the reset.
    EXPECT_EQ(cursor.z, -220.0f);
    EXPECT_TRUE(part.elevators.empty());
    EXPECT_TRUE(part.passFirstCreate);
    // The containers are counted after a frame, because the cleared children may stay listed until
    // their destruction is carried out.
    t.world.Frame(1.0 / 60);
    EXPECT_EQ(part.builds->ChildCount(), 0u);
    EXPECT_EQ(part.takes->ChildCount(), 0u);
    EXPECT_EQ(part.obs->ChildCount(), 0u);
    // The re-lay starts 220 behind the origin and, being a later pass, carries obstacles.
    part.obsCount = 2;
    part.CreateBuilds(false);
    // The segment's 250 minus 220 gives 30. The cursor was not set by hand, so this relies on the
    // clearing.
    EXPECT_FLOAT_EQ(part.builds->Children().front()->Position().z, 30.0f);
    EXPECT_EQ(CountNamed(*part.takes, "Obstacle"), 2u);
}

TEST(EndlessPart, StartPosPutsTheSegmentAtTheStreetsStart) {
    SegmentWorld t;
    // Each axis starts away from its expected value, so one left untouched would fail.
    EndlessPart& part = t.Segment("Seg", {5, 6, 900});
    part.StartPos();
    sr::Vec3 p = part.GetTransform().Position();
    EXPECT_EQ(p.x, 0.0f);
    EXPECT_EQ(p.y, 0.0f);
    EXPECT_EQ(p.z, 250.0f);
}

} // namespace
} // namespace game::test
