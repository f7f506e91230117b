// Faults a player met on the real level scene: pausing over a freeze, and restarting from the
// pause panel (after the HERO button, during the bomber shot, right after the first push).

#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/GameManager.hpp"
#include "hero/Spider.hpp"
#include "level/FollowTarget.hpp"
#include "level/Hud.hpp"
#include "level/PlayManager.hpp"
#include "tests/scenarios/LevelRun.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using sr::test::LevelRun;

/// Stage 0 of the endless street with every pickup lesson done, so only the freezes a test asks
/// for stop play.
LevelRun Endless(const std::string& name) {
    return LevelRun(name, [](game::GameManager& gm) {
        gm.tutoDone = true;
        gm.endlessDoneCount = 0;
        gm.flyTaken = gm.coinTaken = gm.shieldTaken = gm.coilSTaken = gm.pizzaTaken = true;
        gm.jumpTutoShowed = gm.fightTutoShowed = true;
    });
}

bool Happened(const char* event) {
    return !sr::Trace::EventsNamed(event).empty();
}

/// Frames until `event` is in the trace, at most `seconds` of frames.
bool RunUntil(LevelRun& run, const char* event, double seconds = 20) {
    for (int i = 0; i < seconds * 60 && !Happened(event); ++i)
        run.Frames(1);
    return Happened(event);
}

bool Paused(LevelRun& run) {
    return run.world.GetTime().timeScale == 0 && !game::GameManager::manager->playing;
}

TEST(PauseScenario, APauseOverTheBomberShotOrALessonHoldsPastTheirEnd) {
    LevelRun run = Endless("pause-shot");
    ASSERT_NE(run.playManager, nullptr);
    EXPECT_FALSE(run.Ui().FindControl("pause")) << "the pause button comes with the shot's end";
    ASSERT_TRUE(run.Ui().Click("start"));
    ASSERT_TRUE(RunUntil(run, "camera shot started"));
    run.Frames(1);
    EXPECT_FALSE(run.Ui().FindControl("pause")) << "no pause button while the shot holds the game";

    // A pause that comes over the shot anyway (as a window losing focus does) outlasts it.
    game::Spider& hero = *run.playManager->spider;
    run.hud->PausePlay(0);
    ASSERT_TRUE(RunUntil(run, "camera shot ended"));
    run.Frames(120);
    EXPECT_TRUE(Paused(run));
    const sr::Vec3 at = hero.GetTransform().Position();
    run.Frames(60);
    EXPECT_EQ(hero.GetTransform().Position(), at);
    EXPECT_FALSE(Happened("failure panel shown"));
    run.hud->PausePlay(1);
    EXPECT_EQ(run.world.GetTime().timeScale, 1.0f);
    EXPECT_TRUE(game::GameManager::manager->playing);

    // Once the shot is over the pause button is there; a lesson takes it away while it is up.
    run.Frames(2);
    EXPECT_TRUE(run.Ui().FindControl("pause"));
    run.hud->TutorialStart(2); // the coin lesson, as the first coin brings it
    run.Frames(1);
    ASSERT_EQ(run.world.GetTime().timeScale, 0.0f);
    EXPECT_FALSE(run.Ui().FindControl("pause"));
    // Paused over the lesson: its end leaves the pause standing; a resume before its end leaves
    // the lesson holding the game.
    run.hud->PausePlay(0);
    run.hud->PausePlay(1);
    EXPECT_TRUE(Paused(run)) << "the lesson still holds the game";
    run.hud->PausePlay(0);
    for (int i = 0; i < 4 && run.hud->tutoObj; ++i) {
        run.Ui().Click("lesson-next");
        run.Frames(2);
    }
    ASSERT_FALSE(run.hud->tutoObj) << "the lesson is over";
    run.Frames(30);
    EXPECT_TRUE(Paused(run));
    ASSERT_TRUE(run.Ui().Click("pause"));
    run.Frames(1);
    ASSERT_TRUE(run.Ui().Click("resume"));
    run.Frames(1);
    EXPECT_EQ(run.world.GetTime().timeScale, 1.0f);
}

TEST(PauseScenario, TheContinueAfterAnAdvertUnderAPauseWaitsForTheResume) {
    LevelRun run = Endless("pause-continue");
    ASSERT_TRUE(run.Ui().Click("start"));
    ASSERT_TRUE(RunUntil(run, "failure panel shown", 30));
    run.hud->PausePlay(0);
    run.hud->RewardEarn(3);
    run.Frames(30);
    EXPECT_TRUE(Paused(run));
    run.hud->PausePlay(1);
    EXPECT_EQ(run.world.GetTime().timeScale, 1.0f);
}

TEST(RestartScenario, RestartAfterHeroTakesTheOldHeroOutOfPlay) {
    LevelRun run = Endless("restart-hero");
    ASSERT_TRUE(run.Ui().Click("start"));
    ASSERT_TRUE(RunUntil(run, "camera shot ended"));
    run.Frames(30);
    const sr::Ref<game::Spider> old = run.playManager->spider;
    ASSERT_TRUE(run.Ui().Click("pause"));
    run.Frames(1);
    ASSERT_TRUE(run.Ui().Click("show-hero"));
    run.Frames(1);
    ASSERT_FALSE(old->GetObject().ActiveInHierarchy());
    ASSERT_TRUE(run.Ui().Click("restart"));
    run.Frames(1);
    EXPECT_FALSE(old) << "the old hero is gone, not shown again";
    ASSERT_TRUE(run.playManager->spider);
    EXPECT_EQ(run.hud->spider.Get(), run.playManager->spider.Get());
    EXPECT_EQ(run.world.GetTime().timeScale, 1.0f);
    // Waiting at the new start panel, nothing of the old run fails the new one.
    run.Frames(60 * 10);
    EXPECT_FALSE(Happened("failure panel shown"));
    EXPECT_TRUE(run.Ui().FindControl("start"));
}

TEST(RestartScenario, RestartDuringTheShotOrRightAfterTheFirstPushStartsAfreshOnTheNewHero) {
    for (bool duringShot : {true, false}) {
        SCOPED_TRACE(duringShot ? "during the shot" : "right after the first push");
        LevelRun run = Endless(duringShot ? "restart-shot" : "restart-push");
        ASSERT_TRUE(run.Ui().Click("start"));
        if (duringShot) {
            ASSERT_TRUE(RunUntil(run, "camera shot started"));
            run.Frames(20);
        } else {
            for (int i = 0; i < 600 && !run.playManager->IsInvoking(); ++i)
                run.Frames(1);
            ASSERT_TRUE(run.playManager->IsInvoking()) << "the shot waits its second";
            run.Frames(30);
        }
        // The pause panel's RESTART (its button is away until the shot's end on this street, but
        // a pause may come another way).
        run.hud->PausePlay(0);
        run.hud->StartGame();
        run.Frames(1);
        game::FollowTarget& camera = *run.playManager->mainCam;
        game::Spider& hero = *run.playManager->spider;
        sr::Trace::ClearEvents();
        run.Frames(60 * 3);
        EXPECT_FALSE(camera.lookingAtGoblin);
        EXPECT_EQ(camera.target.Get(), &hero.GetTransform());
        EXPECT_FALSE(Happened("camera shot started")) << "no shot over the new start panel";
        EXPECT_EQ(run.world.GetTime().timeScale, 1.0f);
        // START: one shot, and the camera back on the new hero after it.
        ASSERT_TRUE(run.Ui().Click("start"));
        ASSERT_TRUE(RunUntil(run, "camera shot ended"));
        run.Frames(60 * 3);
        EXPECT_EQ(sr::Trace::EventsNamed("camera shot started").size(), 1u);
        EXPECT_EQ(camera.target.Get(), &hero.GetTransform());
    }
}

} // namespace
