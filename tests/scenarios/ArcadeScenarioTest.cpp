// The arcade scene as the game loads it: a run played by the bot until it is left to fall, the
// failure panel given up, the run-over panel with the score and the best score, both saved; a
// second, shorter run from the panel's RUN AGAIN keeps the best score.

#include "app/Autoplay.hpp"
#include "app/Novice.hpp"
#include "content/arcade/ArcadeScene.hpp"
#include "engine/services/LocalGameServices.hpp"
#include "engine/services/Services.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/SaveFile.hpp"
#include "game/Scenes.hpp"
#include "hero/AISpider.hpp"
#include "hero/Spider.hpp"
#include "level/ArcadeManager.hpp"
#include "level/RaceDisplay.hpp"
#include "street/Elevator.hpp"
#include "tests/scenarios/LevelRun.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct ArcadeRun : sr::test::GameStart {
    game::Hud* hud = nullptr;
    game::ArcadeManager* arcade = nullptr;

    ArcadeRun() : GameStart("arcade") {
        game::GameManager::manager->tutoDone = true;
        world.LoadScene(game::kArcadeScene);
        Frames(10);
        hud = world.FindFirst<game::Hud>();
        arcade = world.FindFirst<game::ArcadeManager>();
    }
    bool Shown(const sr::Ref<sr::Object>& panel) const { return panel && panel->ActiveInHierarchy(); }
    /// Frames until the failure panel shows, at most `seconds` of them.
    bool UntilFailure(double seconds) {
        for (int i = 0; i < seconds * 60 && !Shown(hud->arcFail); ++i)
            Frames(1);
        return Shown(hud->arcFail);
    }
    bool Click(const char* name) {
        const bool taken = Ui().Click(name);
        Frames(2);
        return taken;
    }
    std::string Text(const sr::Ref<sr::ui::Text>& text) const { return text ? text->text : ""; }
};

TEST(ArcadeScenario, ARunToAFailureShowsItsScoreAndTheBestScoreIsSavedAndKept) {
    ArcadeRun run;
    ASSERT_NE(run.hud, nullptr);
    ASSERT_NE(run.arcade, nullptr);
    ASSERT_TRUE(run.hud->isArcade);

    // The bot plays for 20 seconds, then nobody does and the hero falls.
    app::bot::Autoplay bot(3, /*stopAtStageEnd=*/true);
    for (int frame = 0; frame < 60 * 20; ++frame) {
        bot.Play(run.world);
        run.Frames(1);
    }
    ASSERT_FALSE(run.Shown(run.hud->arcFail)) << "the bot keeps the hero up";
    EXPECT_GT(run.arcade->spider->GetTransform().Position().z, 300.0f);
    EXPECT_FALSE(sr::Trace::EventsNamed("segment moved").empty());
    // The rival races too: started with the hero, throwing probes and swinging.
    EXPECT_EQ(sr::Trace::EventsNamed("rival started").size(), 1u);
    EXPECT_FALSE(sr::Trace::EventsNamed("probe thrown").empty());
    EXPECT_FALSE(sr::Trace::EventsNamed("rival swing").empty());
    ASSERT_TRUE(run.UntilFailure(30));
    const int32_t first = run.arcade->score;
    EXPECT_GE(first, 20);
    // The score stands still behind the failure panel.
    run.Frames(30);
    EXPECT_EQ(run.arcade->score, first);
    EXPECT_EQ(run.Text(run.hud->scoreText), std::to_string(first));

    ASSERT_TRUE(run.Click("give-up"));
    ASSERT_TRUE(run.Shown(run.hud->arcOver));
    // The run-over panel comes with an interstitial advert, closed at once.
    EXPECT_TRUE(run.Click("advert-close"));
    EXPECT_EQ(run.Text(run.hud->finalScoreText), "Score : " + std::to_string(first));
    EXPECT_EQ(run.Text(run.hud->highScoreT), "High Score : " + std::to_string(first));
    EXPECT_EQ(game::ReadSaveFile(run.data).Value().data.highScore, first);
    // The local player is signed in on the desktop: the best score is on the local board, and its
    // screen shows it.
    auto* games = dynamic_cast<sr::LocalGameServices*>(sr::Services::Games(run.world));
    ASSERT_NE(games, nullptr);
    const auto board = [&] { return games->Board(STRANDRUNNER_LEADERBOARD_ID).entries; };
    ASSERT_EQ(board().size(), 1u);
    EXPECT_EQ(board()[0].score, first);
    ASSERT_TRUE(run.Click("leaderboard"));
    bool listed = false;
    for (const sr::ui::Text* text : run.world.FindAll<sr::ui::Text>())
        listed |= text->text.find(std::to_string(first)) != std::string::npos &&
                  text->text.find("Score") == std::string::npos;
    EXPECT_TRUE(listed) << "the board's line with the best score";
    ASSERT_TRUE(run.Click("leaderboard-close"));

    // A second run, left to fall at once, scores less and keeps the best score.
    ASSERT_TRUE(run.Click("again"));
    EXPECT_FALSE(run.Shown(run.hud->arcOver));
    EXPECT_EQ(run.arcade->score, 0);
    EXPECT_EQ(run.arcade->partNum, game::ArcadeManager::kStartPart);
    ASSERT_TRUE(run.Click("start"));
    ASSERT_TRUE(run.UntilFailure(30));
    const int32_t second = run.arcade->score;
    EXPECT_LT(second, first);
    ASSERT_TRUE(run.Click("give-up"));
    EXPECT_TRUE(run.Click("advert-close"));
    EXPECT_EQ(run.Text(run.hud->finalScoreText), "Score : " + std::to_string(second));
    EXPECT_EQ(run.Text(run.hud->highScoreT), "High Score : " + std::to_string(first));
    EXPECT_EQ(game::GameManager::manager->highScore, first);
    EXPECT_EQ(game::ReadSaveFile(run.data).Value().data.highScore, first);
    ASSERT_EQ(board().size(), 1u);
    EXPECT_EQ(board()[0].score, first);
    // One hero and one rival at a time.
    EXPECT_EQ(run.world.FindAll<game::AISpider>().size(), 1u);
    EXPECT_EQ(run.world.FindAll<game::Spider>().size(), 2u);
}

TEST(ArcadeScenario, AfterARestartTheStreetsCatchBoxesFollowTheNewHeroAsInAFreshRun) {
    ArcadeRun run;
    app::bot::Autoplay bot(5, /*stopAtStageEnd=*/true);
    const auto play = [&](double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            bot.Play(run.world);
            run.Frames(1);
        }
    };
    play(20);
    ASSERT_FALSE(run.Shown(run.hud->arcFail));
    run.hud->StartGame(); // RESTART on the pause panel
    run.Frames(2);
    play(40);
    ASSERT_FALSE(run.Shown(run.hud->arcFail)) << "the run after the restart plays on";
    const game::Spider& hero = *run.arcade->spider;
    const float heroY = hero.GetTransform().Position().y;
    // Every box holds its band from 12 above the new hero (or its top's last unit); strands thrown
    // now catch where they would in a fresh run.
    size_t boxes = 0;
    for (const game::Elevator* box : run.world.FindAll<game::Elevator>()) {
        if (!box->top) continue;
        ++boxes;
        EXPECT_EQ(box->spider.Get(), &hero.GetTransform());
        if (heroY + 12 < box->topDot) {
            EXPECT_NEAR(box->playerY, heroY + 12, 0.5f);
        }
    }
    EXPECT_GT(boxes, 6u);
}

TEST(ArcadeScenario, TheNoviceLosesARunOnTheArcadeStreet) {
    ArcadeRun run;
    app::bot::Novice bot(2, /*stopAtStageEnd=*/true);
    for (int frame = 0; frame < 600 * 60 && !run.Shown(run.hud->arcFail); ++frame) {
        bot.Play(run.world);
        run.Frames(1);
    }
    EXPECT_TRUE(run.Shown(run.hud->arcFail)) << "within ten minutes";
    EXPECT_FALSE(sr::Trace::EventsNamed("knock-out").empty()) << "an obstacle ended it";
}

TEST(ArcadeScenario, TheRivalStaysInTheRaceBesideTheHero) {
    // Over the first two minutes of a few runs, sampled once a second: he is near the hero and off
    // the floor most of the time, and each run sees him both ahead and behind.
    int moments = 0, near = 0, up = 0;
    for (uint64_t seed : {1u, 4u, 7u}) {
        SCOPED_TRACE(seed);
        ArcadeRun run;
        app::bot::Autoplay bot(seed, /*stopAtStageEnd=*/true);
        int ahead = 0, behind = 0;
        for (int frame = 0; frame < 120 * 60 && !run.Shown(run.hud->arcFail); ++frame) {
            bot.Play(run.world);
            run.Frames(1);
            if (frame % 60 != 0 || !run.arcade->spider) continue;
            const game::AISpider* rival = run.world.FindFirst<game::AISpider>();
            ASSERT_NE(rival, nullptr);
            if (!rival->playing) continue;
            const sr::Vec3 them = rival->GetTransform().Position();
            const float gap = them.z - run.arcade->spider->GetTransform().Position().z;
            ++moments;
            near += std::abs(gap) < 150;
            up += them.y > game::AISpider::kLowHeight;
            (gap > 0 ? ahead : behind) += 1;
            // The HUD names the leader; a rival far out of the picture has his marker at its edge.
            const game::RaceDisplay* display = run.world.FindFirst<game::RaceDisplay>();
            ASSERT_NE(display, nullptr);
            EXPECT_EQ(display->leadText->text.rfind(gap > 0 ? "RIVAL +" : "YOU +", 0), 0u) << gap;
            if (std::abs(gap) > 60) {
                EXPECT_TRUE(display->edgeMarker->ActiveInHierarchy()) << gap;
            }
        }
        EXPECT_GT(ahead, 0);
        EXPECT_GT(behind, 0);
    }
    ASSERT_GT(moments, 180);
    EXPECT_GT(near, moments * 3 / 4);
    EXPECT_GT(up, moments * 3 / 4);
}

} // namespace

TEST(ArcadeScenario, TheMainMenuOpensTheScoreRunOnceTheFirstStageIsDone) {
    sr::test::GameStart run("arcade-menu");
    EXPECT_EQ(run.Ui().FindControl("menu-arcade"), nullptr) << "not before the swing is learnt";
    game::GameManager::manager->tutoDone = true;
    run.world.LoadScene(0);
    run.Frames(60 * 7); // the loading picture
    ASSERT_TRUE(run.Ui().Click("menu-arcade"));
    run.Frames(3);
    EXPECT_EQ(run.world.SceneNumber(), game::kArcadeScene);
    EXPECT_NE(run.world.FindFirst<game::ArcadeManager>(), nullptr);
}
