// The bot player on the real scenes, from the main menu: it finishes the first endless stage and
// the stage is booked into the save file.

#include "app/Autoplay.hpp"
#include "content/Scenes.hpp"
#include "content/Systems.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "engine/device/TestDevice.hpp"
#include "game/GameManager.hpp"
#include "game/SaveFile.hpp"
#include "level/Hud.hpp"
#include "menu/RateUs.hpp"
#include "tests/scenarios/LevelRun.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using sr::test::kFrame;

TEST(BotScenario, FromTheMainMenuTheBotFinishesEndlessStageZeroAndTheSaveFileBooksIt) {
    sr::test::GameStart run("bot");
    sr::World& world = run.world;
    game::GameManager* gm = game::GameManager::manager.Get();
    ASSERT_NE(gm, nullptr);
    // A player who has finished the tutorial street and no endless stage yet.
    gm->tutoDone = true;
    gm->endlessDoneCount = 0;
    gm->coins = 5;

    app::bot::Autoplay bot(4, /*stopAtStageEnd=*/true);
    int coinsBeforeBooking = gm->coins;
    bool finished = false;
    // Six seconds of the menu's loading picture, then a stage of 600 units.
    for (int frame = 0; frame < 60 * 240 && !finished; ++frame) {
        const game::Hud* hud = world.FindFirst<game::Hud>();
        finished = hud && hud->nextpanelShowed;
        if (!finished) coinsBeforeBooking = gm->coins; // street coins count too, until the booking
        bot.Play(world);
        world.Frame(kFrame);
    }
    ASSERT_TRUE(finished);
    EXPECT_EQ(world.SceneNumber(), 1);
    EXPECT_TRUE(sr::Trace::EventsNamed("failure").empty()) << "played through without a fall";
    const auto scenes = sr::Trace::EventsNamed("scene loaded");
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_GT(scenes[1]["time"].get<double>(), 6.0) << "the play button waits for the loading picture";

    const sr::Result<game::LoadedSave> saved = game::ReadSaveFile(run.data);
    ASSERT_TRUE(saved) << saved.GetError().message;
    EXPECT_EQ(saved.Value().data.endlessDoneCount, 1);
    EXPECT_EQ(saved.Value().data.coins, coinsBeforeBooking + 2);
    EXPECT_TRUE(saved.Value().data.tutoDone);
}

TEST(BotScenario, ALongRunGoesOnPastTheRatingPromptAfterTheThirdStage) {
    sr::test::GameStart run("bot-rating");
    sr::World& world = run.world;
    game::GameManager* gm = game::GameManager::manager.Get();
    ASSERT_NE(gm, nullptr);
    // Two endless stages done: the prompt comes after the next one, and again while "later".
    gm->tutoDone = true;
    gm->endlessDoneCount = 2;
    gm->isRated = false;

    app::bot::Autoplay bot(7);
    int prompts = 0;
    bool promptShown = false;
    for (int frame = 0; frame < 60 * 600 && gm->endlessDoneCount < 4; ++frame) {
        bot.Play(world);
        world.Frame(kFrame);
        bool shown = !world.FindAll<game::RateUs>().empty();
        if (shown && !promptShown) ++prompts;
        promptShown = shown;
    }
    EXPECT_GE(gm->endlessDoneCount, 4) << "the bot played on past the prompt";
    EXPECT_GE(prompts, 1);
    EXPECT_EQ(game::ReadSaveFile(run.data).Value().data.endlessDoneCount, gm->endlessDoneCount);
}

} // namespace
