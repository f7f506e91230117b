// The level scene in the game window: a few seconds of the tutorial street with a swing, pictured,
// and the HUD's controls drawn where their rectangles are.

#include "app/DesktopRunner.hpp"
#include "app/GameSession.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiSystem.hpp"
#include "tests/window/TestDisplay.hpp"

#include <stb/stb_image.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

namespace {

struct Pixel {
    int r, g, b;
};

TEST(LevelSceneWindow, TutorialStreetIsDrawnWithItsHud) {
    if (!sr::test::DisplayAvailable())
        GTEST_SKIP() << "no display for the window tests: " << sr::test::DisplayProblem();
    std::filesystem::path dir = std::filesystem::path(SR_BINARY_DIR) / "window-test-output" / "level";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::path shot = dir / "level.png";
    std::filesystem::path script = dir / "swing.txt";
    std::ofstream(script) << "0.5 click start\n0.5 click lesson-next\n2.0 press power\n2.2 release power\n";

    app::Options options;
    options.scene = 1;
    options.dataDir = (dir / "data").string();
    options.scriptPath = script.string();
    app::RunSummary run = app::RunDesktop(options, {.screenshotPath = shot.string(), .screenshotAt = 3.0});
    ASSERT_EQ(run.exitCode, 0) << run.report.dump(2);
    ASSERT_EQ(run.report["scene"], 1);
    EXPECT_TRUE(run.report["hero"]["isStart"].get<bool>()) << "the start button reached the hero";

    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(shot.string().c_str(), &w, &h, &channels, 3);
    ASSERT_NE(data, nullptr) << "not a PNG: " << shot;
    auto at = [&](float x, float y) {
        int px = std::clamp(static_cast<int>(x), 0, w - 1), py = std::clamp(static_cast<int>(y), 0, h - 1);
        const stbi_uc* p = data + (py * w + px) * 3;
        return Pixel{p[0], p[1], p[2]};
    };
    std::set<int> colours;
    for (int i = 0; i < w * h; i += 5)
        colours.insert(data[i * 3] << 16 | data[i * 3 + 1] << 8 | data[i * 3 + 2]);
    EXPECT_GE(colours.size(), 40u) << "a street with buildings, windows, a hero and a HUD, not a blank";

    // The same scene, headless, tells where the HUD lays its controls out in a 1280 x 720 window
    // and in which colour; the picture must show that colour there.
    // (The start button brings the play controls in, so the same script runs there.)
    app::GameSession session(options);
    ASSERT_EQ(session.Start(), "");
    auto* ui = session.World().GetSystem<sr::ui::UiSystem>();
    ui->SetScreenSize(static_cast<float>(w), static_cast<float>(h));
    for (int i = 0; i < 60; ++i) {
        session.BeforeFrame();
        session.World().Frame(1.0 / 60.0);
        session.AfterFrame();
    }
    for (const char* name : {"power", "pause"}) {
        sr::Object* control = ui->FindControl(name);
        ASSERT_NE(control, nullptr) << name;
        auto rect = ui->PixelRect(*control);
        ASSERT_TRUE(rect.has_value()) << name;
        const sr::ui::Image* image = control->GetComponent<sr::ui::Image>();
        ASSERT_NE(image, nullptr) << name;
        // Sample a little off the centre, clear of the label's glyphs.
        Pixel p = at(rect->x + rect->width * 0.5f, rect->y + rect->height * 0.8f);
        Pixel want{static_cast<int>(image->color.r * 255), static_cast<int>(image->color.g * 255),
                   static_cast<int>(image->color.b * 255)};
        int distance = std::abs(p.r - want.r) + std::abs(p.g - want.g) + std::abs(p.b - want.b);
        EXPECT_LT(distance, 90) << name << " drawn at its rectangle: got " << p.r << "," << p.g << "," << p.b
                                << " for " << want.r << "," << want.g << "," << want.b;
    }
    stbi_image_free(data);
}

} // namespace
