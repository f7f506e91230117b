// The run's own counts and the booking of a finished stage, without a scene.

#include "level/RunState.hpp"
#include "engine/core/Log.hpp"
#include "game/PlayerData.hpp"

#include <gtest/gtest.h>

#include <climits>

using namespace game;

namespace {

TEST(RunState, CountsAtTheirLargestValueStayThereInsteadOfWrappingRound) {
    // A save file may hold any count: the largest ones, plus one pickup of each kind.
    PlayerData player;
    player.coins = player.shields = player.coils = INT32_MAX;
    RunState run;
    run.Begin(player);
    run.TakeCoin(&player);
    run.ChangeInventory(1, 1);
    EXPECT_EQ(player.coins, INT32_MAX);
    EXPECT_EQ(run.Shields(), INT32_MAX);
    EXPECT_EQ(run.Coils(), INT32_MAX);
}

// Stage N of the endless street is level N of the overview: booking it opens level N + 1 there,
// and a save that counted fewer (older versions never raised it) catches up at once.
TEST(RunState, BookingAStageRaisesLastLevelToTheStagesFinished) {
    struct Case {
        bool tutoDone;
        int32_t count, lastLevel, lastLevelAfter;
    };
    for (const Case& c :
         {Case{true, 0, 0, 1}, Case{true, 6, 0, 7}, Case{true, 6, 12, 12}, Case{false, 0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.count) + " " + std::to_string(c.lastLevel));
        PlayerData player;
        player.tutoDone = c.tutoDone;
        player.endlessDoneCount = c.count;
        player.lastLevel = c.lastLevel;
        RunState run;
        run.Begin(player);
        const StageBooking booking = run.BookStage(player, 500);
        EXPECT_EQ(player.lastLevel, c.lastLevelAfter);
        EXPECT_EQ(booking.level, c.tutoDone ? c.count + 1 : 0);
        EXPECT_TRUE(player.tutoDone);
    }
}

TEST(RunState, AStagesStarsCountEveryCoinTheBalanceGainedSinceTheRunBegan) {
    struct Case {
        int32_t before, afterRestart; // coins taken before and after a restart of the stage
        int32_t stars;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{4, 0, 0}, Case{0, 5, 1}, Case{3, 2, 1}, Case{6, 6, 2}}) {
        SCOPED_TRACE(std::to_string(c.before) + " + " + std::to_string(c.afterRestart));
        PlayerData player;
        player.tutoDone = true;
        player.coins = 40;
        RunState run;
        run.Begin(player);
        for (int i = 0; i < c.before; ++i)
            run.TakeCoin(&player);
        run.Restart();
        for (int i = 0; i < c.afterRestart; ++i)
            run.TakeCoin(&player);
        EXPECT_EQ(run.Coins(), c.afterRestart) << "the run's own count starts again";
        const StageBooking booking = run.BookStage(player, 500);
        EXPECT_EQ(booking.stars, c.stars);
        ASSERT_TRUE(player.coinStars);
        EXPECT_EQ(player.coinStars->at(0), c.stars);
        EXPECT_EQ(player.coins, 40 + c.before + c.afterRestart + 2) << "the stage's own coins come last";
    }
}

TEST(RunState, StarsComeFromTheCoinsTakenPerHundredMetresAndTheBestIsKept) {
    struct Case {
        int32_t coins, metres, stars;
    };
    for (const Case& c :
         {Case{0, 500, 0}, Case{4, 500, 0}, Case{5, 500, 1}, Case{9, 500, 1}, Case{10, 500, 2},
          Case{400, 500, 2}, Case{3, 250, 1}, Case{5, 0, 0}, Case{-3, 500, 0}, Case{INT32_MAX, INT32_MAX, 2}})
        EXPECT_EQ(StageStars(c.coins, c.metres), c.stars) << c.coins << " coins on " << c.metres << " m";
    PlayerData data;
    BookLevel(data, 3, 1);
    ASSERT_TRUE(data.coinStars);
    EXPECT_EQ(*data.coinStars, (std::vector<int32_t>{0, 0, 1}));
    BookLevel(data, 3, 0); // a poorer run keeps the stars earned
    BookLevel(data, 2, 7); // at most two
    EXPECT_EQ(*data.coinStars, (std::vector<int32_t>{0, 2, 1}));
    EXPECT_EQ(data.lastLevel, 3);
    BookLevel(data, 0, 2);
    BookLevel(data, INT32_MAX, 2); // a count edited by hand opens levels but grows no huge array
    EXPECT_EQ(data.lastLevel, INT32_MAX);
    EXPECT_EQ(data.coinStars->size(), 3u);
}

} // namespace
