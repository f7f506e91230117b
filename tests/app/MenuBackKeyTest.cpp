// The back key in the main menu, in a whole headless run: on a screen opened over the main panel
// it goes back; only on the main panel is it the device's back key, the two-press quit.

#include "app/HeadlessRunner.hpp"
#include "tests/support/Files.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

app::RunSummary RunScript(const std::string& lines, double seconds) {
    const sr::test::TempFolder dir("sr-menu-back");
    const auto script = dir / "back.txt";
    std::ofstream(script) << lines;
    app::Options o;
    o.headless = true;
    o.scene = 0;
    o.seconds = seconds;
    o.dataDir = (dir / "data").string();
    o.scriptPath = script.string();
    return app::RunHeadless(o);
}

TEST(MenuBackKey, GoesBackFromAnOpenScreenAndOnlyThenArmsTheQuit) {
    // The selector and a carousel over it: two presses back to the main panel, then one there.
    const app::RunSummary r =
        RunScript("6.5 click menu-levels\n6.7 click city-go\n7 key back\n7.3 key back\n7.6 key back\n", 8);
    const auto& log = r.report["log"];
    auto count = [&](const std::string& line) { return std::count(log.begin(), log.end(), line); };
    // Each press the device sees is logged by the advertising bridge: only the last reached it.
    EXPECT_EQ(count("Escape key was pressed."), 1) << log.dump(1);
    EXPECT_EQ(r.report["frames"].get<int>(), 8 * 60) << "the run did not quit";
    for (const auto& line : log)
        EXPECT_EQ(line.get<std::string>().find("no control"), std::string::npos) << line;
}

// The quit lapses with its prompt: pressed on the main panel and then not again within 2 seconds,
// the back key in a stage opens and closes the pause panel and never quits the run.
TEST(MenuBackKey, InPlayItPausesAndAPromptLeftInTheMenuNeverQuitsTheStage) {
    struct Case {
        const char* script;
        double seconds;
        bool quits;
        double timeScale; // at the end
    };
    const Case cases[] = {
        {"6.5 key back\n7.5 key back\n", 9, true, 1}, // within 2 s: quits
        {"6.5 key back\n9 key back\n", 10, false, 1}, // later: the prompt again
        {"6.5 key back\n6.6 click menu-play\n6.6 wait start\n6.6 click start\n8 key back\n", 9, false, 0},
        {"6.5 key back\n6.6 click menu-play\n6.6 wait start\n6.6 click start\n8 key back\n8.5 key back\n", 9,
         false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const app::RunSummary r = RunScript(c.script, c.seconds);
        const auto& log = r.report["log"];
        const int frames = r.report["frames"].get<int>();
        EXPECT_EQ(frames < int(c.seconds * 60), c.quits) << frames << " frames";
        if (c.quits) continue;
        if (c.timeScale == 0) {
            EXPECT_EQ(r.report["scene"], 1);
            EXPECT_EQ(r.report["timeScale"], 0.0) << "paused";
            bool resumeShown = false;
            for (const auto& control : r.report["controls"])
                resumeShown |= control["name"] == "resume";
            EXPECT_TRUE(resumeShown);
        } else {
            EXPECT_EQ(r.report["timeScale"], 1.0) << log.dump(1);
        }
    }
}

} // namespace
