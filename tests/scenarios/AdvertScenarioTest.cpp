// A failed run on the endless street continued through the stand-in advertising service, as a
// person at the window would: the continue button opens the advert, which can only be closed
// with its reward once its countdown has run in real time, since the game stands still behind it.

#include "LevelRun.hpp"

#include "engine/services/LocalAdService.hpp"
#include "hero/Spider.hpp"

#include <gtest/gtest.h>

namespace {

bool Up(sr::test::LevelRun& run, const char* control) {
    return run.Ui().FindControl(control) != nullptr;
}

} // namespace

TEST(AdvertScenario, AFailedRunContinuesOnlyAfterTheWholeVideo) {
    sr::test::LevelRun run("advert", [](game::GameManager& gm) {
        gm.tutoDone = true;
        gm.flyTaken = gm.coinTaken = gm.shieldTaken = gm.coilSTaken = gm.pizzaTaken = true;
    });
    ASSERT_NE(run.hud, nullptr);
    ASSERT_TRUE(run.Ui().Click("start"));
    ASSERT_EQ(run.hud->run.Coils(), 0);
    // No presses: the hero drops from his leap into the fall zone.
    for (int i = 0; i < 60 * 20 && sr::Trace::EventsNamed("failure panel shown").empty(); ++i)
        run.Frames(1);
    ASSERT_EQ(sr::Trace::EventsNamed("failure panel shown").size(), 1u);
    ASSERT_EQ(run.world.GetTime().timeScale, 0.0f);
    const int32_t coins = game::GameManager::manager->coins;

    // Skipped: the run stays failed, and the continue is still there.
    ASSERT_TRUE(run.Ui().Click("continue"));
    run.Frames(2);
    ASSERT_TRUE(Up(run, sr::LocalAdService::kSkipControl));
    EXPECT_FALSE(run.Ui().Click("restart-level")) << "the advert lies over the panel";
    ASSERT_TRUE(run.Ui().Click(sr::LocalAdService::kSkipControl));
    run.Frames(60);
    EXPECT_FALSE(Up(run, sr::LocalAdService::kSkipControl));
    EXPECT_TRUE(run.hud->levelFail->ActiveInHierarchy());
    EXPECT_EQ(run.world.GetTime().timeScale, 0.0f);
    EXPECT_FALSE(run.hud->isContinued);

    // Watched to the end: the close button comes after five seconds and the hero flies on.
    ASSERT_TRUE(run.Ui().Click("continue"));
    run.Frames(2);
    ASSERT_TRUE(Up(run, sr::LocalAdService::kSkipControl));
    run.Frames(60 * 4);
    EXPECT_FALSE(run.Ui().Click(sr::LocalAdService::kCloseControl));
    EXPECT_TRUE(run.hud->levelFail->ActiveInHierarchy());
    run.Frames(60);
    ASSERT_TRUE(run.Ui().Click(sr::LocalAdService::kCloseControl));
    run.Frames(3);
    EXPECT_FALSE(Up(run, sr::LocalAdService::kCloseControl));
    EXPECT_TRUE(run.hud->isContinued);
    EXPECT_FALSE(run.hud->levelFail->ActiveInHierarchy());
    EXPECT_EQ(run.world.GetTime().timeScale, 1.0f);
    EXPECT_EQ(game::GameManager::manager->coins, coins);
    game::Spider* hero = run.playManager->spider.Get();
    ASSERT_NE(hero, nullptr);
    const sr::Vec3 back = hero->GetTransform().Position();
    run.Frames(30);
    EXPECT_GT(hero->GetTransform().Position().z, back.z + 1) << "he flies on along the street";
}
