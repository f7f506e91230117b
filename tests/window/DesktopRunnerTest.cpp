// The windowed game loop end to end: the demo street, a screenshot, the report.

#include "app/DesktopRunner.hpp"
#include "tests/window/TestDisplay.hpp"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <filesystem>
#include <set>

namespace {

TEST(DesktopRunner, DrawsTheDemoStreetAndWritesTheScreenshot) {
    if (!sr::test::DisplayAvailable())
        GTEST_SKIP() << "no display for the window tests: " << sr::test::DisplayProblem();
    std::filesystem::path dir = std::filesystem::path(SR_BINARY_DIR) / "window-test-output";
    std::filesystem::create_directories(dir);
    std::filesystem::path shot = dir / "demo.png";
    std::filesystem::remove(shot);

    app::Options options;
    options.dataDir = (dir / "data").string();
    app::DesktopOptions desktop{.screenshotPath = shot.string(), .screenshotAt = 1.2};
    app::RunSummary run = app::RunDesktop(options, desktop);
    ASSERT_EQ(run.exitCode, 0) << run.report.dump(2);
    EXPECT_GE(run.report["realTime"].get<double>(), 1.2);
    EXPECT_LT(run.report["realTime"].get<double>(), 3.0) << "the run ends once the picture is taken";
    EXPECT_EQ(run.report["window"], "1280x720");
    EXPECT_GT(run.report["drawCalls"].get<int>(), 0);
    EXPECT_GT(run.report["medianFrameMs"].get<double>(), 0);

    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(shot.string().c_str(), &w, &h, &channels, 3);
    ASSERT_NE(pixels, nullptr) << "not a PNG: " << shot;
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    std::set<int> colours;
    for (int i = 0; i < w * h; i += 7)
        colours.insert(pixels[i * 3] << 16 | pixels[i * 3 + 1] << 8 | pixels[i * 3 + 2]);
    // The sky of the demo street in the top left corner; the markers in three colours, each lit
    // on one side and shaded on another, and their lamps.
    EXPECT_NEAR(pixels[0], 140, 2);
    EXPECT_NEAR(pixels[1], 184, 2);
    EXPECT_NEAR(pixels[2], 230, 2);
    stbi_image_free(pixels);
    EXPECT_GE(colours.size(), 8u) << "a picture, not a blank";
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
