// The game's window habits in a real window: fullscreen switched and remembered, the cursor
// hidden in play and shown on panels.

#include "app/WindowHabits.hpp"
#include "app/GameSession.hpp"
#include "app/SaveCommand.hpp"
#include "engine/ui/UiSystem.hpp"
#include "engine/window/EventPump.hpp"
#include "tests/support/Files.hpp"
#include "tests/window/TestDisplay.hpp"

#include <SDL.h>

#include <filesystem>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct HabitsWindow : ::testing::Test {
    sr::test::TempFolder folder{"sr-habits-test"};
    fs::path dir = folder.Path();
    fs::path settings = dir / "config" / "settings.json";
    std::unique_ptr<sr::Window> window;
    void SetUp() override {
        if (!sr::test::DisplayAvailable()) GTEST_SKIP() << sr::test::DisplayProblem();
        auto opened = sr::Window::Open({.width = 800, .height = 600});
        ASSERT_TRUE(opened) << opened.GetError().message;
        window = std::move(opened.Value());
    }
    /// A stage on the endless street (a player past the tutorial, whose lessons would cover the
    /// street) that the bot plays, with no mouse.
    app::Options BotOnTheStreet() {
        app::Options options;
        options.headless = true;
        options.scene = 1;
        options.autoplay = true;
        options.dataDir = (dir / "data").string();
        std::ostringstream out, err;
        EXPECT_EQ(app::RunSaveCommand({"edit", "tutoDone=true", "--data-dir", options.dataDir}, out, err), 0)
            << err.str();
        return options;
    }
    // Lets the window system answer: pumps until `done` or twenty seconds have gone (a loaded
    // machine's window system can take seconds to carry out a switch to fullscreen).
    template <class F> void Settle(sr::EventPump& pump, sr::InputState& input, F done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            pump.Pump(input);
            input.EndFrame();
            SDL_Delay(10);
        }
    }
};

// The session is headless and only lends its world; the window that changes is the fixture's. The
// toggles are handed straight to Follow, with no key event behind them.
TEST_F(HabitsWindow, FullscreenSwitchesBackToTheWindowedSizeAndIsRemembered) {
    app::Options options;
    options.headless = true;
    options.dataDir = (dir / "data").string();
    app::GameSession session(options);
    ASSERT_EQ(session.Start(), "");
    sr::EventPump pump(*window);
    sr::InputState input;
    app::WindowHabits habits(*window, settings);

    habits.Remember();
    EXPECT_FALSE(fs::exists(settings)) << "nothing the player changed: nothing written";

    sr::PumpResult toggle;
    toggle.toggleFullscreen = true;
    habits.Follow(toggle, session.World());
    EXPECT_TRUE(window->Fullscreen());
    // The fullscreen flag is expected at once, but the new size only after the window system has
    // answered, so the events are pumped first. TestDisplay asks Xvfb for a screen 1280 wide.
    Settle(pump, input, [&] { return window->PointWidth() == 1280; });
    EXPECT_EQ(window->PointWidth(), 1280) << "the whole virtual screen";
    // The windowed size must outlast fullscreen, as it is what gets saved and what the second
    // toggle returns to.
    EXPECT_EQ(window->WindowedWidth(), 800);
    EXPECT_EQ(window->WindowedHeight(), 600);
    habits.Remember();
    app::Settings saved = app::ReadSettings(settings);
    EXPECT_EQ(saved.window, (app::WindowSettings{.width = 800, .height = 600, .fullscreen = true}));

    habits.Follow(toggle, session.World());
    EXPECT_FALSE(window->Fullscreen());
    Settle(pump, input, [&] { return window->PointWidth() == 800; });
    EXPECT_EQ(window->PointWidth(), 800);
    EXPECT_EQ(window->PointHeight(), 600);
    habits.Remember();
    EXPECT_EQ(app::ReadSettings(settings).window, (app::WindowSettings{.width = 800, .height = 600}));
}

TEST_F(HabitsWindow, CursorHidesInPlayAndShowsOnPanelsAndWhileTheMouseMoves) {
    app::GameSession session(BotOnTheStreet()); // the bot keeps the hero swinging, with no mouse
    ASSERT_EQ(session.Start(), "");
    sr::World& world = session.World();
    auto* ui = world.GetSystem<sr::ui::UiSystem>();
    app::WindowHabits habits(*window, {});
    auto frames = [&](int n, sr::PumpResult events = {}) {
        for (int i = 0; i < n; ++i) {
            habits.Follow(events, world);
            session.BeforeFrame();
            world.Frame(1.0 / 60);
            session.AfterFrame();
        }
    };
    auto shown = [] { return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; };
    frames(2);
    ASSERT_TRUE(ui->FindControl("start"));
    EXPECT_TRUE(shown()) << "the start panel";
    // The bot starts; play comes after the bomber's camera shot, which has no pause button.
    for (int i = 0; i < 60 * 10 && !app::InPlay(*ui); ++i)
        frames(1);
    ASSERT_TRUE(app::InPlay(*ui));
    frames(2);
    EXPECT_FALSE(shown()) << "in play, with the mouse still";
    sr::PumpResult moved;
    moved.mouseMoved = true;
    frames(1, moved);
    EXPECT_TRUE(shown()) << "the mouse moved";
    frames(60);
    EXPECT_TRUE(shown()) << "a second later";
    frames(70);
    ASSERT_TRUE(app::InPlay(*ui)) << "the hero is still in the air";
    EXPECT_FALSE(shown()) << "two seconds later";
    sr::PumpResult left;
    left.focusLost = true;
    frames(2, left);
    EXPECT_TRUE(ui->FindControl("resume")) << "the pause panel";
    EXPECT_TRUE(shown());
}

// The window left while the bomber's camera shot holds the game (no pause button then): the
// game pauses as soon as the shot is over, instead of running on behind the player's back.
TEST_F(HabitsWindow, LeftDuringTheBomberShotThePauseComesWhenTheShotEnds) {
    app::GameSession session(BotOnTheStreet());
    ASSERT_EQ(session.Start(), "");
    sr::World& world = session.World();
    auto* ui = world.GetSystem<sr::ui::UiSystem>();
    app::WindowHabits habits(*window, {});
    auto frame = [&](sr::PumpResult events = {}) {
        habits.Follow(events, world);
        session.BeforeFrame();
        world.Frame(1.0 / 60);
        session.AfterFrame();
    };
    for (int i = 0; i < 60 * 10 && !app::FrozenInAStage(world); ++i)
        frame();
    ASSERT_TRUE(app::FrozenInAStage(world)) << "the bomber shot";
    sr::PumpResult left;
    left.focusLost = true;
    frame(left);
    EXPECT_FALSE(ui->FindControl("resume")) << "nothing to pause yet";
    for (int i = 0; i < 60 * 10 && !ui->FindControl("resume"); ++i)
        frame();
    EXPECT_TRUE(ui->FindControl("resume")) << "the pause panel, once the shot is over";
    EXPECT_EQ(world.GetTime().timeScale, 0);
}

} // namespace
