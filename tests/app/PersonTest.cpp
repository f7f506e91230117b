// The person player, on sights made by hand: it takes an obstacle in 0.3 s after it comes into
// view and kicks as the lesson teaches, just before the contact (never earlier than 0.35 s
// before it), where the expert kicks as soon as a kick would still run at the contact.

#include "app/Person.hpp"
#include "app/Autoplay.hpp"
#include "app/BotMotion.hpp"
#include "tests/app/BotSights.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using app::bot::Action;
using app::bot::Sight;
using app::bot::test::kFrame;

/// The hero swinging on toward an obstacle at his height, nothing to throw at; the obstacle in
/// view from the frame `shownAt` on.
Sight Approach(int frame, int shownAt) {
    const double t = frame * kFrame;
    Sight s = app::bot::test::Swinging(t);
    s.gameTime = t;
    s.boxes.clear();
    s.hero.position.z += static_cast<float>(15 * t);
    s.hero.velocity = {0, 0, 15};
    s.obstacles.push_back({.position = {30, 24, 125},
                           .radius = 1.1f,
                           .halfSpan = 0.5f,
                           .axis = {1, 0, 0},
                           .id = 7,
                           .inView = frame >= shownAt});
    return s;
}

/// Whether a kick now still leaves the hero clear of the obstacle for `seconds`.
bool ClearFor(const Sight& s, float seconds) {
    const auto path = app::bot::HeroPath(s, app::bot::Move::Kick, seconds);
    return app::bot::LeastClearance(s, path, s.obstacles, 45.0f, 0.3f) >= 0.3f;
}

template <class Bot> std::optional<int> FirstKick(Bot& bot, int shownAt) {
    for (int frame = 0; frame < 150; ++frame)
        for (const Action& a : bot.Decide(Approach(frame, shownAt)))
            if (a.control == "kick") return frame;
    return std::nullopt;
}

TEST(Person, KicksJustBeforeTheContactAsTaughtAndNeverBeforeItHasSeenTheObstacle) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        app::bot::Person person(seed);
        const std::optional<int> kick = FirstKick(person, 0);
        ASSERT_TRUE(kick);
        const Sight at = Approach(*kick, 0);
        EXPECT_FALSE(ClearFor(at, 0.36f)) << "the contact comes within the lead";
        // The least lead, less the frame in which the chance came.
        EXPECT_TRUE(ClearFor(at, 0.15f - static_cast<float>(kFrame)))
            << "not so late that the obstacle is met at once";
        app::bot::Autoplay expert(seed);
        const std::optional<int> early = FirstKick(expert, 0);
        ASSERT_TRUE(early);
        EXPECT_LT(*early, *kick) << "the expert kicks at the first chance";
    }
    // Shown late, with the contact already near: the kick waits for the 0.3 s of reaction.
    app::bot::Person person(3);
    const int shownAt = 50;
    const std::optional<int> kick = FirstKick(person, shownAt);
    ASSERT_TRUE(kick);
    EXPECT_GE((*kick - shownAt) * kFrame, 0.3 - 1e-9);
}

} // namespace
