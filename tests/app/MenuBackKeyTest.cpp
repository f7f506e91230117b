// The back key in the main menu, in a whole headless run: on a screen opened over the main panel
// it goes back; only on the main panel is it the device's back key, the two-press quit.

#include "app/HeadlessRunner.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(MenuBackKey, GoesBackFromAnOpenScreenAndOnlyThenArmsTheQuit) {
    std::string pattern = (std::filesystem::temp_directory_path() / "sr-menu-back-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path dir = pattern;
    const auto script = dir / "back.txt";
    // The selector and a carousel over it: two presses back to the main panel, then one there.
    std::ofstream(script) << "6.5 click menu-levels\n6.7 click city-go\n7 key back\n7.3 key back\n7.6 key back\n";
    app::Options o;
    o.headless = true;
    o.scene = 0;
    o.seconds = 8;
    o.dataDir = (dir / "data").string();
    o.scriptPath = script.string();
    const app::RunSummary r = app::RunHeadless(o);
    std::filesystem::remove_all(dir);
    const auto& log = r.report["log"];
    auto count = [&](const std::string& line) { return std::count(log.begin(), log.end(), line); };
    // Each press the device sees is logged by the advertising bridge: only the last reached it.
    EXPECT_EQ(count("Escape key was pressed."), 1) << log.dump(1);
    EXPECT_EQ(r.report["frames"].get<int>(), 8 * 60) << "the run did not quit";
    for (const auto& line : log)
        EXPECT_EQ(line.get<std::string>().find("no control"), std::string::npos) << line;
}

} // namespace
