// The novice player's limits, on sights made by hand: it does not see a hazard before its
// reaction time has passed since the hazard came into view, it never sees a bomb in the bomber's
// hand, and its holds of the power button spread around the expert's on the same sight.

#include "app/Novice.hpp"
#include "app/Autoplay.hpp"
#include "tests/app/BotSights.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using app::bot::Action;
using app::bot::Autoplay;
using app::bot::Novice;
using app::bot::Sight;

using app::bot::test::kFrame;

/// A hero in free flight, a row of tall buildings ahead of him, on the game's clock too.
Sight Swinging(double time) {
    Sight s = app::bot::test::Swinging(time);
    s.gameTime = time;
    return s;
}

/// The same hero with nothing to throw at and an obstacle in his way, met in about a fifth of a
/// second; `inView` from the frame `shownAt` on.
Sight Obstacle(double time, int frame, int shownAt) {
    Sight s = Swinging(time);
    s.boxes.clear();
    s.obstacles.push_back({.position = {30, 22, 103},
                           .radius = 1.1f,
                           .halfSpan = 0.5f,
                           .axis = {1, 0, 0},
                           .id = 7,
                           .inView = frame >= shownAt});
    return s;
}

template <class Bot>
std::optional<int> FirstFrameOf(Bot& bot, const char* control, int frames, auto&& sight) {
    for (int frame = 0; frame < frames; ++frame)
        for (const Action& a : bot.Decide(sight(frame)))
            if (a.control == control && a.kind != Action::Kind::Release) return frame;
    return std::nullopt;
}

TEST(Novice, KicksAnObstacleOnlyOnceItsReactionTimeHasPassedSinceItCameIntoView) {
    constexpr int kShownAt = 30;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        auto sight = [](int frame) { return Obstacle(frame * kFrame, frame, kShownAt); };
        Autoplay expert(seed);
        EXPECT_EQ(FirstFrameOf(expert, "kick", 120, sight), 0) << "the expert's eye sees it out of view too";
        Novice novice(seed);
        const std::optional<int> kick = FirstFrameOf(novice, "kick", 120, sight);
        ASSERT_TRUE(kick) << "seed " << seed;
        const double reaction = novice.ReactionTo(7);
        EXPECT_GE(reaction, 0.18);
        EXPECT_LE(reaction, 0.42);
        // Not before the reaction time from its showing; then within the few frames of a press.
        EXPECT_GE((*kick - kShownAt) * kFrame, reaction - 1e-9) << "seed " << seed;
        EXPECT_LE((*kick - kShownAt) * kFrame, reaction + 4 * kFrame) << "seed " << seed;
    }
}

TEST(Novice, NeverSeesABombInTheBombersHandAndSeesAThrownOneAfterItsReactionTime) {
    auto bomb = [](int frame, bool thrown) {
        Sight s = Swinging(frame * kFrame);
        s.bombs.push_back({.position = {30, 23.5f, 95}, .falls = thrown, .inHand = !thrown, .id = 9});
        return s;
    };
    Novice held(3), thrown(3);
    std::optional<int> seenAt;
    for (int frame = 0; frame < 120; ++frame) {
        EXPECT_TRUE(held.TakeIn(bomb(frame, false)).bombs.empty()) << "frame " << frame;
        if (!thrown.TakeIn(bomb(frame, true)).bombs.empty() && !seenAt) seenAt = frame;
    }
    ASSERT_TRUE(seenAt);
    EXPECT_GE(*seenAt * kFrame, thrown.ReactionTo(9) - 1e-9);
    EXPECT_LE(*seenAt * kFrame, thrown.ReactionTo(9) + kFrame);
}

TEST(Novice, ItsHoldsOfThePowerButtonSpreadAroundTheExpertsOnTheSameSight) {
    // One throw per seed on the same sight: the expert's hold and the novice's, from press to release.
    auto hold = [](auto& bot) {
        int pressed = -1;
        for (int frame = 0; frame < 90; ++frame)
            for (const Action& a : bot.Decide(Swinging(frame * kFrame))) {
                if (a.control != "power") continue;
                if (a.kind == Action::Kind::Press && pressed < 0) pressed = frame;
                if (a.kind == Action::Kind::Release && pressed >= 0) return frame - pressed;
            }
        return -1;
    };
    int shorter = 0, same = 0, longer = 0, guessed = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        Autoplay expert(seed);
        Novice novice(seed);
        const int meant = hold(expert);
        const int held = hold(novice);
        ASSERT_GT(meant, 0);
        ASSERT_GT(held, 0);
        const int off = held - meant;
        if (std::abs(off) > 2)
            ++guessed; // a misjudged catch: a hold of its own guess
        else if (off < 0)
            ++shorter;
        else if (off == 0)
            ++same;
        else
            ++longer;
    }
    // Most often on time, else as often a little early as a little late; now and then a guess.
    EXPECT_GT(same, shorter / 2);
    EXPECT_GT(shorter, 40);
    EXPECT_GT(longer, 40);
    EXPECT_LT(std::abs(shorter - longer), 40);
    EXPECT_GT(guessed, 5);
    EXPECT_LT(guessed, 60);
}

} // namespace
