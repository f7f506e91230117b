// The windowed game loop end to end: the main menu, a screenshot, the report.

#include "app/DesktopRunner.hpp"
#include "app/GameSession.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiSystem.hpp"
#include "menu/MainMenu.hpp"
#include "tests/window/TestDisplay.hpp"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace {

TEST(DesktopRunner, DrawsTheMainMenuAndWritesTheScreenshot) {
    if (!sr::test::DisplayAvailable())
        GTEST_SKIP() << "no display for the window tests: " << sr::test::DisplayProblem();
    std::filesystem::path dir = std::filesystem::path(SR_BINARY_DIR) / "window-test-output";
    std::filesystem::create_directories(dir);
    std::filesystem::path shot = dir / "menu.png";
    std::filesystem::remove(shot);

    // Just after the loading picture has gone: the main panel over the menu heroes. The picture is
    // taken at a time of the real clock, and the game's clock loses what a frame takes beyond its
    // cap (a slow first frame on a loaded machine or under the sanitizers): when the game's clock
    // had not yet closed the loading picture, the shot is taken again later by the lag seen.
    const double wantGameTime = game::MainMenu::kLoadingSeconds + 0.5;
    double at = wantGameTime;
    app::Options options;
    options.dataDir = (dir / "data").string();
    app::RunSummary run;
    for (int attempt = 0; attempt < 3; ++attempt) {
        app::DesktopOptions desktop{.screenshotPath = shot.string(), .screenshotAt = at};
        run = app::RunDesktop(options, desktop);
        ASSERT_EQ(run.exitCode, 0) << run.report.dump(2);
        EXPECT_GE(run.report["realTime"].get<double>(), at);
        EXPECT_LT(run.report["realTime"].get<double>(), at + 2.0) << "the run ends once the picture is taken";
        const double lag = wantGameTime - run.report["gameTime"].get<double>();
        if (lag <= 0) break;
        at += lag + 0.5;
    }
    const double shotGameTime = run.report["gameTime"].get<double>();
    ASSERT_GE(shotGameTime, game::MainMenu::kLoadingSeconds) << "the loading picture was still up";
    EXPECT_EQ(run.report["window"], "1280x720");
    EXPECT_GT(run.report["drawCalls"].get<int>(), 0);
    EXPECT_GT(run.report["medianFrameMs"].get<double>(), 0);
    EXPECT_GT(run.report["firstFrameSeconds"].get<double>(), 0) << "counted from the process's start";

    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(shot.string().c_str(), &w, &h, &channels, 3);
    ASSERT_NE(pixels, nullptr) << "not a PNG: " << shot;
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    auto distance = [&](int x, int y, const auto& want) {
        const stbi_uc* p = pixels + (std::clamp(y, 0, h - 1) * w + std::clamp(x, 0, w - 1)) * 3;
        return std::abs(p[0] - static_cast<int>(want.r * 255)) +
               std::abs(p[1] - static_cast<int>(want.g * 255)) +
               std::abs(p[2] - static_cast<int>(want.b * 255));
    };
    std::set<int> colours;
    for (int i = 0; i < w * h; i += 7)
        colours.insert(pixels[i * 3] << 16 | pixels[i * 3 + 1] << 8 | pixels[i * 3 + 2]);
    EXPECT_GE(colours.size(), 30u) << "heroes, a skyline and buttons, not a blank";

    // The same start, headless, tells where the menu lays its buttons out in this window and in
    // which colour; the picture must show that colour there, and the evening sky in its corner.
    app::GameSession session(options);
    ASSERT_EQ(session.Start(), "");
    auto* ui = session.World().GetSystem<sr::ui::UiSystem>();
    ui->SetScreenSize(static_cast<float>(w), static_cast<float>(h));
    for (double t = 0; t < shotGameTime; t += 1.0 / 60.0) {
        session.BeforeFrame();
        session.World().Frame(1.0 / 60.0);
        session.AfterFrame();
    }
    const sr::Camera* camera = session.World().FindFirst<sr::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_LT(distance(0, 0, camera->backgroundColor), 12);
    for (const char* name : {"menu-play", "menu-save"}) {
        sr::Object* control = ui->FindControl(name);
        ASSERT_NE(control, nullptr) << name << " is up and not covered";
        auto rect = ui->PixelRect(*control);
        ASSERT_TRUE(rect.has_value()) << name;
        const sr::ui::Color want = control->GetComponent<sr::ui::Image>()->color;
        // A little off the centre, clear of the label's glyphs; the column's buttons let the
        // skyline through a little.
        EXPECT_LT(distance(static_cast<int>(rect->x + rect->width * 0.5f),
                           static_cast<int>(rect->y + rect->height * 0.85f), want),
                  60)
            << name << " drawn at its rectangle";
    }
    stbi_image_free(pixels);
}

TEST(DesktopRunner, UnwritableScreenshotFailsTheRun) {
    if (!sr::test::DisplayAvailable())
        GTEST_SKIP() << "no display for the window tests: " << sr::test::DisplayProblem();
    app::Options options;
    options.dataDir = (std::filesystem::path(SR_BINARY_DIR) / "window-test-output" / "data").string();
    app::RunSummary run = app::RunDesktop(options, {.screenshotPath = "/nonexistent-folder/shot.png"});
    EXPECT_EQ(run.exitCode, 1);
    bool said = false;
    for (const auto& line : run.report["log"])
        if (line.get<std::string>().rfind("screenshot failed", 0) == 0) said = true;
    EXPECT_TRUE(said);
}

} // namespace
