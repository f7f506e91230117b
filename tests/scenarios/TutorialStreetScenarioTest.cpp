// The tutorial street on the real level scene: played by a script to the finish, and a fall
// without coils.

#include "content/Scenes.hpp"
#include "content/Systems.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "engine/device/TestDevice.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/GameManager.hpp"
#include "game/SaveFile.hpp"
#include "hero/Spider.hpp"
#include "level/Hud.hpp"
#include "level/PlayManager.hpp"
#include "street/Triggerer.hpp"
#include "tests/scenarios/LevelRun.hpp"
#include "tutorial/TutorialSc.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

TEST(TutorialStreetScenario, AScriptPlaysToTheFinishThePortalDrawsTheHeroInAndTheStageIsBooked) {
    sr::test::LevelRun run("tutorial");
    ASSERT_NE(run.playManager, nullptr);
    ASSERT_NE(run.hud, nullptr);
    ASSERT_TRUE(run.playManager->tutoLevel && run.playManager->tutoLevel->ActiveSelf());
    ASSERT_TRUE(run.Ui().Click("start"));
    run.Frames(45);
    // Two minutes of play at most; a fall on the tutorial street brings a new hero.
    for (int beat = 0; beat < 300 && !run.hud->nextpanelShowed; ++beat)
        run.Beat();
    ASSERT_TRUE(run.hud->nextpanelShowed);
    game::Spider* hero = run.playManager->spider.Get();
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->isFinish);
    EXPECT_LT(hero->GetTransform().LocalScale().x, 0.3f);
    ASSERT_TRUE(run.playManager->tempPortal);
    // Drawn toward the portal, which stands 20 ahead of where the finish was touched.
    const auto finish = sr::Trace::EventsNamed("finish reached");
    ASSERT_EQ(finish.size(), 1u);
    const float touchedZ = finish[0].at("position")[2].get<float>();
    EXPECT_GT(hero->GetTransform().Position().z, touchedZ + 5);
    EXPECT_TRUE(run.hud->nextPanel && run.hud->nextPanel->ActiveInHierarchy());
    ASSERT_TRUE(run.hud->levelText2);
    EXPECT_EQ(run.hud->levelText2->text, "Level 0");
    sr::Result<game::LoadedSave> saved = game::ReadSaveFile(run.data);
    ASSERT_TRUE(saved) << saved.GetError().message;
    EXPECT_TRUE(saved.Value().data.tutoDone);
}

TEST(TutorialStreetScenario, ANewcomerMeetsEveryLessonWhereTheStreetPlacesItAndHisPressesMoveItOn) {
    sr::test::LevelRun run("lessons");
    ASSERT_NE(run.playManager, nullptr);
    // Each lesson step as it comes: the lesson, the step, where the hero was, what moved it.
    struct Met {
        int lesson, step;
        float z;
        std::string by;
    };
    std::vector<Met> met;
    size_t seen = 0;
    std::string by = "the HUD's start";
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            run.Frames(1);
            const auto& events = sr::Trace::Events();
            for (; seen < events.size(); ++seen) {
                if (events[seen].at("event") == "hero hung") by = "a strand stuck";
                if (events[seen].at("event") != "lesson step") continue;
                const game::Spider* hero = run.playManager->spider.Get();
                met.push_back({events[seen].at("lesson"), events[seen].at("step"),
                               hero ? hero->GetTransform().Position().z : 0.0f, by});
            }
            by = "the street"; // what the test pressed is routed in the frame after the press
        }
    };
    frames(1);
    by = "START";
    ASSERT_TRUE(run.Ui().Click("start"));
    frames(45);
    for (int beat = 0; beat < 300 && !run.hud->nextpanelShowed; ++beat) {
        // A lesson that stops play is read on at once.
        for (by = "NEXT"; run.world.GetTime().timeScale == 0 && run.Ui().Click("lesson-next"); by = "NEXT")
            frames(1);
        by = "POWER";
        run.Ui().Press("power");
        frames(6);
        run.Ui().Release("power");
        frames(18);
    }
    ASSERT_TRUE(run.hud->nextpanelShowed);

    struct Lesson {
        int lesson;
        float fromZ, toZ; // where it starts
        std::vector<int> steps;
        std::vector<std::string> movedBy; // what moved it on to each later step
    };
    const std::string next = "NEXT";
    const Lesson lessons[] = {
        {game::kSwingLesson,
         -1,
         1,
         {0, 1, 3, 4, 5, 6},
         {"START", "START", "POWER", "a strand stuck", "the street"}},
        {game::kCoinLesson, 50, 66, {0, 1, 2}, {next, next}},
        {game::kJumpButtonLesson, 95, 104, {0, 1, 2}, {next, next}},
        {game::kShieldLesson, 140, 154, {0, 1, 2}, {next, next}},
        {game::kTrickLesson, 185, 194, {0, 1, 2}, {next, next}},
        {game::kKickLesson, 230, 239, {0, 1, 2}, {next, next}},
        {game::kCoilLesson, 290, 304, {0, 1, 2}, {next, next}},
        {game::kFlightLesson, 330, 344, {0, 1, 2, 3}, {next, next, next}},
        {game::kPizzaLesson, 480, 494, {0, 1, 2, 3}, {next, next, next}},
    };
    for (const Lesson& l : lessons) {
        SCOPED_TRACE("lesson " + std::to_string(l.lesson));
        std::vector<Met> its;
        for (const Met& m : met)
            if (m.lesson == l.lesson) its.push_back(m);
        ASSERT_EQ(its.size(), l.steps.size());
        EXPECT_GE(its[0].z, l.fromZ);
        EXPECT_LE(its[0].z, l.toZ);
        for (size_t i = 0; i < its.size(); ++i) {
            EXPECT_EQ(its[i].step, l.steps[i]);
            if (i > 0) {
                EXPECT_EQ(its[i].by, l.movedBy[i - 1]) << "step " << its[i].step;
            }
        }
    }
    EXPECT_TRUE(game::GameManager::manager->flyTaken && game::GameManager::manager->pizzaTaken &&
                game::GameManager::manager->shieldTaken && game::GameManager::manager->coilSTaken);
}

TEST(TutorialStreetScenario, AFallWithoutCoilsSpawnsANewHeroAtOnceWithNoPanelAndNoFreeze) {
    sr::test::LevelRun run("tutorial");
    ASSERT_NE(run.playManager, nullptr);
    ASSERT_TRUE(run.Ui().Click("start"));
    run.Frames(45);
    ASSERT_EQ(run.hud->run.Coils(), 0);
    game::Spider* first = run.playManager->spider.Get();
    ASSERT_NE(first, nullptr);
    // No presses: the hero drops from his leap into the fall zone under the street.
    for (int i = 0; i < 60 * 20 && run.playManager->spider.Get() == first; ++i)
        run.Frames(1);
    game::Spider* second = run.playManager->spider.Get();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    EXPECT_EQ(sr::Trace::EventsNamed("failure").size(), 1u);
    EXPECT_FALSE(first->isStart);
    EXPECT_FALSE(run.hud->levelFail && run.hud->levelFail->ActiveInHierarchy());
    EXPECT_EQ(run.world.GetTime().timeScale, 1.0f);
    EXPECT_TRUE(game::GameManager::manager->playing);
    // The new hero waits at the spawn point for the start control, as at the stage's set-up.
    EXPECT_FALSE(second->isStart);
    EXPECT_TRUE(run.Ui().Click("start"));
}

} // namespace
