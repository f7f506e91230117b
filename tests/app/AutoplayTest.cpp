// The bot player's decisions, on sights made by hand.

#include "app/Autoplay.hpp"
#include "app/BotMotion.hpp"
#include "app/BotSight.hpp"
#include "tests/app/BotSights.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using app::bot::Action;
using app::bot::Autoplay;
using app::bot::Sight;

using app::bot::test::kFrame;
using app::bot::test::Swinging;

bool IsPress(const Action& a) {
    return a.kind != Action::Kind::Release;
}

TEST(Autoplay, PressesOnlyControlsThatAreShown) {
    // Every mix of panels and play controls, frame after frame, with the hero in play or not.
    const std::vector<std::string>& all = app::bot::BotControls();
    Autoplay bot(7);
    sr::Random pick(3);
    for (int frame = 0; frame < 3000; ++frame) {
        Sight s = Swinging(frame * kFrame);
        s.controls.clear();
        for (const std::string& c : all)
            if (pick.Range(0, 3) == 0) s.controls.insert(c);
        s.hero.running = pick.Range(0, 4) != 0;
        s.hero.flying = pick.Range(0, 5) == 0;
        s.obstacles.push_back(
            {.position = {30, 22, 103}, .radius = 1.1f, .halfSpan = 0.5f, .axis = {1, 0, 0}});
        for (const Action& a : bot.Decide(s)) {
            if (IsPress(a)) {
                EXPECT_TRUE(s.Shows(a.control)) << a.control << " at frame " << frame;
            }
        }
    }
}

TEST(Autoplay, PanelButtonsWaitAReactionTimeAndTheStageEndIsLeftStanding) {
    struct Case {
        std::string panel;
        bool stopAtStageEnd;
        bool clicked;
    };
    const Case cases[] = {{"start", true, true},
                          {"lesson-next", true, true},
                          {"menu-play", true, true},
                          {"next", false, true},
                          {"next", true, false},
                          {"give-up", false, true},
                          // A given-up arcade run ends at the run-over panel that follows; a
                          // level run that stops at its end has stopped at the failure panel.
                          {"give-up", true, true},
                          {"lost-restart", true, false},
                          {"again", false, true},
                          {"again", true, false}};
    for (const Case& c : cases) {
        Autoplay bot(11, c.stopAtStageEnd);
        double clickedAt = -1;
        int clicks = 0;
        for (int frame = 0; frame < 120; ++frame) {
            Sight s;
            s.realTime = frame * kFrame;
            s.timeScale = 0;
            s.controls = {c.panel, "continue"};
            for (const Action& a : bot.Decide(s)) {
                EXPECT_EQ(a.control, c.panel) << "no continue is ever taken";
                if (a.kind == Action::Kind::Click && clicks++ == 0) clickedAt = s.realTime;
            }
        }
        EXPECT_EQ(clicks > 0, c.clicked) << c.panel;
        if (c.clicked) {
            EXPECT_GE(clickedAt, 0.25 - 1e-9) << c.panel << ": a person reads the panel first";
            EXPECT_LE(clickedAt, 0.6 + kFrame) << c.panel;
        }
    }
}

TEST(Autoplay, TheRatingPromptOverTheStagePanelGetsOneOfItsAnswersDrawnFromTheSeed) {
    std::set<std::string> answers;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Autoplay bot(seed);
        std::vector<Action> clicks;
        for (int frame = 0; frame < 60 && clicks.empty(); ++frame) {
            Sight s;
            s.realTime = frame * kFrame;
            s.controls = {"rate-0", "rate-1", "rate-2"}; // "next" lies under the prompt
            clicks = bot.Decide(s);
        }
        ASSERT_EQ(clicks.size(), 1u) << "seed " << seed;
        EXPECT_EQ(clicks[0].kind, Action::Kind::Click);
        answers.insert(clicks[0].control);
        Autoplay again(seed);
        for (int frame = 0; frame < 60; ++frame) {
            Sight s;
            s.realTime = frame * kFrame;
            s.controls = {"rate-0", "rate-1", "rate-2"};
            auto repeat = again.Decide(s);
            if (!repeat.empty()) {
                EXPECT_EQ(repeat, clicks) << "the same seed, the same answer";
                break;
            }
        }
    }
    EXPECT_EQ(answers, (std::set<std::string>{"rate-0", "rate-1", "rate-2"}));
}

TEST(Autoplay, TheSameSeedPressesTheSameControlsAtTheSameFrames) {
    auto run = [](uint64_t seed) {
        Autoplay bot(seed);
        std::vector<std::pair<int, Action>> log;
        for (int frame = 0; frame < 600; ++frame) {
            // A panel now and then, and a hero who swings on when he is free.
            Sight s = Swinging(frame * kFrame);
            s.hero.position.z += static_cast<float>(frame) * 0.25f;
            if (frame % 100 < 40) s.controls.insert("lesson-next");
            if (frame % 7 == 0) s.hero.hanging = true;
            for (const Action& a : bot.Decide(s))
                log.emplace_back(frame, a);
        }
        return log;
    };
    const auto first = run(5);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, run(5));
    EXPECT_NE(first, run(6));
}

TEST(Autoplay, ThrowsOnlyAStrandThatWouldStickAndLetsGoOfThePowerButton) {
    // No building within reach: the bot waits.
    {
        Sight s = Swinging(0);
        s.boxes = {{.zMin = 200, .zMax = 230, .top = 80}};
        Autoplay bot(1);
        for (int frame = 0; frame < 30; ++frame)
            EXPECT_TRUE(bot.Decide(s).empty());
    }
    // Buildings ahead: a press within a few frames, then the release within the longest hold.
    Autoplay bot(1);
    int frame = 0;
    std::vector<Action> first;
    for (; first.empty() && frame < 10; ++frame)
        first = bot.Decide(Swinging(frame * kFrame));
    ASSERT_EQ(first, (std::vector<Action>{{Action::Kind::Press, "power"}}));
    EXPECT_LE(frame, 3);
    int frames = 0;
    for (bool released = false; !released && frames < 30; ++frames)
        for (const Action& a : bot.Decide(Swinging((frame + frames) * kFrame)))
            released = a == Action{Action::Kind::Release, "power"};
    EXPECT_LE(frames, 20);
}

TEST(Autoplay, StoppedPlayTakesNoPressesOfThePlayControls) {
    Autoplay bot(2);
    for (int frame = 0; frame < 200; ++frame) {
        Sight s = Swinging(frame * kFrame);
        s.timeScale = 0; // the bomber shot
        s.obstacles.push_back(
            {.position = {30, 22, 101}, .radius = 1.1f, .halfSpan = 0.5f, .axis = {1, 0, 0}});
        EXPECT_TRUE(bot.Decide(s).empty()) << frame;
    }
}

TEST(Autoplay, KicksAnObstacleOnlyWhenItWouldBeMetWhileTheKickLasts) {
    auto kicks = [](float obstacleZ) {
        Sight s = Swinging(0);
        s.boxes.clear(); // nothing to throw at: only the kick is left to decide
        s.obstacles.push_back(
            {.position = {30, 23, obstacleZ}, .radius = 1.1f, .halfSpan = 0.5f, .axis = {1, 0, 0}});
        Autoplay bot(4);
        for (const Action& a : bot.Decide(s))
            if (a.control == "kick") return true;
        return false;
    };
    EXPECT_TRUE(kicks(103));  // met in about a fifth of a second
    EXPECT_FALSE(kicks(120)); // more than a second away: a kick now would be over before it
    EXPECT_FALSE(kicks(90));  // behind him
}

TEST(BotMotion, AThrowSticksWhereTheBandAboveTheHeroMeetsABuilding) {
    Sight s = Swinging(0);
    s.hero.velocity = {0, 0, 0};
    s.gravity = {0, 0, 0};
    s.boxes = {{.zMin = 100, .zMax = 130, .top = 80}};
    // A one-frame tap throws at 22 degrees: the tip crosses 12 above the hero about
    // 12 * tan 22 = 4.8 ahead.
    std::optional<app::bot::Throw> t = app::bot::PredictThrow(s, 1);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->angle, 22);
    EXPECT_NEAR(t->tip.y, 36, 0.8);
    EXPECT_NEAR(t->tip.z, 104.8, 0.4);
    // Past a short gap it grows on and sticks higher up the next building.
    s.boxes = {{.zMin = 110, .zMax = 130, .top = 80}};
    t = app::bot::PredictThrow(s, 1);
    ASSERT_TRUE(t.has_value());
    EXPECT_NEAR(t->tip.y, 24 + 10 / 0.404, 0.8);
    // A gap wider than a strand's reach, or a roof below his hands, catches nothing.
    s.boxes = {{.zMin = 120, .zMax = 150, .top = 80}};
    EXPECT_FALSE(app::bot::PredictThrow(s, 1).has_value());
    s.boxes = {{.zMin = 100, .zMax = 130, .top = 20}};
    EXPECT_FALSE(app::bot::PredictThrow(s, 1).has_value());
}

} // namespace

// The quick look at the boxes the body and a hazard sweep must never call a hazard clear that
// the gaps moment by moment would not; checked on obstacles and bombs all around the hero's
// paths, still and moving, upright and lying, falling and in the bomber's hand, near the street's
// start and far along it. The least gap over several is exact under its bound.
TEST(BotMotion, TheBoxesCallClearOnlyWhatEveryMomentsGapKeepsClear) {
    using app::bot::Clearance;
    using app::bot::Hazard;
    int told = 0, left = 0;
    for (float far : {0.0f, 5400.0f})
        for (auto [move, seconds] :
             {std::pair{app::bot::Move::Kick, 0.42f}, std::pair{app::bot::Move::None, 1.0f}}) {
            Sight s = Swinging(0);
            s.hero.position.z += far;
            const std::vector<sr::Vec3> path = app::bot::HeroPath(s, move, seconds);
            const app::bot::Sweep body = app::bot::BodySweep(s, path);
            std::vector<Hazard> all;
            for (float dz = -4; dz <= 40; dz += 1.1f)
                for (float dy = -9; dy <= 9; dy += 1.3f)
                    for (const sr::Vec3 velocity : {sr::Vec3{}, sr::Vec3{0, 0, -12}, sr::Vec3{3, 9, 6}})
                        for (int kind = 0; kind < 4; ++kind) {
                            Hazard h{.position = s.hero.position + sr::Vec3{0.3f, dy, dz},
                                     .velocity = velocity,
                                     .falls = kind == 2,
                                     .inHand = kind == 3,
                                     .radius = 0.8f,
                                     .halfSpan = kind == 0 ? 1.2f : 0.0f,
                                     .axis = kind == 0 ? sr::Vec3{0, 0.6f, 0.8f} : sr::Vec3{1, 0, 0}};
                            for (float gap : {0.3f, 0.0f, 2.0f}) {
                                const bool byBoxes = app::bot::ClearByBoxes(s, path, body, h, gap);
                                ASSERT_TRUE(!byBoxes || Clearance(s, path, h) >= gap)
                                    << "dz " << dz << " dy " << dy << " kind " << kind << " gap " << gap;
                                (byBoxes ? told : left)++;
                            }
                            all.push_back(h);
                        }
            // Over windows of a few hazards at a time, as the street shows them.
            for (size_t from = 0; from + 5 <= all.size(); from += 5) {
                const std::vector<Hazard> some(all.begin() + static_cast<long>(from),
                                               all.begin() + static_cast<long>(from) + 5);
                float exact = std::numeric_limits<float>::infinity();
                for (const Hazard& h : some)
                    if (std::fabs(h.position.z - s.hero.position.z) < 30)
                        exact = std::min(exact, Clearance(s, path, h));
                EXPECT_EQ(app::bot::LeastClearance(s, path, some, 30), exact);
                const float under = app::bot::LeastClearance(s, path, some, 30, 0.3f);
                if (exact < 0.3f)
                    EXPECT_EQ(under, exact);
                else
                    EXPECT_GE(under, 0.3f);
            }
        }
    EXPECT_GT(told, 10000); // the quick look does spare the work
    EXPECT_GT(left, 1000);
}
