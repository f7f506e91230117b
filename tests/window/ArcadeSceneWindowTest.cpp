// The arcade scene in the game window: a few seconds of a score run played by the bot, with the
// rival racing, pictured.

#include "app/DesktopRunner.hpp"
#include "app/SaveCommand.hpp"
#include "tests/window/TestDisplay.hpp"

#include <stb/stb_image.h>

#include <filesystem>
#include <set>
#include <sstream>

namespace {

// Runs the real window loop once and judges it twice: by the run's report, then by the picture it
// saved.
TEST(ArcadeSceneWindow, AScoreRunIsDrawnWithTheRivalRacing) {
    if (!sr::test::DisplayAvailable())
        GTEST_SKIP() << "no display for the window tests: " << sr::test::DisplayProblem();
    std::filesystem::path dir = std::filesystem::path(SR_BINARY_DIR) / "window-test-output" / "arcade";
    // Clearing the folder first keeps a picture or save from an earlier run from passing for this
    // one's.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::path shot = dir / "arcade.png";
    std::ostringstream out, err;
    // Marks the tutorial as done in the same data folder that the run opens below.
    ASSERT_EQ(app::RunSaveCommand({"edit", "tutoDone=true", "--data-dir", (dir / "data").string()}, out, err),
              0)
        << err.str();

    app::Options options;
    options.scene = 2;
    options.autoplay = true;
    options.seed = 2;
    options.seconds = 5;
    options.dataDir = (dir / "data").string();
    // The picture is asked for at 4 seconds, inside the 5-second limit set above.
    app::RunSummary run = app::RunDesktop(options, {.screenshotPath = shot.string(), .screenshotAt = 4.0});
    ASSERT_EQ(run.exitCode, 0) << run.report.dump(2);
    ASSERT_EQ(run.report["scene"], 2);
    EXPECT_EQ(run.report["result"], "running");
    EXPECT_GT(run.report["arcade"]["score"].get<int>(), 0) << "the bot's run is scoring";
    EXPECT_TRUE(run.report["arcade"]["rival"]["playing"].get<bool>());

    int w = 0, h = 0, channels = 0;
    // Asking for 3 channels makes each pixel three bytes whatever the file holds, which the i * 3
    // indexing below relies on.
    stbi_uc* data = stbi_load(shot.string().c_str(), &w, &h, &channels, 3);
    ASSERT_NE(data, nullptr) << "not a PNG: " << shot;
    std::set<int> colours;
    // Samples every fifth pixel and packs its bytes into one integer, so (1, 2, 3) becomes 66051
    // and equal colours count once.
    for (int i = 0; i < w * h; i += 5)
        colours.insert(data[i * 3] << 16 | data[i * 3 + 1] << 8 | data[i * 3 + 2]);
    stbi_image_free(data);
    EXPECT_GE(colours.size(), 40u) << "a night street with windows, two swingers and a HUD, not a blank";
}

} // namespace
