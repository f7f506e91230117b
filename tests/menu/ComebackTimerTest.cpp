// The comeback countdown with the device clock set by the test.

#include "menu/ComebackTimer.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/GameTestWorld.hpp"
#include "game/SaveFile.hpp"

#include <gtest/gtest.h>

using namespace game;
using namespace game::test;

namespace {

// Runs the comeback timer against a device clock that moves only when a test sets it, so a whole
// day passes in a few frames. A timer's first frame settles the start time kept in the
// GameManager, and later frames measure the clock against it. All timers of one world share that
// manager, so making another timer stands for entering the menu again. Some tests read the save
// file back to see what was written.
constexpr int64_t kTicksPerSecond = 10'000'000;
// 2026-12-24 18:00 local time, as ticks.
constexpr int64_t kStart = 639'022'392'000'000'000;

struct TimerWorld : GameTestWorld {
    GameManager& manager = MakeManager();

    // The timer sits on the very panel it hides, so its own object's ActiveSelf tells whether the
    // panel is up. Earlier timers stay in the world.
    ComebackTimer& MakeTimer() {
        sr::Object& panel = world.CreateObject("comeback");
        auto& timer = panel.AddComponent<ComebackTimer>();
        timer.comeBackTimerPanel = &panel;
        timer.remainingTimeT = &world.CreateObject("time", &panel).AddComponent<sr::ui::Text>();
        return timer;
    }
    void At(double secondsAfterStart) {
        // Only the offset passes through double, where 86399.4 s is 863,994,000,000 ticks; kStart
        // is beyond 2^53 and is added as an integer to stay exact.
        device.now.ticks = kStart + static_cast<int64_t>(secondsAfterStart * kTicksPerSecond);
        Frames(1);
    }
    static std::string Text(const ComebackTimer& timer) { return timer.remainingTimeT->text; }
};

TEST(ComebackTimer, TheCountdownReadsHoursMinutesAndSecondsLeft) {
    struct Case {
        int64_t elapsed;
        const char* text;
    };
    // The text counts down from 86399: 3661 s elapsed leaves 82738 s, or 22:58:58. Parts are not
    // padded, so 307 s left reads 0:5:7.
    const Case cases[] = {{0, "23:59:59"},    {1, "23:59:58"},  {307, "23:54:52"},
                          {3661, "22:58:58"}, {86092, "0:5:7"}, {86399, "0:0:0"}};
    for (const Case& c : cases)
        EXPECT_EQ(ComebackTimer::CountdownText(c.elapsed), c.text) << c.elapsed;
}

TEST(ComebackTimer, FiftyCoinsComeOnceWhenTheDayIsOver) {
    TimerWorld t;
    t.device.now.ticks = kStart;
    t.manager.coins = 7;
    ComebackTimer& timer = t.MakeTimer();
    t.Frames(1);
    EXPECT_TRUE(timer.calculate);
    EXPECT_EQ(TimerWorld::Text(timer), "23:59:59");
    EXPECT_EQ(t.manager.firstOpenTime, (DateTime{kStart, DateTimeKind::Local}));
    EXPECT_TRUE(t.manager.firstTimeGeted);

    t.At(3661);
    EXPECT_EQ(TimerWorld::Text(timer), "22:58:58");
    // Both fields are totals since the start, not clock parts: 3661 s is 1 whole hour and also 61
    // whole minutes.
    EXPECT_EQ(timer.hours, 1);
    EXPECT_EQ(timer.mins, 61);
    // Just under a second before the end rounds to the last second.
    t.At(86399.4);
    EXPECT_EQ(timer.seconds, 86399);
    EXPECT_EQ(TimerWorld::Text(timer), "0:0:0");
    EXPECT_EQ(t.manager.coins, 7);
    EXPECT_FALSE(t.manager.comeBackGeted);

    // The coins need the full 86400 s, although the text already read 0:0:0 before that; 7 + 50
    // gives 57.
    t.At(86400);
    EXPECT_EQ(t.manager.coins, 57);
    EXPECT_TRUE(t.manager.comeBackGeted);
    EXPECT_FALSE(timer.calculate);
    EXPECT_FALSE(timer.GetObject().ActiveSelf());
    sr::Result<LoadedSave> saved = ReadSaveFile(t.folder.Path());
    ASSERT_TRUE(saved) << saved.GetError().message;
    EXPECT_TRUE(saved.Value().data.comeBackGeted);
    EXPECT_EQ(saved.Value().data.coins, 57);

    // Never twice, however long after; a later timer hides its panel at once.
    ComebackTimer& later = t.MakeTimer();
    t.At(200000);
    EXPECT_EQ(t.manager.coins, 57);
    EXPECT_FALSE(later.calculate);
    EXPECT_FALSE(later.GetObject().ActiveSelf());
}

TEST(ComebackTimer, UntilTheFirstRunIsFinishedEachStartRestartsTheCountdown) {
    TimerWorld t;
    t.device.now.ticks = kStart;
    t.MakeTimer();
    t.Frames(1);
    t.At(5000);
    // The menu entered again: before the first run is done the countdown starts afresh ...
    ComebackTimer& second = t.MakeTimer();
    t.Frames(1);
    EXPECT_EQ(TimerWorld::Text(second), "23:59:59");
    EXPECT_EQ(t.manager.firstOpenTime.ticks, kStart + 5000 * kTicksPerSecond);
    EXPECT_EQ(ReadSaveFile(t.folder.Path()).Value().data.firstOpenTime.ticks,
              kStart + 5000 * kTicksPerSecond);

    // ... and once it is done, a later start goes on from the stored start.
    t.manager.tutoDone = true;
    // 8661 - 5000 is 3661 s since the stored start, hence 22:58:58; a restarted countdown would
    // read 23:59:59.
    t.At(8661);
    ComebackTimer& third = t.MakeTimer();
    t.Frames(1);
    EXPECT_EQ(TimerWorld::Text(third), "22:58:58");
    EXPECT_EQ(t.manager.firstOpenTime.ticks, kStart + 5000 * kTicksPerSecond);
}

TEST(ComebackTimer, AClockSetBackShowsTheFullDayAndGrantsNothing) {
    TimerWorld t;
    t.device.now.ticks = kStart;
    ComebackTimer& timer = t.MakeTimer();
    t.Frames(1);
    // Two hours before the stored start the elapsed time is negative, and the text must not climb
    // past 23:59:59.
    t.At(-7200);
    EXPECT_EQ(TimerWorld::Text(timer), "23:59:59");
    EXPECT_FALSE(t.manager.comeBackGeted);
    EXPECT_TRUE(timer.calculate);
}

} // namespace
