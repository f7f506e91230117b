/*
 * Checks what the HUD does when a run ends: booking a finished street, the failure panels with
 * their continue, the arcade run-over panel and the leaderboard. A fixture builds the HUD from its
 * content, runs a frame and empties the log and the trace, so that a test counts only what it
 * caused. Most tests then call the HUD directly, as play would, and compare the panels, the
 * manager's numbers, the log lines and events; several also read the save file back from disk.
 */
#include "LevelTestWorld.hpp"

#include "content/hero/HeroTemplates.hpp"
#include "content/level/LevelHud.hpp"
#include "content/services/LeaderboardScreen.hpp"
#include "engine/services/Services.hpp"
#include "engine/services/TestGameServices.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/SaveFile.hpp"
#include "hero/Spider.hpp"
#include "level/ArcadeManager.hpp"
#include "level/Hud.hpp"

#include <gtest/gtest.h>

#include <climits>

#include <algorithm>

using namespace game;
using namespace game::test;

namespace {

// Without an advertising bridge a request for an interstitial leaves only this line in the log, so
// counting the line counts the requests.
constexpr const char* kNoInterstitial = "ShowInter: no advertising bridge";

/// The level scene's HUD from its designer data, after its first frame, with the arcade HUD's
/// panels added for the cases that need them.
struct ResultsFixture : LevelTestWorld {
    Hud* hud = nullptr;
    sr::ui::UiSystem& ui = *world.GetSystem<sr::ui::UiSystem>();

    // The tutorial flag is set before the HUD is built, so the HUD's first frame already sees it.
    // Log and trace are shared by all worlds, so they are cleared last, which drops both start-up
    // lines and what an earlier test left.
    explicit ResultsFixture(bool tutoDone = true) {
        manager.tutoDone = tutoDone;
        hud = &content::level::BuildLevelHud(world);
        Frames(1);
        sr::Log::Clear();
        sr::Trace::ClearEvents();
    }
    // The level HUD's content is used without these panels otherwise. They begin hidden and are
    // written into the HUD through pointers to its members.
    void AddArcadePanels() {
        for (auto [name, field] :
             {std::pair{"arcFail", &Hud::arcFail}, std::pair{"arcFailCntBDis", &Hud::arcFailCntBDis},
              std::pair{"arcOver", &Hud::arcOver}}) {
            sr::Object& o = world.CreateObject(name, &hud->GetObject());
            o.SetActive(false);
            hud->*field = &o;
        }
    }
    // Ownership of the new services goes to the world's service system; the reference returned is
    // for setting them up and reading what they recorded.
    sr::TestGameServices& TestServices() {
        return world.GetSystem<sr::Services>()->SetGameServices(std::make_unique<sr::TestGameServices>());
    }
    // Only whole lines that match exactly are counted.
    static size_t LogCount(const std::string& line) {
        const auto& lines = sr::Log::Lines();
        return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
    }
    // Gives back whether the control took the click, then runs a frame so that its effects can be
    // checked at once.
    bool Click(std::string_view name) {
        bool taken = ui.Click(name);
        Frames(1);
        return taken;
    }
};

// The count before booking decides the prompt: going from 1 to 2 brings none, while the tutorial
// street, staying at 2, does. Outside the tutorial the level line shows the count after booking,
// so 2 gives Level 3, and the coins go from 10 to 12.
TEST(StageBooking, CountsCoinsLineInterstitialAndPromptByStreetCountAndRating) {
    struct Case {
        bool tutoDone;
        int32_t count;
        bool isRated;
        const char* level;
        int32_t countAfter;
        int32_t coinsAfter;
        bool interstitial, prompt;
    };
    const Case cases[] = {
        {false, 0, false, "Level 0", 0, 10, false, false}, // the tutorial street
        {false, 2, false, "Level 0", 2, 10, false, true},  // the prompt goes by the count alone
        {true, 0, false, "Level 1", 1, 12, true, false},
        {true, 1, false, "Level 2", 2, 12, true, false},
        {true, 2, false, "Level 3", 3, 12, true, true},
        {true, 2, true, "Level 3", 3, 12, true, false},
        {true, 9, true, "Level 10", 10, 12, true, false},
        // The largest count (a save file edited by hand) stays, without wrapping round.
        {true, INT32_MAX, true, "Level 2147483647", INT32_MAX, 12, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tutoDone) + " " + std::to_string(c.count) + " " +
                     std::to_string(c.isRated));
        ResultsFixture t(c.tutoDone);
        t.manager.endlessDoneCount = c.count;
        t.manager.isRated = c.isRated;
        t.manager.coins = 10;
        // Puts 3 shields and 1 coil into the inventory, which booking must keep and, for the
        // shields, save.
        t.hud->ChangeInventory(3, 1);
        t.hud->ShowNextPanel();

        EXPECT_EQ(t.hud->levelText2->text, c.level);
        EXPECT_EQ(t.manager.endlessDoneCount, c.countAfter);
        EXPECT_EQ(t.manager.coins, c.coinsAfter);
        EXPECT_EQ(ResultsFixture::LogCount(kNoInterstitial), c.interstitial ? 1u : 0u);
        EXPECT_EQ(ResultsFixture::LogCount("ShowNextPanel: endlessDoneCount stays at its largest value"),
                  c.count == INT32_MAX ? 1u : 0u);
        EXPECT_EQ(t.Named("RateUs").size(), c.prompt ? 1u : 0u);
        EXPECT_EQ(t.manager.shields, 3);
        EXPECT_EQ(t.manager.coils, 1);
        sr::Result<LoadedSave> saved = ReadSaveFile(t.folder.Path());
        // Asserted rather than expected, since the value may only be read from a result that
        // succeeded.
        ASSERT_TRUE(saved) << saved.GetError().message;
        // True in the tutorial cases as well: finishing the tutorial street is what marks it done.
        EXPECT_TRUE(saved.Value().data.tutoDone);
        EXPECT_EQ(saved.Value().data.endlessDoneCount, c.countAfter);
        EXPECT_EQ(saved.Value().data.coins, c.coinsAfter);
        EXPECT_EQ(saved.Value().data.shields, 3);
        // The booking comes before the save, so the file holds the new count and coins.
        EXPECT_EQ(t.EventNames(), (std::vector<std::string>{"stage booked", "save"}));
        // The play controls and the inventory are put away while the finish panel is up.
        EXPECT_FALSE(t.hud->settingsB->ActiveSelf());
        EXPECT_TRUE(t.hud->nextPanel->ActiveSelf());
        EXPECT_FALSE(t.hud->inv->ActiveSelf());
        EXPECT_FALSE(t.hud->jumpB->ActiveSelf());
    }
}

// The loop value goes in as the tutorial flag: false means the tutorial street, which gives no
// stage bonus, and true an endless street with 2 coins on top of the 3 taken.
TEST(StageBooking, TheRunsCoinsShowInPlayAndOnTheFinishPanelAndARestartCountsAgain) {
    for (bool endless : {false, true}) {
        SCOPED_TRACE(endless ? "endless street" : "tutorial street");
        ResultsFixture t(endless);
        t.hud->StartLevel();
        EXPECT_TRUE(t.hud->coinsP->ActiveSelf());
        for (int i = 0; i < 3; ++i)
            t.hud->CoinTaken();
        EXPECT_EQ(t.hud->coinsT->text, "3");
        t.hud->ShowNextPanel();
        EXPECT_EQ(t.hud->finishCoinsT->text,
                  endless ? "Coins this run: 3 + 2 for the stage" : "Coins this run: 3");
        EXPECT_FALSE(t.hud->coinsP->ActiveSelf());
        // A restart sets the shown number back to 0, so the next run counts from the beginning.
        t.hud->StartGame();
        EXPECT_EQ(t.hud->coinsT->text, "0");
    }
}

TEST(StageBooking, TheLargestCoinCountStaysAndIsSavedAsSuch) {
    ResultsFixture t(true);
    // Adding the stage's 2 coins to the largest 32-bit value would overflow; the sum has to stop
    // at the limit instead, in memory and in the file.
    t.manager.coins = INT32_MAX;
    t.hud->ChangeInventory(INT32_MAX, 0);
    t.hud->ShowNextPanel();
    EXPECT_EQ(t.manager.coins, INT32_MAX);
    sr::Result<LoadedSave> saved = ReadSaveFile(t.folder.Path());
    ASSERT_TRUE(saved) << saved.GetError().message;
    EXPECT_EQ(saved.Value().data.coins, INT32_MAX);
    EXPECT_EQ(saved.Value().data.shields, INT32_MAX);
}

TEST(StageBooking, TheNextButtonComesInAfterEightTenthsOfASecond) {
    ResultsFixture t;
    t.hud->ShowNextPanel();
    sr::Object& next = *t.ui.FindControl("next");
    // 47 frames at 60 a second are just short of 0.8 seconds, so the button does not take the
    // click yet. The 30 that follow are half a second, enough for the clip to bring it to full
    // size.
    t.Frames(47); // 0.78 s
    EXPECT_FALSE(t.Click("next"));
    t.Frames(30); // the clip's 0.4 s
    EXPECT_EQ(next.GetTransform().LocalScale().x, 1.0f);
    int built = -1;
    t.world.RegisterScene(1, [&built](sr::World&) { built = 1; });
    EXPECT_TRUE(t.Click("next"));
    t.Frames(1);
    EXPECT_EQ(built, 1);
}

// The restart hides the panel but leaves the flag that it was shown. A second call then books
// nothing, shows nothing and leaves no event, so count and coins stay at 1 and 2 from the first
// booking.
TEST(StageBooking, OncePerSceneEvenAfterTheRestartControl) {
    ResultsFixture t;
    t.hud->ShowNextPanel();
    t.hud->StartGame();
    EXPECT_FALSE(t.hud->nextPanel->ActiveSelf());
    EXPECT_TRUE(t.hud->nextpanelShowed);
    sr::Trace::ClearEvents();
    t.hud->ShowNextPanel();
    EXPECT_EQ(t.manager.endlessDoneCount, 1);
    EXPECT_EQ(t.manager.coins, 2);
    EXPECT_FALSE(t.hud->nextPanel->ActiveSelf());
    EXPECT_TRUE(t.EventNames().empty());
}

// The end of the run is written into the HUD by hand, and the failure panel picks its title from
// it. Continuing brings the inventory back and returns the stored end to a fall, so an old cause
// does not stay for the next failure.
TEST(Failure, ThePanelSaysHowTheRunEndedAndTheInventoryMakesWayForItsTitle) {
    struct Case {
        RunEnd end;
        const char* title;
    };
    for (const Case& c :
         {Case{RunEnd::kFall, "You fell"}, Case{RunEnd::kObstacle, "An obstacle knocked you out"},
          Case{RunEnd::kBomb, "A bomb knocked you out"}}) {
        SCOPED_TRACE(c.title);
        ResultsFixture t;
        t.hud->ChangeInventory(1, 1);
        ASSERT_TRUE(t.hud->inv->ActiveSelf());
        t.hud->runEnd = c.end;
        t.hud->ShowFail();
        EXPECT_EQ(t.hud->failTitleT->text, c.title);
        EXPECT_FALSE(t.hud->inv->ActiveSelf()) << "the title stands where the inventory was";
        t.hud->RewardEarn(Hud::kLevelContinue);
        EXPECT_TRUE(t.hud->inv->ActiveSelf());
        EXPECT_EQ(t.hud->runEnd, RunEnd::kFall) << "the continued run has not ended yet";
    }
}

// The first failure offers the continue uncovered. Taking it sets a flag in the HUD, and the
// second failure finds that flag and covers the button.
TEST(Failure, TheContinueIsCoveredOnceUsedOnEitherHud) {
    for (bool arcade : {false, true}) {
        SCOPED_TRACE(arcade);
        ResultsFixture t;
        t.AddArcadePanels();
        t.hud->isArcade = arcade;
        // Each HUD kind has its own panel and cover; the other kind's panel must stay closed
        // throughout.
        sr::Object& panel = arcade ? *t.hud->arcFail : *t.hud->levelFail;
        sr::Object& cover = arcade ? *t.hud->arcFailCntBDis : *t.hud->levelFailCntBDis;
        sr::Object& other = arcade ? *t.hud->levelFail : *t.hud->arcFail;
        t.hud->ShowFail();
        EXPECT_TRUE(panel.ActiveSelf());
        EXPECT_FALSE(cover.ActiveSelf());
        EXPECT_FALSE(other.ActiveSelf());
        // The number 4 continues an arcade run and 3 a level run.
        t.hud->RewardEarn(arcade ? 4 : 3);
        EXPECT_FALSE(panel.ActiveSelf());
        EXPECT_TRUE(t.hud->isContinued);
        t.hud->ShowFail();
        EXPECT_TRUE(panel.ActiveSelf());
        EXPECT_TRUE(cover.ActiveSelf());
        auto shown = sr::Trace::EventsNamed("failure panel shown");
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0]["continueCovered"], false);
        EXPECT_EQ(shown[1]["continueCovered"], true);
        EXPECT_EQ(shown[1]["arcade"], arcade);
        EXPECT_EQ(sr::Trace::EventsNamed("reward earned").at(0)["num"], arcade ? 4 : 3);
    }
}

TEST(Failure, TheRewardsNumberNotTheHudKindSaysWhichPanelClosesAndTheHeroContinues) {
    struct Case {
        bool arcade;
        int32_t num;
        bool levelFailOpen, arcFailOpen;
    };
    // Both panels are open beforehand. Reward 3 closes the level's, 4 the arcade's and 5 neither,
    // whatever the HUD kind, yet each of them lets the hero go on.
    const Case cases[] = {{false, 3, false, true},
                          {false, 4, true, false},
                          {true, 3, false, true},
                          {true, 4, true, false},
                          {true, 5, true, true}};
    const sr::Vec3 failedAt{0, 4, 100};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.arcade) + " " + std::to_string(c.num));
        ResultsFixture t;
        t.AddArcadePanels();
        t.hud->isArcade = c.arcade;
        // A hero who registered with the HUD and failed: the game stands behind the panels.
        sr::Object& hero = t.world.Instantiate(content::HeroTemplate(), failedAt, sr::Quat::Identity());
        // The hero's template makes him register with the HUD when he is created; without that the
        // reward would have nobody to move.
        ASSERT_EQ(t.hud->spider.Get(), hero.GetComponent<Spider>());
        // The failed state is made by hand: time stopped and play off. The reward has to undo
        // both.
        t.world.SetTimeScale(0);
        t.manager.playing = false;
        t.hud->levelFail->SetActive(true);
        t.hud->arcFail->SetActive(true);

        t.hud->RewardEarn(c.num);
        EXPECT_TRUE(t.hud->isContinued);
        EXPECT_EQ(t.hud->levelFail->ActiveSelf(), c.levelFailOpen);
        EXPECT_EQ(t.hud->arcFail->ActiveSelf(), c.arcFailOpen);
        EXPECT_EQ(t.world.GetTime().timeScale, 1.0f);
        EXPECT_TRUE(t.manager.playing);
        EXPECT_TRUE(t.hud->spider->flyMod);
        // The hero goes on in flight from 15 above and 5 ahead of where he failed: (0, 4, 100)
        // becomes (0, 19, 105).
        EXPECT_NEAR(sr::Distance(hero.GetTransform().Position(), failedAt + sr::Vec3{0, 15, 5}), 0.0f, 1e-4f);
    }
}

// Goes through the controls of the level's failure panel in the order a player could use them:
// continue, the covered continue, giving up and leaving.
TEST(Failure, PanelButtonsAskForTheVideoOrGiveTheRunUp) {
    ResultsFixture t;
    t.hud->ShowFail();
    t.Frames(1);
    EXPECT_TRUE(t.Click("continue"));
    // With no bridge the video request is only logged and no reward follows, so the test hands out
    // the reward itself on the next line.
    EXPECT_TRUE(GameTestWorld::Logged("AdsButtons 3: no advertising bridge"));
    t.hud->RewardEarn(3);
    t.hud->ShowFail();
    t.Frames(1);
    EXPECT_FALSE(t.Click("continue")); // under its cover

    EXPECT_TRUE(t.Click("give-up"));
    // Giving up swaps the failure panel for the lost panel, and the exit control there loads scene
    // 0.
    EXPECT_FALSE(t.hud->levelFail->ActiveSelf());
    EXPECT_TRUE(t.hud->youLoseP->ActiveSelf());
    int built = -1;
    t.world.RegisterScene(0, [&built](sr::World&) { built = 0; });
    EXPECT_TRUE(t.Click("lost-exit"));
    t.Frames(1);
    EXPECT_EQ(built, 0);
}

// With a best of 100 and a score of 150 the best becomes 150 and is reported. A score of 120
// against 150 changes nothing. Signed out, the new best is still kept and saved, but no report
// goes out.
TEST(ArcadeScore, AtTheRunOverPanelAScoreAtOrAboveTheBestIsTheBestAndReportedWhenSignedIn) {
    struct Case {
        int32_t best, score;
        bool signedIn;
        int32_t bestAfter;
        bool reported;
    };
    const Case cases[] = {{100, 150, true, 150, true},
                          {150, 150, true, 150, true}, // an equal score is reported again
                          {150, 120, true, 150, false},
                          {100, 150, false, 150, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.best) + " " + std::to_string(c.score) + " " +
                     std::to_string(c.signedIn));
        ResultsFixture t;
        // The test services are put in before the panel is shown, because showing it is what sends
        // the report.
        sr::TestGameServices& games = t.TestServices();
        games.signedIn = c.signedIn;
        t.AddArcadePanels();
        t.hud->isArcade = true;
        sr::Object& box = t.world.CreateObject("texts", &t.hud->GetObject());
        t.hud->finalScoreText = &box.AddComponent<sr::ui::Text>();
        t.hud->highScoreT = &t.world.CreateObject("high", &box).AddComponent<sr::ui::Text>();
        // The run ends before the manager's first frame, so it starts no run of its own.
        auto& run = t.world.CreateObject("ArcadeManager").AddComponent<ArcadeManager>();
        // The score is written straight into the manager, as the outcome of a run that was never
        // played.
        run.score = c.score;
        t.hud->arcadeManager = &run;
        t.manager.highScore = c.best;
        t.hud->ShowEndOver();
        EXPECT_EQ(t.manager.highScore, c.bestAfter);
        sr::Result<LoadedSave> saved = ReadSaveFile(t.folder.Path());
        ASSERT_TRUE(saved) << saved.GetError().message;
        EXPECT_EQ(saved.Value().data.highScore, c.bestAfter) << "saved with the panel";
        using Reports = std::vector<sr::TestGameServices::Report>;
        const Reports expected = c.reported ? Reports{{STRANDRUNNER_LEADERBOARD_ID, c.score}} : Reports{};
        EXPECT_EQ(games.reports, expected);
        EXPECT_EQ(t.hud->finalScoreText->text, "Score : " + std::to_string(c.score));
        EXPECT_EQ(t.hud->highScoreT->text, "High Score : " + std::to_string(c.bestAfter));
    }
}

TEST(ArcadeScore, TheRunOverPanelComesOncePerRun) {
    ResultsFixture t;
    t.AddArcadePanels();
    t.hud->isArcade = true;
    // The failure panel is opened first to show that the run-over panel closes it.
    t.hud->arcFail->SetActive(true);
    t.hud->ShowEndOver();
    EXPECT_TRUE(t.hud->arcOver->ActiveSelf());
    EXPECT_FALSE(t.hud->arcFail->ActiveSelf());
    EXPECT_TRUE(t.hud->endOverShowed);
    EXPECT_EQ(ResultsFixture::LogCount(kNoInterstitial), 1u);
    EXPECT_EQ(t.EventNames(), (std::vector<std::string>{"arcade run over", "save"}));
    // Hiding the panel by hand makes a second showing visible. It must not come, nor bring another
    // interstitial, event or save.
    t.hud->arcOver->SetActive(false);
    t.hud->ShowEndOver();
    EXPECT_FALSE(t.hud->arcOver->ActiveSelf());
    EXPECT_EQ(ResultsFixture::LogCount(kNoInterstitial), 1u);
    EXPECT_EQ(t.EventNames().size(), 2u);

    // This call opens and closes the failure panel by its argument and is not held back by the run
    // being over.
    t.hud->ShowEndGo(true);
    EXPECT_TRUE(t.hud->arcFail->ActiveSelf());
    t.hud->ShowEndGo(false);
    EXPECT_FALSE(t.hud->arcFail->ActiveSelf());
}

TEST(Leaderboard, TheButtonAsksTheServicesForTheBuildsBoard) {
    ResultsFixture t;
    sr::TestGameServices& games = t.TestServices();
    // The leaderboard control is clicked a frame after the finish panel is shown, without the wait
    // that the next button has.
    t.hud->ShowNextPanel();
    t.Frames(1);
    EXPECT_TRUE(t.Click("leaderboard"));
    EXPECT_EQ(games.shownLeaderboards, std::vector<std::string>{STRANDRUNNER_LEADERBOARD_ID});
}

TEST(Leaderboard, TheDesktopShowsItsOwnScreenUntilClosed) {
    ResultsFixture t;
    // No test services are put in here, so the score goes to the ones the world has by default and
    // must come back on their screen.
    sr::GameServices& games = *sr::Services::Games(t.world);
    games.ReportScore(STRANDRUNNER_LEADERBOARD_ID, 321, nullptr);
    t.hud->ShowLeader();
    t.hud->ShowLeader(); // a second showing replaces the first
    t.Frames(1);
    // The size is asserted because the first element is read right after.
    ASSERT_EQ(t.Named("LeaderboardScreen").size(), 1u);
    bool scoreShown = false;
    // The score may stand in any text below the screen, so all of them are searched for exactly
    // 321.
    for (const auto* text : t.Named("LeaderboardScreen")[0]->GetComponentsInChildren<sr::ui::Text>())
        scoreShown = scoreShown || text->text == "321";
    EXPECT_TRUE(scoreShown);
    // The screen is gone only after the frames that follow the click have run.
    EXPECT_TRUE(t.Click(content::services::kLeaderboardClose));
    t.Frames(1);
    EXPECT_TRUE(t.Named("LeaderboardScreen").empty());
}

} // namespace
