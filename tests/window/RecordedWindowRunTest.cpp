// A run in the window, recorded, and replayed without a window: the frame times of a real window
// vary from frame to frame, and the replay follows them to the same end.

#include "app/DesktopRunner.hpp"
#include "app/ReplayRunner.hpp"
#include "app/SaveCommand.hpp"
#include "tests/support/Files.hpp"
#include "tests/window/TestDisplay.hpp"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using sr::test::ReadWhole;

TEST(RecordedWindowRun, ReplaysHeadlessToTheSameEnd) {
    if (!sr::test::DisplayAvailable()) GTEST_SKIP() << sr::test::DisplayProblem();
    const sr::test::TempFolder folder("sr-window-record");
    const fs::path& dir = folder.Path();
    std::ostringstream out, err;
    ASSERT_EQ(app::RunSaveCommand({"edit", "tutoDone=true", "--data-dir", (dir / "a").string()}, out, err),
              0);
    // Start, then swings of different lengths: presses land in whatever frames the clock gives.
    std::ofstream(dir / "script.txt") << "0.6 click start\n1.0 press power\n1.13 release power\n"
                                         "2.4 press power\n2.61 release power\n3.9 press power\n"
                                         "4.02 release power\n5.3 click pause\n5.9 click resume\n";
    app::Options o;
    o.scene = 1;
    o.seconds = 8;
    o.dataDir = (dir / "a").string();
    o.scriptPath = (dir / "script.txt").string();
    o.recordPath = (dir / "run.rec").string();
    o.tracePath = (dir / "a.jsonl").string();
    app::RunSummary window = app::RunDesktop(o, {.width = 960, .height = 540});
    ASSERT_EQ(window.exitCode, 0) << window.report.dump(2);

    std::string recording = ReadWhole(dir / "run.rec");
    std::istringstream lines(recording);
    std::set<std::string> frameTimes;
    int presses = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream w(line);
        std::string frame, what, value;
        w >> frame >> what >> value;
        if (what == "seconds") frameTimes.insert(value);
        if (what == "down") ++presses;
    }
    EXPECT_GT(frameTimes.size(), 10u) << "a window's frames last as long as the clock says";
    // The start and the swings at least; on a slow machine the hero may have fallen before the pause.
    EXPECT_GE(presses, 4) << recording.substr(0, 2000);
    EXPECT_NE(recording.find(" screen 960 540\n"), std::string::npos);

    app::Options r;
    r.replayPath = (dir / "run.rec").string();
    r.tracePath = (dir / "b.jsonl").string();
    r.dataDir = (dir / "b").string();
    app::RunSummary replay = app::RunReplay(r);
    ASSERT_EQ(replay.exitCode, 0) << replay.report.dump(2);
    for (const char* field : {"result", "frames", "gameTime"})
        EXPECT_EQ(replay.report[field], window.report[field]) << field;
    EXPECT_EQ(replay.report["hero"]["position"], window.report["hero"]["position"]);
    EXPECT_EQ(ReadWhole(dir / "b.jsonl"), ReadWhole(dir / "a.jsonl")) << "the same trace";
    EXPECT_EQ(ReadWhole(dir / "b" / "playerInfo.dat"), ReadWhole(dir / "a" / "playerInfo.dat"))
        << "the same save";
}

} // namespace
