// The endless street on the real level scene, once the tutorial is done: stage 0 played by a
// script to the finish with the bomber chasing, and a fall that one continue flies on from.

#include "content/Scenes.hpp"
#include "content/Systems.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "engine/device/TestDevice.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/GameManager.hpp"
#include "game/SaveFile.hpp"
#include "goblin/Goblin.hpp"
#include "hero/Spider.hpp"
#include "level/GoblinEndless.hpp"
#include "level/Hud.hpp"
#include "level/PlayManager.hpp"
#include "street/Elevator.hpp"
#include "street/EndlessPart.hpp"
#include "street/Obstacle.hpp"
#include "tests/scenarios/LevelRun.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Game seconds between two events in the trace.
double Between(const nlohmann::json& a, const nlohmann::json& b) {
    return b["time"].get<double>() - a["time"].get<double>();
}

TEST(EndlessStreetScenario, EveryStageBeginsWithNoObstacleOnTheFirst200Units) {
    for (int32_t stage : {0, 3, 9, 25}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        sr::test::LevelRun run("gentle", [stage](game::GameManager& gm) {
            gm.tutoDone = true;
            gm.endlessDoneCount = stage;
        });
        ASSERT_NE(run.playManager, nullptr);
        const float startZ = run.playManager->bornPos->Position().z;
        ASSERT_TRUE(run.Ui().Click("start"));
        run.Frames(45); // past the first push, which lays the first obstacles
        game::EndlessPart* first = run.playManager->endlessPart.Get();
        ASSERT_TRUE(first);
        // From where his first push left the roof.
        EXPECT_NEAR(first->obstacleFreeUntilZ, startZ + 200, 1);
        size_t obstacles = 0;
        for (const game::Obstacle* o : first->takes->GetObject().GetComponentsInChildren<game::Obstacle>()) {
            ++obstacles;
            EXPECT_GE(o->GetTransform().Position().z, std::max(startZ + 200, first->obstacleFreeUntilZ));
        }
        // The stretch past the free start still carries the stage's obstacles: the longer
        // stages lay more a pass, some of them there.
        if (stage >= 9) {
            EXPECT_GT(obstacles, 0u);
        }
    }
}

TEST(EndlessStreetScenario, StageZeroIsPlayedToTheFinishWithTheBomberChasingAndTheSegmentsLeapfrogging) {
    // Shields enough to take every bomb and obstacle a steady rhythm of presses runs into, so the
    // script reaches the finish whatever the draws put in its way.
    sr::test::LevelRun run("endless", [](game::GameManager& gm) {
        gm.tutoDone = true;
        gm.endlessDoneCount = 0;
        gm.shields = 40;
        gm.coins = 3;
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
    // The bomber waits 30 behind the spawn point; the backdrop stands from 512 behind it.
    ASSERT_TRUE(run.playManager->goblin);
    EXPECT_FLOAT_EQ(run.playManager->goblin->GetTransform().Position().z,
                    run.playManager->bornPos->Position().z - 30);
    EXPECT_FALSE(run.playManager->goblin->playing);
    EXPECT_EQ(sr::Trace::EventsNamed("backdrop laid").at(0)["startZ"], -512);

    ASSERT_TRUE(run.Ui().Click("start"));
    run.Frames(45);
    // The first push asked both segments for obstacles; those of the first segment drawn on the
    // street's free start are left out, its 5 to 14 pickups stay.
    EXPECT_GE(first->takes->ChildCount(), 5u);
    const auto finished = [] { return !sr::Trace::EventsNamed("finish reached").empty(); };
    for (int beat = 0; beat < 600 && !finished(); ++beat)
        run.Beat();
    ASSERT_TRUE(finished()) << "the script did not reach the finish";
    // Pickups are over once the portal has him; the booking adds two coins to what he holds now.
    const int coinsAtFinish = game::GameManager::manager->coins;
    for (int i = 0; i < 60 * 10 && !run.hud->nextpanelShowed; ++i)
        run.Frames(1);
    ASSERT_TRUE(run.hud->nextpanelShowed);

    // The bomber shot: the game stops while the camera looks back, then goes on.
    const auto shotStart = sr::Trace::EventsNamed("camera shot started");
    const auto shotEnd = sr::Trace::EventsNamed("camera shot ended");
    ASSERT_EQ(shotStart.size(), 1u);
    ASSERT_EQ(shotEnd.size(), 1u);
    EXPECT_DOUBLE_EQ(Between(shotStart[0], shotEnd[0]), 0.0); // no game time passes in the shot
    EXPECT_GT(shotEnd[0]["frame"].get<int>(), shotStart[0]["frame"].get<int>() + 10);
    EXPECT_EQ(sr::Trace::EventsNamed("bomber started").size(), 1u);

    // The segments leapfrog: each move takes the other one a stride ahead.
    auto moved = sr::Trace::EventsNamed("segment moved");
    ASSERT_GE(moved.size(), 3u);
    for (size_t i = 0; i < moved.size(); ++i)
        EXPECT_EQ(moved[i]["segment"], i % 2 == 0 ? "EndlessPart2" : "EndlessPart");
    for (size_t i = 1; i < moved.size(); ++i)
        EXPECT_FLOAT_EQ(moved[i]["position"][2].get<float>() - moved[i - 1]["position"][2].get<float>(),
                        200.0f);
    EXPECT_LE(first->builds->ChildCount() + second->builds->ChildCount(), 30u);
    auto laid = sr::Trace::EventsNamed("segment laid");
    ASSERT_GE(laid.size(), 4u);
    EXPECT_EQ(laid[1]["obstacles"], 0); // the second segment's first pass
    EXPECT_EQ(laid[2]["obstacles"], 5);

    // Bombs at the drawn intervals: a throw every 2.5 to 3.5 s of play, none while stopped.
    const auto armed = sr::Trace::EventsNamed("bomb armed");
    ASSERT_GE(armed.size(), 3u);
    for (size_t i = 1; i < armed.size(); ++i) {
        EXPECT_GE(Between(armed[i - 1], armed[i]), 2.5 - 0.02) << "throw " << i;
        EXPECT_LE(Between(armed[i - 1], armed[i]), 3.5 + 0.04) << "throw " << i;
    }
    EXPECT_GE(sr::Trace::EventsNamed("bomb thrown").size(), armed.size() - 1);
    EXPECT_FALSE(run.playManager->goblin->playing); // stopped at the finish

    // The finish at 600 units, the portal, and the stage booked.
    const auto finish = sr::Trace::EventsNamed("finish reached");
    ASSERT_EQ(finish.size(), 1u);
    EXPECT_NEAR(finish[0]["position"][2].get<float>(), 600.0f, 2.0f);
    EXPECT_TRUE(run.playManager->tempPortal);
    ASSERT_TRUE(run.hud->levelText2);
    EXPECT_EQ(run.hud->levelText2->text, "Level 1");
    sr::Result<game::LoadedSave> saved = game::ReadSaveFile(run.data);
    ASSERT_TRUE(saved) << saved.GetError().message;
    EXPECT_EQ(saved.Value().data.endlessDoneCount, 1);
    EXPECT_EQ(saved.Value().data.coins, coinsAtFinish + 2);
}

TEST(EndlessStreetScenario, AFallWithoutCoilsFreezesTheGameAndOneContinueFliesOn) {
    // The pickup lessons are done, so none stops play while the hero falls through pickups.
    sr::test::LevelRun run("endless-fall", [](game::GameManager& gm) {
        gm.tutoDone = true;
        gm.endlessDoneCount = 0;
        gm.flyTaken = gm.coinTaken = gm.shieldTaken = gm.coilSTaken = gm.pizzaTaken = true;
    });
    ASSERT_NE(run.playManager, nullptr);
    ASSERT_TRUE(run.Ui().Click("start"));
    ASSERT_EQ(run.hud->run.Coils(), 0);
    // No presses: the hero drops from his leap into the fall zone.
    for (int i = 0; i < 60 * 20 && !sr::Trace::EventsNamed("failure panel shown").size(); ++i)
        run.Frames(1);
    ASSERT_EQ(sr::Trace::EventsNamed("failure panel shown").size(), 1u);
    game::Spider* hero = run.playManager->spider.Get();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(run.world.GetTime().timeScale, 0.0f);
    EXPECT_TRUE(run.hud->levelFail && run.hud->levelFail->ActiveInHierarchy());
    EXPECT_FALSE(run.hud->levelFailCntBDis && run.hud->levelFailCntBDis->ActiveInHierarchy());
    const sr::Vec3 fellAt = hero->GetTransform().Position();
    run.Frames(30);
    EXPECT_EQ(hero->GetTransform().Position(), fellAt); // frozen

    // The rewarded video's reward: he flies on from higher up and further along, and so does the bomber.
    run.hud->RewardEarn(3);
    run.Frames(1);
    EXPECT_EQ(run.world.GetTime().timeScale, 1.0f);
    EXPECT_FALSE(run.hud->levelFail->ActiveInHierarchy());
    const sr::Vec3 back = hero->GetTransform().Position();
    EXPECT_NEAR(back.y, fellAt.y + 15, 1.0f);
    EXPECT_NEAR(back.z, fellAt.z + 5, 1.0f);
    ASSERT_TRUE(run.playManager->goblin);
    EXPECT_TRUE(run.playManager->goblin->playing);

    // A second fall: the panel again, its continue covered this time.
    for (int i = 0; i < 60 * 30 && sr::Trace::EventsNamed("failure panel shown").size() < 2; ++i)
        run.Frames(1);
    ASSERT_EQ(sr::Trace::EventsNamed("failure panel shown").size(), 2u);
    EXPECT_EQ(run.world.GetTime().timeScale, 0.0f);
    EXPECT_TRUE(run.hud->levelFailCntBDis && run.hud->levelFailCntBDis->ActiveInHierarchy());
    EXPECT_EQ(sr::Trace::EventsNamed("failure panel shown")[1]["continueCovered"], true);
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
