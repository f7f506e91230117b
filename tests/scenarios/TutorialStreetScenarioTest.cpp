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

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

TEST(TutorialStreetScenario, AFallWithoutCoilsSpawnsANewHeroAtOnceWithNoPanelAndNoFreeze) {
    sr::test::LevelRun run("tutorial");
    ASSERT_NE(run.playManager, nullptr);
    ASSERT_TRUE(run.Ui().Click("start"));
    run.Frames(45);
    ASSERT_EQ(run.hud->coils, 0);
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
