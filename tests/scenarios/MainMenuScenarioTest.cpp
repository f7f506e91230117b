// The game from its first scene: the main menu's play button leads to the level scene, and the
// failure panel's ways back lead to the menu again, with or without its loading picture.

#include "content/Scenes.hpp"
#include "content/Systems.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "engine/device/TestDevice.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/GameManager.hpp"
#include "level/PlayManager.hpp"
#include "menu/MainMenu.hpp"
#include "tests/scenarios/LevelRun.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using sr::test::kFrame;

/// The game as it launches, with the menu's views.
struct GameRun : sr::test::GameStart {
    GameRun() : GameStart("menu") {}

    game::MainMenu* Menu() { return world.FindFirst<game::MainMenu>(); }
    static bool Up(const sr::Ref<sr::Object>& o) { return o && o->ActiveInHierarchy(); }

    /// From the menu's main panel into a stage of the endless street, and the hero left to fall
    /// until the failure panel stops play.
    void PlayAndFall() {
        ASSERT_TRUE(Ui().Click("menu-play"));
        Seconds(0.2);
        ASSERT_EQ(world.SceneNumber(), 1);
        ASSERT_NE(world.FindFirst<game::PlayManager>(), nullptr);
        ASSERT_TRUE(Ui().Click("start"));
        const size_t before = sr::Trace::EventsNamed("failure panel shown").size();
        for (int i = 0; i < 60 * 20 && sr::Trace::EventsNamed("failure panel shown").size() == before; ++i)
            world.Frame(kFrame);
        ASSERT_EQ(sr::Trace::EventsNamed("failure panel shown").size(), before + 1);
        ASSERT_EQ(world.GetTime().timeScale, 0.0f);
    }
};

TEST(MainMenuScenario, PlayLeadsToTheLevelAndTheFailurePanelsWaysBackLeadToTheMenu) {
    GameRun run;
    ASSERT_EQ(run.world.SceneNumber(), 0);
    game::MainMenu* menu = run.Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(GameRun::Up(menu->loadingPic));
    EXPECT_FALSE(run.Ui().Click("menu-play")) << "covered by the loading picture";
    // Past the first stage and its lessons, so a fall on the endless street stops play.
    game::GameManager& gm = *game::GameManager::manager;
    gm.tutoDone = true;
    gm.flyTaken = gm.coinTaken = gm.shieldTaken = gm.coilSTaken = gm.pizzaTaken = true;
    run.Seconds(game::MainMenu::kLoadingSeconds + 0.1);
    EXPECT_FALSE(GameRun::Up(menu->loadingPic));
    ASSERT_NO_FATAL_FAILURE(run.PlayAndFall());

    // Leaving for the menu: it starts afresh, with the loading picture, and time runs again.
    ASSERT_TRUE(run.Ui().Click("exit"));
    run.Seconds(0.1);
    ASSERT_EQ(run.world.SceneNumber(), 0);
    menu = run.Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(GameRun::Up(menu->loadingPic));
    EXPECT_TRUE(GameRun::Up(menu->menu));
    EXPECT_FALSE(GameRun::Up(menu->upgrades));
    EXPECT_EQ(run.world.GetTime().timeScale, 1.0f);
    EXPECT_TRUE(gm.playing);
    EXPECT_EQ(game::GameManager::manager.Get(), &gm) << "the first game manager lives on";

    // Going to the upgrades: the shop at once, no loading picture.
    run.Seconds(game::MainMenu::kLoadingSeconds + 0.1);
    ASSERT_NO_FATAL_FAILURE(run.PlayAndFall());
    ASSERT_TRUE(run.Ui().Click("upgrades"));
    run.Seconds(0.1);
    ASSERT_EQ(run.world.SceneNumber(), 0);
    menu = run.Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(GameRun::Up(menu->loadingPic));
    EXPECT_TRUE(GameRun::Up(menu->upgrades));
    EXPECT_FALSE(GameRun::Up(menu->menu));
    EXPECT_TRUE(run.Ui().FindControl("shop-back"));
    EXPECT_EQ(run.world.GetTime().timeScale, 1.0f);
}

} // namespace
