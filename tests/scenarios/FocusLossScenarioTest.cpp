// The window left during play pauses the game with the pause panel, through the HUD's own pause
// button; left on a panel or in the menu, nothing changes.

#include "app/WindowHabits.hpp"
#include "tests/scenarios/LevelRun.hpp"

namespace {

TEST(FocusLoss, PausesPlayWithThePausePanelAndLeavesPanelsAlone) {
    sr::test::LevelRun run("focus", [](game::GameManager& m) { m.tutoDone = true; });
    sr::ui::UiSystem& ui = run.Ui();

    // The start panel is up: not yet in play.
    EXPECT_FALSE(app::InPlay(ui));
    EXPECT_FALSE(app::PauseForFocusLoss(ui));
    run.Frames(1);
    EXPECT_TRUE(ui.FindControl("start")) << "the start panel stays";

    ASSERT_TRUE(ui.Click("start"));
    // The bomber's camera shot stands the street still first; the pause button comes after it.
    run.Frames(1);
    EXPECT_FALSE(app::InPlay(ui));
    EXPECT_FALSE(app::PauseForFocusLoss(ui));
    for (int i = 0; i < 60 * 10 && !app::InPlay(ui); ++i)
        run.Frames(1);
    ASSERT_TRUE(app::InPlay(ui));
    EXPECT_EQ(run.world.GetTime().timeScale, 1.0f);
    ASSERT_TRUE(app::PauseForFocusLoss(ui));
    run.Frames(1);
    EXPECT_EQ(run.world.GetTime().timeScale, 0.0f) << "the game stands still";
    EXPECT_TRUE(ui.Press("resume")) << "the pause panel is up, its resume button free";
    ui.Release("resume");
    run.Frames(1);
    EXPECT_EQ(run.world.GetTime().timeScale, 1.0f) << "RESUME goes on as after a press of the pause button";

    // On the pause panel, a second loss of focus changes nothing.
    ASSERT_TRUE(app::PauseForFocusLoss(ui));
    run.Frames(1);
    EXPECT_FALSE(app::InPlay(ui));
    EXPECT_FALSE(app::PauseForFocusLoss(ui));
    run.Frames(1);
    EXPECT_TRUE(ui.Click("resume"));
    run.Frames(1);
    EXPECT_EQ(run.world.GetTime().timeScale, 1.0f);

    // The hero falls for want of swings: on the failure panel nothing is paused either.
    for (int i = 0; i < 60 * 20 && sr::Trace::EventsNamed("failure panel shown").empty(); ++i)
        run.Frames(1);
    ASSERT_EQ(sr::Trace::EventsNamed("failure panel shown").size(), 1u);
    EXPECT_FALSE(app::InPlay(ui));
    EXPECT_FALSE(app::PauseForFocusLoss(ui));
}

TEST(FocusLoss, TheMainMenuIsNoPlay) {
    sr::test::GameStart start("focus-menu");
    start.Frames(60 * 7);
    ASSERT_TRUE(start.Ui().FindControl("menu-play"));
    EXPECT_FALSE(app::InPlay(start.Ui()));
    EXPECT_FALSE(app::PauseForFocusLoss(start.Ui()));
}

} // namespace
