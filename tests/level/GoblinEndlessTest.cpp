// The chase street's run manager (colours, the first segment, the leapfrog at the middle markers)
// and the chase display's distance.

#include "level/GoblinEndless.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ScreenRect.hpp"
#include "goblin/GoblinHud.hpp"
#include "street/SegmentFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace game::test {
namespace {

// Night and day differ in both sky and fog, so a colour taken from the wrong index or the wrong
// table shows up. Night stands at index 0 of each table and day at index 1.
const sr::Color kNightSky{0.1f, 0.1f, 0.2f, 1}, kDaySky{0.5f, 0.7f, 0.9f, 1};
const sr::Color kNightFog{0.05f, 0.05f, 0.1f, 1}, kDayFog{0.6f, 0.7f, 0.8f, 1};

// A chase manager with two street segments, a camera, a day object and a hero. The members are
// initialised in the order they are declared, after the base that owns the world they are created
// in. Both segments begin at z 900, away from where a start puts them, so the tests can see that
// they were moved.
struct ChaseWorld : SegmentWorld {
    EndlessPart& part1 = Segment("EndlessPart", {0, 0, 900});
    EndlessPart& part2 = Segment("EndlessPart2", {0, 0, 900});
    sr::Camera& camera = world.CreateObject("Camera").AddComponent<sr::Camera>();
    sr::Object& otoJms = world.CreateObject("Day");
    sr::Transform& hero = world.CreateObject("Hero").GetTransform();
    GoblinEndless& chase = world.CreateObject("Chase").AddComponent<GoblinEndless>();

    // The argument is the index into both colour tables: 0 for night, 1 for day.
    explicit ChaseWorld(int32_t colors) {
        otoJms.SetActive(false);
        chase.end1 = &part1.GetObject();
        chase.end2 = &part2.GetObject();
        chase.otoJms = &otoJms;
        chase.levelColorsNums = colors;
        chase.cameraBackgroundColors = {kNightSky, kDaySky};
        chase.fogColors = {kNightFog, kDayFog};
        chase.mainCam = &camera;
        // The world stands still until the chase starts, so a time scale of 1 afterwards shows
        // that the start set it going.
        world.SetTimeScale(0);
    }
};

// What a street should look like for one colour number.
struct StreetCase {
    int32_t colors;
    const char* building;
    bool dayOn;
    sr::Color sky, fog;
};

TEST(GoblinEndless, StartLaysTheFirstSegmentAsANightOrADayStreet) {
    for (const StreetCase& c : {StreetCase{0, "NightBuilding", false, kNightSky, kNightFog},
                                {1, "DayBuilding", true, kDaySky, kDayFog}}) {
        ChaseWorld t(c.colors);
        t.chase.StartArcade(t.hero);
        EXPECT_EQ(t.camera.backgroundColor, c.sky);
        EXPECT_EQ(t.world.GetSystem<sr::RenderSystem>()->Settings().fogColor, c.fog);
        EXPECT_EQ(t.otoJms.ActiveSelf(), c.dayOn) << c.colors;
        EXPECT_TRUE(t.part1.GetObject().ActiveSelf());
        EXPECT_FALSE(t.part2.GetObject().ActiveSelf());
        // Both segments are moved to the start and given the hero, but only the first is active
        // and laid. The second stays empty until the first marker is passed.
        for (EndlessPart* part : {&t.part1, &t.part2}) {
            EXPECT_EQ(part->GetTransform().Position().z, 250.0f);
            EXPECT_EQ(part->spiTra.Get(), &t.hero);
        }
        // The row must be checked for being empty first, or the loop over its names would pass
        // with nothing laid.
        auto row = SegmentWorld::Live(*t.part1.builds);
        ASSERT_FALSE(row.empty());
        for (const std::string& name : row)
            EXPECT_EQ(name, c.building);
        EXPECT_TRUE(t.part2.builds->Children().empty());
        EXPECT_EQ(t.world.GetTime().timeScale, 1.0f);
    }
}

// A day street switches the day object on, but a night street does not switch it off. Its state
// before a night start therefore has to come from somewhere else.
TEST(GoblinEndless, ANightStreetLeavesTheDayObjectAsItWas) {
    ChaseWorld t(0);
    t.otoJms.SetActive(true);
    t.chase.StartArcade(t.hero);
    EXPECT_TRUE(t.otoJms.ActiveSelf());
}

TEST(GoblinEndless, EachMiddleMarkerMovesTheOtherSegmentAheadOnceInTwoSeconds) {
    ChaseWorld t(1);
    t.chase.StartArcade(t.hero);
    // The first child of a segment marks its far end. The reference is kept, so its position is
    // read afresh at each comparison.
    sr::Transform& next1 = *t.part1.GetTransform().GetChild(0);
    // Marker 8 (end1's): end2 goes to end1's far end, cleared and laid.
    t.chase.EndContinue(true);
    EXPECT_EQ(t.part2.GetTransform().Position().z, next1.Position().z);
    EXPECT_TRUE(t.part2.GetObject().ActiveSelf());
    // The first building stands 220 behind the origin of the moved segment, so the row was laid
    // after the move and not at the old place.
    EXPECT_FLOAT_EQ(t.part2.builds->Children().front()->Position().z, next1.Position().z - 220);
    EXPECT_EQ(t.part1.GetTransform().Position().z, 250.0f);
    // Passing a marker starts the wait that makes further markers count for nothing.
    EXPECT_TRUE(t.chase.waitForMidPass);
    // Within 2 seconds a marker does nothing.
    t.Frames(110);
    // At 110 frames the wait is nearly over but still holds, so the first segment must stay at
    // 250. Another 15 frames take it past the two seconds.
    t.chase.EndContinue(false);
    EXPECT_EQ(t.part1.GetTransform().Position().z, 250.0f);
    // After them marker 9 (end2's) takes end1 ahead of end2, and its old row goes.
    t.Frames(15);
    EXPECT_FALSE(t.chase.waitForMidPass);
    // The children are copied before the call, because afterwards the segment has a new row. The
    // call only requests destruction, so the old pointers can still be read until a frame runs.
    auto oldRow = t.part1.builds->Children();
    t.chase.EndContinue(false);
    sr::Transform& next2 = *t.part2.GetTransform().GetChild(0);
    EXPECT_EQ(t.part1.GetTransform().Position().z, next2.Position().z);
    for (sr::Transform* b : oldRow)
        EXPECT_TRUE(b->GetObject().DestroyRequested());
    EXPECT_FALSE(SegmentWorld::Live(*t.part1.builds).empty());
    auto moved = sr::Trace::EventsNamed("segment moved");
    // Two moves for three calls: the one made during the wait left no event.
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[0]["segment"], "EndlessPart2");
    EXPECT_EQ(moved[1]["segment"], "EndlessPart");
}

// Without its second segment and day sky the chase names each once, at its start; restarts and
// markers say nothing more.
TEST(GoblinEndless, EachMissingDesignerReferenceIsNamedOnceAtTheStart) {
    // The references are emptied before any frame runs, so the manager never sees them filled.
    ChaseWorld t(1);
    t.chase.end2 = {};
    t.chase.otoJms = {};
    // The mark is taken before the first frame, so the lines written at the manager's start are
    // among those compared.
    const uint64_t mark = sr::Log::Written();
    t.Frames(1);
    // Each round runs both markers and a restart, which between them need the absent segment and
    // the absent sky.
    for (int restart = 0; restart < 2; ++restart) {
        t.chase.StartArcade(t.hero);
        t.chase.EndContinue(true);
        t.chase.EndContinue(false);
        t.Frames(1);
    }
    const std::string tail = "; what needs it is skipped";
    // The whole list is compared, so a repeated line, an extra one or a changed order fails.
    EXPECT_EQ(sr::test::LogLinesSince(mark, "GoblinEndless:"),
              (std::vector<std::string>{
                  "GoblinEndless: the scene's data has no second street segment (end2)" + tail,
                  "GoblinEndless: the scene's data has no day sky (otoJms)" + tail}));
}

TEST(GoblinEndless, TheFirstLayingOfTheSecondSegmentCarriesNoObstacles) {
    ChaseWorld t(1);
    // Obstacles are wanted on both segments, so their absence later cannot come from a count of
    // zero.
    t.part1.obsCount = t.part2.obsCount = 4;
    t.chase.StartArcade(t.hero);
    // The first push asks both segments for obstacles; the second's go with its clearing.
    t.part1.CreateObs();
    t.part2.CreateObs();
    t.chase.EndContinue(true);
    // Obstacles are looked for among the children of the takes node. That pickups are there shows
    // the segment really was laid, not just emptied.
    auto live = SegmentWorld::Live(*t.part2.takes);
    EXPECT_EQ(std::count(live.begin(), live.end(), "Obstacle"), 0);
    EXPECT_FALSE(live.empty());
}

struct DistanceCase {
    float heroZ; // the finish is at 600
    const char* text;
};

// 123.5 becomes 124 and 122.5 becomes 122, both the even neighbour; rounding halves up would give
// 123 for the second. At z 599.6 the 0.4 left reads as 0.
TEST(GoblinHud, TheDistanceLeftRoundsHalvesToEvenAndHidesAtTheFinish) {
    SegmentWorld t;
    sr::Transform& hero = t.world.CreateObject("Hero").GetTransform();
    sr::Transform& finish = t.world.CreateObject("Finish").GetTransform();
    finish.SetPosition({30, 0, 600});
    sr::Object& shown = t.world.CreateObject("finishDis");
    auto& hud = t.world.CreateObject("Hud").AddComponent<GoblinHud>();
    hud.finishT = &shown.AddComponent<sr::ui::Text>();
    hud.finishDisO = &shown;
    shown.SetActive(false);
    hud.finishT->text = "-";
    // Before the chase starts nothing is measured.
    t.world.Frame(0.05);
    EXPECT_EQ(hud.finishT->text, "-");
    // From here on the distance is measured, and along z alone. The hero flies 20 above the
    // finish, so a straight line from 123.5 away would be about 125.1 and read 125.
    hud.StartGameOn(hero, finish);
    for (const DistanceCase& c :
         {DistanceCase{600 - 123.5f, "124"}, {600 - 122.5f, "122"}, {0, "600"}, {599.6f, "0"}}) {
        hero.SetPosition({30, 20, c.heroZ});
        t.world.Frame(0.05);
        EXPECT_EQ(hud.finishT->text, c.text) << c.heroZ;
    }
    // Measured while hidden; shown once the camera's shot ends; hidden again at the finish.
    EXPECT_FALSE(shown.ActiveSelf());
    // The text was kept up to date while hidden, so it is already right at the moment it appears.
    hud.ShowFinishDis();
    EXPECT_TRUE(shown.ActiveSelf());
    hero.SetPosition({30, 20, 600});
    t.world.Frame(0.05);
    EXPECT_FALSE(shown.ActiveSelf());
    EXPECT_EQ(hud.finishT->text, "0");
}

// Seven steps make 0.14 seconds and two more make 0.18, so the warning has to end between those
// times.
TEST(GoblinHud, TheBombWarningShowsForALittleOverAnInstant) {
    SegmentWorld t;
    sr::Object& img = t.world.CreateObject("bombIndicator");
    auto& hud = t.world.CreateObject("Hud").AddComponent<GoblinHud>();
    hud.bombIndicatorImg = &img.AddComponent<sr::ui::ScreenRect>();
    img.SetActive(false);
    hud.ThrowingBomb();
    EXPECT_TRUE(img.ActiveSelf());
    for (int step = 0; step < 7; ++step)
        t.world.Frame(sr::Time::kStep); // 0.14 s
    EXPECT_TRUE(hud.throwing);
    for (int step = 0; step < 2; ++step)
        t.world.Frame(sr::Time::kStep);
    EXPECT_FALSE(hud.throwing);
    EXPECT_FALSE(img.ActiveSelf());
}

TEST(GoblinHud, ANewRunClearsTheOldDistanceAndWarningAtOnce) {
    SegmentWorld t;
    auto& hud = t.world.CreateObject("Hud").AddComponent<GoblinHud>();
    sr::Object& shown = t.world.CreateObject("finishDis");
    hud.finishDisO = &shown;
    hud.finishT = &shown.AddComponent<sr::ui::Text>();
    sr::Object& img = t.world.CreateObject("bombIndicator");
    hud.bombIndicatorImg = &img.AddComponent<sr::ui::ScreenRect>();
    // The state of a running chase is set by hand here, without a hero or a finish.
    hud.gameOn = true;
    hud.finishT->text = "423";
    hud.ThrowingBomb();
    // No frame runs between this call and the checks, so the call itself has to do the clearing.
    hud.ResetForNewRun();
    EXPECT_FALSE(shown.ActiveSelf());
    EXPECT_TRUE(hud.finishT->text.empty());
    EXPECT_FALSE(img.ActiveSelf());
    EXPECT_FALSE(hud.gameOn) << "the distance waits for the new chase";
}

} // namespace
} // namespace game::test
