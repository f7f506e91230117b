// The endless street on the real level scene, once the tutorial is done: stage 0 played by a
// script, the two street segments leapfrogging ahead of the hero.

#include "content/Scenes.hpp"
#include "content/Systems.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "engine/device/TestDevice.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/GameManager.hpp"
#include "goblin/GoblinEndless.hpp"
#include "hero/Spider.hpp"
#include "level/Hud.hpp"
#include "level/PlayManager.hpp"
#include "street/Elevator.hpp"
#include "street/EndlessPart.hpp"
#include "tests/scenarios/LevelRun.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

TEST(EndlessStreetScenario, OnStageZeroTheSegmentsLeapfrogAheadOfTheHero) {
    sr::test::LevelRun run("endless", [](game::GameManager& gm) {
        gm.tutoDone = true;
        gm.endlessDoneCount = 0;
    });
    ASSERT_NE(run.playManager, nullptr);
    ASSERT_TRUE(run.playManager->endlessLevel && run.playManager->endlessLevel->ActiveSelf());
    game::EndlessPart* first = run.playManager->endlessPart.Get();
    game::EndlessPart* second = run.playManager->endlessPart2.Get();
    ASSERT_TRUE(first && second);
    // Stage 0: 5 obstacles a pass; the first segment laid at the street's start, the second waiting.
    EXPECT_EQ(first->obsCount, 5);
    EXPECT_EQ(second->obsCount, 5);
    EXPECT_EQ(first->GetTransform().Position().z, 250.0f);
    EXPECT_FALSE(second->GetObject().ActiveSelf());
    EXPECT_FALSE(first->builds->Children().empty());
    ASSERT_TRUE(run.Ui().Click("start"));
    run.Frames(45);
    // The first push asked both segments for obstacles.
    EXPECT_GE(first->takes->ChildCount(), 5u + 5u);
    const auto moves = [] { return sr::Trace::EventsNamed("segment moved").size(); };
    for (int beat = 0; beat < 600 && moves() < 3 && !run.hud->nextpanelShowed; ++beat)
        run.Beat();
    ASSERT_GE(moves(), 3u);
    auto moved = sr::Trace::EventsNamed("segment moved");
    EXPECT_EQ(moved[0]["segment"], "EndlessPart2");
    EXPECT_EQ(moved[1]["segment"], "EndlessPart");
    EXPECT_EQ(moved[2]["segment"], "EndlessPart2");
    // Each move takes the segment one stride further; the street never holds more than two.
    for (size_t i = 1; i < moved.size(); ++i)
        EXPECT_FLOAT_EQ(moved[i]["position"][2].get<float>() - moved[i - 1]["position"][2].get<float>(),
                        200.0f);
    EXPECT_LE(first->builds->ChildCount() + second->builds->ChildCount(), 30u);
    auto laid = sr::Trace::EventsNamed("segment laid");
    ASSERT_GE(laid.size(), 4u);
    EXPECT_EQ(laid[1]["obstacles"], 0); // the second segment's first pass
    EXPECT_EQ(laid[2]["obstacles"], 5);
}

TEST(EndlessStreetScenario, AHeroSpawnedAgainHoldsOnToTheBuildingsTheSegmentsAlreadyHold) {
    sr::test::LevelRun run("endless", [](game::GameManager& gm) {
        gm.tutoDone = true;
        gm.endlessDoneCount = 0;
    });
    ASSERT_NE(run.playManager, nullptr);
    game::EndlessPart* first = run.playManager->endlessPart.Get();
    ASSERT_TRUE(first && !first->elevators.empty());
    run.playManager->StartGame();
    run.Frames(2);
    sr::Transform& hero = run.playManager->tempSpider->GetTransform();
    for (const sr::Ref<game::Elevator>& elevator : first->elevators)
        EXPECT_EQ(elevator->spider.Get(), &hero);
}

} // namespace
