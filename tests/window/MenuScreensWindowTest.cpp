// The main menu's screens in the game window: the city selector, a city's carousel and the
// customize screen, pictured, with their controls drawn where their rectangles are.

#include "app/DesktopRunner.hpp"
#include "app/GameSession.hpp"
#include "app/SaveCommand.hpp"
#include "app/ShotMoment.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiSystem.hpp"
#include "tests/window/TestDisplay.hpp"

#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Screen {
    const char* name;
    /// Presses, one every 0.3 seconds once the loading picture has gone.
    std::vector<const char*> clicks;
    std::vector<const char*> controls;
};

// One screen each, with the player some way into the game.
const Screen kScreens[] = {
    {"selector", {"menu-levels"}, {"city-go", "city-left", "city-right", "city-back"}},
    {"carousel",
     {"menu-levels", "city-go", "level-left"},
     {"level-go", "level-left", "level-right", "level-back"}},
    {"shop", {"menu-customize", "skin-4"}, {"skin-buy", "shop-back", "skin-0", "skin-4", "family-police"}},
};
// The script waits for the first control (the loading picture covers it for 6 seconds of game
// time, which a loaded machine stretches), then presses each once it can be pressed; the picture
// is timed from the end of the first wait.
constexpr double kFirstPress = 0.5, kPressEvery = 0.3, kShotAfter = 1.2;
constexpr const char* kWaited = "script waited";

TEST(MenuScreensWindow, EachScreenIsDrawnWithItsControlsAtTheirRectangles) {
    if (!sr::test::DisplayAvailable())
        GTEST_SKIP() << "no display for the window tests: " << sr::test::DisplayProblem();
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        std::filesystem::path dir =
            std::filesystem::path(SR_BINARY_DIR) / "window-test-output" / "menu" / screen.name;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::ostringstream out, err;
        ASSERT_EQ(app::RunSaveCommand(
                      {"edit", "lastLevel=12", "coins=12", "--data-dir", (dir / "data").string()}, out, err),
                  0)
            << err.str();
        const std::filesystem::path shot = dir / (std::string(screen.name) + ".png");
        const std::filesystem::path script = dir / "script.txt";
        {
            std::ofstream lines(script);
            lines << "0 wait " << screen.clicks[0] << "\n";
            for (size_t i = 0; i < screen.clicks.size(); ++i) {
                const double at = kFirstPress + kPressEvery * double(i);
                lines << at << " wait " << screen.clicks[i] << "\n"
                      << at << " click " << screen.clicks[i] << "\n";
            }
        }
        const double shotAt = kFirstPress + kPressEvery * double(screen.clicks.size()) + kShotAfter;

        app::Options options;
        options.scene = 0;
        options.dataDir = (dir / "data").string();
        options.scriptPath = script.string();
        const app::RunSummary run = app::RunDesktop(
            options, {.screenshotPath = shot.string(), .screenshotAt = shotAt, .screenshotAfter = kWaited});
        ASSERT_EQ(run.exitCode, 0) << run.report.dump(2);
        for (const auto& line : run.report["log"])
            EXPECT_EQ(line.get<std::string>().find("no control"), std::string::npos) << line;

        int w = 0, h = 0, channels = 0;
        stbi_uc* data = stbi_load(shot.string().c_str(), &w, &h, &channels, 3);
        ASSERT_NE(data, nullptr) << "not a PNG: " << shot;

        // The same run, headless, tells where each control lies in a window of this size and in
        // which colour it is drawn; the picture must show that colour there.
        app::GameSession session(options);
        ASSERT_EQ(session.Start(), "");
        auto* ui = session.World().GetSystem<sr::ui::UiSystem>();
        ui->SetScreenSize(static_cast<float>(w), static_cast<float>(h));
        app::ShotMoment moment(shotAt, kWaited);
        do {
            session.BeforeFrame();
            session.World().Frame(1.0 / 60.0);
            session.AfterFrame();
            ASSERT_LT(session.World().GetTime().unscaledTime, 60.0) << "the script still waits";
        } while (!moment.Due(session.World()));
        for (const char* name : screen.controls) {
            sr::Object* control = ui->FindControl(name);
            ASSERT_NE(control, nullptr) << name;
            const auto rect = ui->PixelRect(*control);
            ASSERT_TRUE(rect.has_value()) << name;
            const sr::ui::Image* image = control->GetComponent<sr::ui::Image>();
            // Sampled above the centre, clear of labels, arrows and the skins' coloured strips.
            const int px = std::clamp(static_cast<int>(rect->x + rect->width * 0.5f), 0, w - 1);
            const int py = std::clamp(static_cast<int>(rect->y + rect->height * 0.2f), 0, h - 1);
            const stbi_uc* p = data + (py * w + px) * 3;
            const int want[3] = {static_cast<int>(image->color.r * 255),
                                 static_cast<int>(image->color.g * 255),
                                 static_cast<int>(image->color.b * 255)};
            const int distance =
                std::abs(p[0] - want[0]) + std::abs(p[1] - want[1]) + std::abs(p[2] - want[2]);
            EXPECT_LT(distance, 90) << name << " at its rectangle: got " << int(p[0]) << "," << int(p[1])
                                    << "," << int(p[2]) << " for " << want[0] << "," << want[1] << ","
                                    << want[2];
        }
        stbi_image_free(data);
    }
}

} // namespace
