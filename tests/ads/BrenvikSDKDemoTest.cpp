/*
 * Plays the started game against an advertising double and checks what the bridge makes of the
 * service's answers. The AdsWorld constructor loads scene 0 and runs one frame, so an unanswered
 * initialisation is already waiting when a test body begins. The tests answer it, ask for videos
 * through the menu or the level's hud, and call Watch to fire the listeners the double kept. What
 * a completed video does depends on the scene and on the reward number the bridge holds.
 */
#include "AdsWorld.hpp"

#include "engine/ui/Controls.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/Coins.hpp"
#include "menu/MainMenu.hpp"
#include "menu/Upgrades.hpp"

#include <gtest/gtest.h>

using namespace game;
using namespace game::test;

namespace {

bool Up(const char* control, AdsWorld& t) {
    return t.Ui().FindControl(control) != nullptr;
}

} // namespace

TEST(AdvertBridge, TheServicesFirstAnswerDecidesBannerAndButtons) {
    struct Case {
        const char* name;
        bool succeeds;
        bool enabled;
        int banners;
        bool buttonUp;
        const char* logged;
    };
    const Case cases[] = {
        {"enabled", true, true, 1, true, nullptr},
        {"disabled", true, false, 0, false, "Ads is not enabled"},
        // A failure is only logged: the button stays and videos are still asked for.
        {"failed", false, true, 0, true, "no connection to the advert network"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsWorld t;
        // Set after the first frame yet still in time: the initialisation is unanswered, and the
        // flag counts when the answer arrives.
        t.ads->enabled = c.enabled;
        ASSERT_EQ(t.ads->initialisations.size(), 1u);
        EXPECT_FALSE(t.Bridge().adsEnabled) << "nothing known before the answer";
        EXPECT_TRUE(t.Bridge().GetObject().KeptAcrossScenes());
        if (c.succeeds)
            t.ads->Succeed();
        else
            t.ads->Fail("no connection to the advert network");
        // The failed row has the service enabled and still expects false, since only a success
        // turns the bridge's flag on.
        EXPECT_EQ(t.Bridge().adsEnabled, c.succeeds && c.enabled);
        EXPECT_EQ(t.ads->banners, c.banners);
        EXPECT_EQ(Up("menu-video", t), c.buttonUp);
        // The std::string makes this compare text; two char pointers would compare addresses.
        EXPECT_EQ(AdsWorld::LoggedTimes("Ads is not enabled"), c.name == std::string("disabled") ? 1u : 0u);
        if (c.logged) {
            EXPECT_EQ(AdsWorld::LoggedTimes(c.logged), 1u);
        }

        // Called directly because the disabled row has no button to click; the request reaches the
        // service in all three rows.
        t.Menu().AdsButtons(2);
        EXPECT_EQ(t.ads->videos.size(), 1u) << "the service decides, not the bridge";

        // Back from a level: the bridge made on the first visit serves the new menu, whose button
        // follows the answer the service gave then.
        t.Enter(1);
        t.Enter(0);
        // The first bridge outlives the scene change; a second one would initialise the service
        // again.
        EXPECT_EQ(t.world.FindAll<BrenvikSDKDemo>().size(), 1u);
        EXPECT_EQ(t.ads->initialisations.size(), 1u);
        EXPECT_EQ(Up("menu-video", t), c.buttonUp);
        EXPECT_EQ(t.ads->banners, c.banners);
    }
}

TEST(AdvertBridge, AVideoWatchedInTheMenuGrantsFourCoinsWhateverItsNumberAndSaves) {
    AdsWorld t;
    t.ads->Succeed();
    GameManager& manager = t.Manager();
    manager.coins = 10;
    auto watchLast = [&](int32_t num) {
        SCOPED_TRACE(num);
        EXPECT_EQ(t.Bridge().rewNum, num);
        const int32_t coins = manager.coins;
        // The trace also holds earlier saves, so only the difference counts.
        const size_t saves = AdsWorld::Saves();
        sr::Log::Clear();
        t.ads->Watch(t.ads->videos.size() - 1);
        EXPECT_EQ(AdsWorld::LoggedTimes("onAdsLoad"), 1u);
        EXPECT_EQ(manager.coins, coins + kVideoCoins);
        EXPECT_EQ(AdsWorld::Saves(), saves + 1);
    };
    t.Menu().CloseLoading();
    ASSERT_TRUE(t.Ui().Click("menu-video"));
    t.Frames(1);
    ASSERT_EQ(t.ads->videos.size(), 1u);
    watchLast(1);
    // 3 is the number the level's continue button sends, yet in the menu it pays the same coins.
    for (int32_t num : {3, -7, 1000}) {
        t.Menu().AdsButtons(num);
        watchLast(num);
    }
    // One click and three direct requests give 10 + 4 * 4 = 26; the literal 4 also pins the value
    // of kVideoCoins.
    EXPECT_EQ(manager.coins, 10 + 4 * 4);

    // A video that completes while the shop is open shows on its balance at once.
    t.Menu().upgrades->SetActive(true);
    t.Menu().AdsButtons(1);
    // No frame runs between the completion and the check, so the completion itself has to rewrite
    // the balance text.
    t.ads->Watch(t.ads->videos.size() - 1);
    EXPECT_EQ(t.world.FindFirst<Upgrades>()->coinText->text, std::to_string(10 + 5 * 4));
}

TEST(AdvertBridge, AVideoWatchedAfterAFailureContinuesTheRunWithoutCoins) {
    AdsWorld t;
    t.ads->Succeed();
    Hud& hud = t.FailedLevel();
    ASSERT_TRUE(hud.levelFail->ActiveSelf());
    ASSERT_EQ(t.world.GetTime().timeScale, 0.0f);
    const int32_t coins = t.Manager().coins;

    ASSERT_TRUE(t.Ui().Click("continue"));
    t.Frames(1);
    ASSERT_EQ(t.ads->videos.size(), 1u);
    EXPECT_EQ(t.Bridge().rewNum, 3);
    // Not watched yet: the run stays failed.
    t.Frames(30);
    EXPECT_TRUE(hud.levelFail->ActiveSelf());
    EXPECT_FALSE(hud.isContinued);

    const size_t saves = AdsWorld::Saves();
    t.ads->Watch(0);
    EXPECT_TRUE(hud.isContinued);
    EXPECT_FALSE(hud.levelFail->ActiveSelf());
    EXPECT_EQ(t.world.GetTime().timeScale, 1.0f);
    EXPECT_EQ(t.Manager().coins, coins);
    // The completion saves even though it added no coins.
    EXPECT_EQ(AdsWorld::Saves(), saves + 1);
}

TEST(AdvertBridge, AVideoGrantsTheRewardOfTheLatestRequest) {
    AdsWorld t;
    t.ads->Succeed();
    Hud& hud = t.FailedLevel();
    // A request that closes no panel, then the continue button's: the first video watched
    // still closes the level's failure panel.
    hud.AdsButtons(5);
    ASSERT_TRUE(t.Ui().Click("continue"));
    t.Frames(1);
    ASSERT_EQ(t.ads->videos.size(), 2u);
    // Video 0 was asked for with 5, but the bridge keeps a single number and the continue button
    // has since set it to 3, so this completion continues the run.
    t.ads->Watch(0);
    EXPECT_FALSE(hud.levelFail->ActiveSelf());
    EXPECT_TRUE(hud.isContinued);
}

TEST(AdvertBridge, TheBackKeyOpensTheServicesExitDialogOnlyWhereItWantsOne) {
    for (bool ownDialog : {true, false}) {
        SCOPED_TRACE(ownDialog);
        AdsWorld t;
        t.ads->ownExitDialog = ownDialog;
        sr::Log::Clear();
        // Held for one frame and released for the next: the single log line expected below shows
        // that one press acts once.
        t.device.backKey = true;
        t.Frames(1);
        t.device.backKey = false;
        t.Frames(1);
        EXPECT_EQ(AdsWorld::LoggedTimes("Escape key was pressed."), 1u);
        EXPECT_EQ(t.ads->exitDialogs, ownDialog ? 1 : 0);
        EXPECT_EQ(AdsWorld::LoggedTimes("Game exit"), ownDialog ? 0u : 1u);

        // The exit button does the same after a line of its own.
        sr::Log::Clear();
        t.Bridge().ExitButton();
        EXPECT_EQ(AdsWorld::LoggedTimes("ExitButton"), 1u);
        EXPECT_EQ(AdsWorld::LoggedTimes("Escape key was pressed."), 0u);
        // Clearing the log does not reset the double's counter, so the second dialog makes 2.
        EXPECT_EQ(t.ads->exitDialogs, ownDialog ? 2 : 0);
        EXPECT_EQ(AdsWorld::LoggedTimes("Game exit"), ownDialog ? 0u : 1u);
    }
}
