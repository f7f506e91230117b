#include "ArcadeWorld.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace game;
using namespace game::test;

TEST(ArcadeRun, TheScoreIsTheRunningTimeRoundedHalfToEven) {
    struct Case {
        int frames;
        float seconds;
        int32_t score;
    };
    // 2.5 s and 3.5 s in exact quarters; 2.6 s in fifths.
    for (const Case& c : {Case{10, 0.25f, 2}, Case{14, 0.25f, 4}, Case{13, 0.2f, 3}}) {
        SCOPED_TRACE(c.frames * c.seconds);
        ArcadeWorld t;
        t.Hero().isStart = true;
        t.Frames(c.frames, c.seconds);
        EXPECT_EQ(t.arcade->score, c.score);
        // The HUD shows the score of the frame before, every frame.
        t.Frames(1, 0);
        EXPECT_EQ(t.hud->scoreText->text, std::to_string(c.score));
        EXPECT_EQ(t.hud->carpanText->text, "x1");
    }
}

TEST(ArcadeRun, MarkersMultiplyAndPizzasAddToTheMultiplier) {
    struct Case {
        const char* name;
        std::vector<int32_t> markers;
        std::vector<int32_t> carpans; // after each marker
    };
    const Case cases[] = {
        {"every part", {11, 12, 13, 14, 15}, {2, 6, 24, 120, 720}},
        {"pizza first", {Triggerer::kPizza, 11}, {2, 4}},
        {"a marker twice", {11, 11}, {2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArcadeWorld t;
        Spider& hero = t.Hero();
        for (size_t i = 0; i < c.markers.size(); ++i) {
            hero.TrigAnim(c.markers[i], t.MakeMarker(c.markers[i]));
            EXPECT_EQ(t.arcade->carpan, c.carpans[i]) << "after marker " << i;
        }
    }
}

TEST(ArcadeRun, TheMultiplierRaisesThePointsAlreadyEarned) {
    ArcadeWorld t;
    t.Hero().isStart = true;
    t.arcade->time = 100;
    t.Frames(1, 0);
    EXPECT_EQ(t.arcade->score, 100);
    t.Hero().TrigAnim(11, t.MakeMarker(11));
    t.Frames(1, 0);
    EXPECT_EQ(t.arcade->score, 200);
}

TEST(ArcadeRun, EachPartShowsItsRangeStarsAndColoursAndTheLastChangesNone) {
    ArcadeWorld t;
    auto shown = [&t] {
        return std::tuple{t.hud->miniMap->MinValue(), t.hud->miniMap->MaxValue(),  t.hud->stars[0]->sprite,
                          t.hud->stars[4]->sprite,    t.camera->backgroundColor.r, t.Fog().g};
    };
    EXPECT_EQ(t.arcade->partNum, ArcadeManager::kStartPart);
    // Part 1 runs from the spawn point to the first part end.
    EXPECT_EQ(shown(), std::tuple(5.0f, 105.0f, std::string("gold"), std::string("empty"), 0.1f, 0.1f));
    EXPECT_EQ(t.hud->stars[1]->sprite, "empty");
    for (int32_t marker = 11; marker <= 14; ++marker)
        t.Hero().TrigAnim(marker, t.MakeMarker(marker));
    EXPECT_EQ(t.arcade->partNum, 5);
    const auto part5 = shown();
    EXPECT_EQ(part5, std::tuple(405.0f, 505.0f, std::string("gold"), std::string("gold"), 0.5f, 0.5f));

    t.Hero().TrigAnim(15, t.MakeMarker(15));
    EXPECT_EQ(t.arcade->partNum, 6);
    EXPECT_EQ(t.arcade->carpan, 720);
    EXPECT_EQ(shown(), part5);
    EXPECT_EQ(sr::Trace::EventsNamed("part entered").size(), 5u);
}

TEST(ArcadeRun, TheScoreStandsStillButIsShownBeforeTheStartAndAfterAFailure) {
    ArcadeWorld t;
    Spider& hero = t.Hero();
    t.Frames(8, 0.25f);
    EXPECT_EQ(t.arcade->score, 0);
    hero.isStart = true;
    t.Frames(12, 0.25f);
    EXPECT_EQ(t.arcade->score, 3);
    // No coils: the fall zone fails him and stops time; even with time running again the score
    // stays, and the HUD keeps writing it.
    hero.TrigAnim(Triggerer::kFallZone, t.MakeMarker(Triggerer::kFallZone));
    EXPECT_TRUE(t.hud->arcFail->ActiveSelf());
    t.world.SetTimeScale(1);
    t.hud->scoreText->text = "";
    t.Frames(8, 0.25f);
    EXPECT_EQ(t.arcade->score, 3);
    EXPECT_EQ(t.hud->scoreText->text, "3");
}

TEST(ArcadeRun, ARestartStartsAFreshRunWithANewHeroAtTheSpawnPoint) {
    ArcadeWorld t;
    sr::Ref<Spider> old = &t.Hero();
    old->isStart = true;
    old->TrigAnim(11, t.MakeMarker(11));
    old->GetTransform().SetPosition({30, 40, 300});
    t.Frames(8, 0.25f);
    ASSERT_EQ(t.arcade->score, 4);
    t.hud->endOverShowed = true;
    t.arcade->waitForMidPass = true; // a segment just moved: the wait outlives the restart
    t.hud->StartGame();
    EXPECT_FALSE(old->GetObject().ActiveSelf()) << "out of play before this frame's steps";
    t.Steps(1);
    EXPECT_FALSE(old);
    ASSERT_TRUE(t.arcade->spider);
    EXPECT_EQ(t.hud->spider.Get(), t.arcade->spider.Get());
    EXPECT_EQ(t.Hero().GetTransform().Position(), ArcadeWorld::kBorn);
    EXPECT_TRUE(t.Hero().isEndless);
    EXPECT_EQ(t.camera->GetComponent<FollowTarget>()->target.Get(), &t.Hero().GetTransform());
    EXPECT_EQ(t.arcade->score, 0);
    EXPECT_EQ(t.arcade->carpan, 1);
    EXPECT_EQ(t.arcade->partNum, ArcadeManager::kStartPart);
    EXPECT_FALSE(t.hud->endOverShowed);
    EXPECT_TRUE(t.arcade->waitForMidPass);
    EXPECT_EQ(t.hud->stars[1]->sprite, "empty");
    EXPECT_EQ(t.world.FindAll<Spider>().size(), 1u);
    // Both segments back at the start, only the first one on.
    EXPECT_EQ(t.arcade->end1->GetTransform().Position(), sr::Vec3(0, 0, 250));
    EXPECT_EQ(t.arcade->end2->GetTransform().Position(), sr::Vec3(0, 0, 250));
    EXPECT_TRUE(t.arcade->end1->ActiveSelf());
    EXPECT_FALSE(t.arcade->end2->ActiveSelf());
    // The street's buildings stay from run to run, and every catch box follows the new hero.
    const std::vector<Elevator*> boxes = t.world.FindAll<Elevator>();
    ASSERT_FALSE(boxes.empty());
    for (const Elevator* box : boxes)
        EXPECT_EQ(box->spider.Get(), &t.Hero().GetTransform());
}

TEST(ArcadeRun, ARestartLaysTheStreetAsAFreshRunDoes) {
    ArcadeWorld t;
    const auto takes = [](const sr::Ref<sr::Object>& end) {
        return end->GetComponent<EndlessPart>()->takes->ChildCount();
    };
    for (int32_t marker : {Triggerer::kFirstSegmentMiddle, Triggerer::kSecondSegmentMiddle}) {
        t.Hero().TrigAnim(marker,
                          marker == Triggerer::kFirstSegmentMiddle ? *t.arcade->end1 : *t.arcade->end2);
        t.Seconds(2.1f);
    }
    ASSERT_GT(sr::Trace::EventsNamed("segment laid").back().at("obstacles"), 0);
    t.hud->StartGame();
    t.Steps(1);
    // What the last run left lies no more, and the first pass brings pickups and no obstacle, as
    // a fresh run's does.
    EXPECT_EQ(sr::Trace::EventsNamed("segment laid").back().at("obstacles"), 0);
    EXPECT_EQ(takes(t.arcade->end1),
              static_cast<size_t>(t.arcade->end1->GetComponent<EndlessPart>()->takeCount));
    EXPECT_EQ(takes(t.arcade->end2), 0u);
}

TEST(ArcadeRun, EachPassIsLaidWithTheObstaclesAndHeightsOfThePartItLiesIn) {
    ArcadeWorld t;
    // Part n: n obstacles a pass, of the first n kinds, everything at height 10 n.
    for (int32_t n = 1; n <= 6; ++n)
        t.arcade->partStreets.push_back(
            {.obstacles = n, .obstacleKinds = n, .minY = 10.0f * n, .maxY = 10.0f * n});
    for (int i = 0; i < 6; ++i)
        t.arcade->obstacleKinds.push_back({"Kind" + std::to_string(i), [](sr::Object&) {}});
    t.hud->StartGame();
    t.Steps(1);
    const auto heights = [&](const sr::Ref<sr::Object>& end) {
        std::vector<float> ys;
        for (const sr::Transform* take : end->GetComponent<EndlessPart>()->takes->Children())
            if (!take->GetObject().DestroyRequested()) ys.push_back(take->Position().y);
        return ys;
    };
    // The first segment's stretch (z 50 to 220) lies mostly in part 2 (the part ends stand 100
    // apart from z 5); its first pass lays pickups only.
    for (float y : heights(t.arcade->end1))
        EXPECT_EQ(y, 20.0f);
    t.Hero().TrigAnim(Triggerer::kFirstSegmentMiddle, *t.arcade->end1); // to z 450: part 4
    t.Seconds(2.1f);
    for (float y : heights(t.arcade->end2))
        EXPECT_EQ(y, 40.0f);
    t.Hero().TrigAnim(Triggerer::kSecondSegmentMiddle, *t.arcade->end2); // to z 650: past the last end
    t.Steps(1);
    const nlohmann::json laid = sr::Trace::EventsNamed("segment laid").back();
    EXPECT_EQ(laid.at("obstacles"), 6);
    const EndlessPart& last = *t.arcade->end1->GetComponent<EndlessPart>();
    EXPECT_EQ(last.obsPre.size(), 6u);
    for (float y : heights(t.arcade->end1))
        EXPECT_EQ(y, 60.0f);
}

TEST(ArcadeRun, TheScoreStopsWhileTheHeroIsHidden) {
    ArcadeWorld t;
    t.Hero().isStart = true;
    t.Frames(8, 0.25f);
    ASSERT_EQ(t.arcade->score, 2);
    t.hud->CloseSpider(); // the HERO button of the pause panel
    t.Frames(40, 0.25f);
    EXPECT_EQ(t.arcade->score, 2) << "no points while he is hidden";
    t.hud->CloseSpider();
    t.Frames(8, 0.25f);
    EXPECT_EQ(t.arcade->score, 4);
}

TEST(ArcadeRun, TheMiddleMarkersMoveASegmentAheadAtMostOnceInTwoSeconds) {
    ArcadeWorld t;
    Spider& hero = t.Hero();
    sr::Object& end1 = *t.arcade->end1;
    sr::Object& end2 = *t.arcade->end2;
    const size_t firstRow = end1.GetComponent<EndlessPart>()->builds->ChildCount();
    ASSERT_GT(firstRow, 0u);
    hero.TrigAnim(Triggerer::kFirstSegmentMiddle, end1);
    EXPECT_TRUE(end2.ActiveSelf());
    EXPECT_EQ(end2.GetTransform().Position(), sr::Vec3(0, 0, 450));
    EXPECT_TRUE(t.arcade->waitForMidPass);
    // Within 2 seconds the other marker moves nothing.
    t.Seconds(1.9f);
    hero.TrigAnim(Triggerer::kSecondSegmentMiddle, end2);
    EXPECT_EQ(end1.GetTransform().Position(), sr::Vec3(0, 0, 250));
    t.Seconds(0.2f);
    EXPECT_FALSE(t.arcade->waitForMidPass);
    hero.TrigAnim(Triggerer::kSecondSegmentMiddle, end2);
    EXPECT_EQ(end1.GetTransform().Position(), sr::Vec3(0, 0, 650));
    // The moved segment takes its row along; the pickups and obstacles passed go with the move.
    t.Steps(1);
    const EndlessPart& moved = *end1.GetComponent<EndlessPart>();
    EXPECT_EQ(moved.builds->ChildCount(), firstRow);
    EXPECT_EQ(moved.takes->ChildCount(), static_cast<size_t>(moved.takeCount + moved.obsCount));
    EXPECT_EQ(sr::Trace::EventsNamed("segment moved").size(), 2u);
}

TEST(ArcadeRun, TheStreetHoldsTwoPassesHoweverManyAreLaid) {
    for (int passes : {4, 40, 400}) {
        SCOPED_TRACE(passes);
        ArcadeWorld t;
        size_t most = 0;
        for (int i = 0; i < passes; ++i) {
            const bool first = i % 2 == 0;
            t.Hero().TrigAnim(first ? Triggerer::kFirstSegmentMiddle : Triggerer::kSecondSegmentMiddle,
                              first ? *t.arcade->end1 : *t.arcade->end2);
            t.Seconds(2.1f);
            size_t lying = 0;
            for (const sr::Ref<sr::Object>& end : {t.arcade->end1, t.arcade->end2})
                lying += end->GetComponent<EndlessPart>()->takes->ChildCount();
            most = std::max(most, lying);
        }
        // A pass lays at most 14 pickups and the fixture's 5 obstacles.
        EXPECT_LE(most, 2u * (14 + 5));
        EXPECT_EQ(sr::Trace::EventsNamed("segment moved").size(), static_cast<size_t>(passes));
    }
}

// A run manager without its second segment, HUD and camera names each once, at its start; the
// restarts and markers that need them say nothing more.
TEST(ArcadeRun, EachMissingDesignerReferenceIsNamedOnceAtTheStart) {
    ArcadeWorld t;
    const uint64_t mark = sr::Log::Written();
    auto& bare = t.world.CreateObject("Bare").AddComponent<ArcadeManager>();
    bare.spiderTemplates = t.arcade->spiderTemplates;
    bare.born = t.arcade->born;
    bare.end1 = t.arcade->end1;
    bare.points = t.arcade->points;
    bare.endlessColors = t.arcade->endlessColors;
    t.Steps(1);
    for (int restart = 0; restart < 2; ++restart) {
        bare.StartArcade();
        bare.EndContinue(true);
        bare.EndContinue(false);
        t.Steps(1);
    }
    const std::string tail = "; what needs it is skipped";
    EXPECT_EQ(sr::test::LogLinesSince(mark, "ArcadeManager:"),
              (std::vector<std::string>{
                  "ArcadeManager: the scene's data has no second street segment (end2)" + tail,
                  "ArcadeManager: the scene's data has no HUD (hud)" + tail,
                  "ArcadeManager: the scene's data has no camera (cam)" + tail}));
}
