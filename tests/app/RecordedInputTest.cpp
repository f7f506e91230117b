// Recordings of every kind of input: each line the writer writes is read back as it was written;
// a scripted run with presses, releases, clicks and the back key (the device's, and one a screen
// takes) replays to the same end; and a replay whose end differs from the recording's in any of
// the things it compares (result, hero, the save, the other data files) says so and exits 3.

#include "app/HeadlessRunner.hpp"
#include "app/Recording.hpp"
#include "app/ReplayRunner.hpp"
#include "app/SaveCommand.hpp"
#include "tests/support/Files.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using sr::test::ReadWhole;
using Phase = sr::PointerReport::Phase;

using Folder = sr::test::TempFolder;

// Checks the recording format from several sides: lines made by RecordingWriter are loaded back
// field by field, a scripted headless run is replayed, and ParseRecording gets texts at and just
// past its limits. ScriptedRun.SetUp plays the run anew for each test and keeps the recording as
// text, so a test can edit that text and hand it to Replay. Replay writes it under a name of its
// own, and the exit code, report, trace and save of the two runs are then compared.
long long Count(const nlohmann::json& log, const std::string& line) {
    return std::count(log.begin(), log.end(), line);
}

// The trace without the script's own events, which a replay (run without the script) lacks.
std::string WithoutScriptEvents(const std::string& trace) {
    // Works on whole lines: a line that is kept is written back with a newline, so the result ends
    // in one even where the input's last line did not.
    std::istringstream in(trace);
    std::string out;
    for (std::string line; std::getline(in, line);)
        if (line.find("\"event\":\"script waited\"") == std::string::npos) out += line + "\n";
    return out;
}

TEST(RecordedInput, EveryKindOfLineTheWriterWritesIsReadBack) {
    Folder f;
    const fs::path file = f.Path() / "run.rec";
    {
        // The writer has a block of its own, so it is destroyed before the file is loaded below.
        app::RecordingWriter w;
        // The length 2 is given because the data starts with a zero byte: a string built from the
        // literal alone would be empty.
        ASSERT_TRUE(w.Open(file, 7, 1, {{"a.dat", std::string("\x00\x01", 2)}}));
        w.Frame(0, 1.0 / 60, 800, 600, false);
        // A pointer report belongs to the frame begun by the Frame call before it, so the three
        // reports are read back from frames 0, 1 and 2, and frame 3 has none.
        w.Pointer({.pointerId = 3, .phase = Phase::Down, .x = 10.5f, .y = 20}, "power");
        w.Frame(1, 1.0 / 60, 800, 600, true);
        w.Pointer({.pointerId = 3, .phase = Phase::Move, .x = 30, .y = 40.25f}, "power");
        // Step time and screen size both change in frame 2 and stay the same in frame 3, so the
        // reading back covers a change as well as a value that is carried on.
        w.Frame(2, 0.05, 1024, 768, false);
        // The empty control name must come back as an empty name, not make the line a bad one.
        w.Pointer({.pointerId = 3, .phase = Phase::Up, .x = 30, .y = 40.25f}, "");
        w.Clock(42);
        w.Network(2);
        w.Frame(3, 0.05, 1024, 768, false);
        // The frames field is a count, one more than the last frame's number: frames 0 to 3 give
        // 4.
        w.End({.frames = 4,
               .result = "finished",
               .hero = "1.00 2.00 3.00",
               .files = {{"a.dat", "0011223344556677"}}});
        ASSERT_TRUE(w.Good());
    }
    sr::Result<app::Recording> read = app::LoadRecording(file);
    ASSERT_TRUE(read) << read.GetError().message;
    const app::Recording& r = read.Value();
    EXPECT_EQ(r.seed, 7u);
    EXPECT_EQ(r.scene, 1);
    EXPECT_EQ(r.files,
              (std::vector<std::pair<std::string, std::string>>{{"a.dat", std::string("\x00\x01", 2)}}));
    // An ASSERT, since the loops below ask for frames 0 to 3 and make no sense if there are fewer.
    ASSERT_EQ(r.frameCount, 4);
    const double seconds[] = {1.0 / 60, 1.0 / 60, 0.05, 0.05};
    const int widths[] = {800, 800, 1024, 1024};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(r.At(static_cast<long long>(i)).seconds, seconds[i]) << i;
        EXPECT_EQ(r.At(static_cast<long long>(i)).screenWidth, widths[i]) << i;
        EXPECT_EQ(r.At(static_cast<long long>(i)).screenHeight, widths[i] == 800 ? 600 : 768) << i;
        EXPECT_EQ(r.At(static_cast<long long>(i)).backKey, i == 1) << "the back key in frame " << i;
        EXPECT_EQ(r.At(static_cast<long long>(i)).pointers.size(), i < 3 ? 1u : 0u) << i;
    }
    const Phase phases[] = {Phase::Down, Phase::Move, Phase::Up};
    const char* controls[] = {"power", "power", ""};
    for (size_t i = 0; i < 3; ++i) {
        // The size check above does not stop the test, so at(0) is used: on an empty list it
        // throws, where [0] would read past the end.
        const app::RecordedPointer p = r.At(static_cast<long long>(i)).pointers.at(0);
        EXPECT_EQ(p.report.phase, phases[i]) << i;
        EXPECT_EQ(p.report.pointerId, 3) << i;
        EXPECT_EQ(p.control, controls[i]) << i;
    }
    EXPECT_FLOAT_EQ(r.At(0).pointers.at(0).report.x, 10.5f);
    EXPECT_FLOAT_EQ(r.At(1).pointers.at(0).report.y, 40.25f);
    EXPECT_EQ(r.clock, std::vector<int64_t>{42});
    EXPECT_EQ(r.network, std::vector<int>{2});
    EXPECT_EQ(r.end, (app::RecordedEnd{4, "finished", "1.00 2.00 3.00", {{"a.dat", "0011223344556677"}}}));
}

// From the main menu: the city's levels and back twice (the screens take the back key), the back
// key on the main panel (the device's), then a stage with swings (presses and releases), a pause
// by the back key (the stage's pause button takes it) and the resume.
struct ScriptedRun : ::testing::Test {
    Folder f;
    app::RunSummary recorded;
    std::string recording;
    void SetUp() override {
        std::ostringstream out, err;
        // The save is edited in folder a, which the run then takes as its data folder, so this
        // must come before RunHeadless.
        ASSERT_EQ(
            app::RunSaveCommand({"edit", "tutoDone=true", "--data-dir", (f.Path() / "a").string()}, out, err),
            0);
        // The stage's camera turns to the bomber for a while after the first swing: the pause
        // comes after it.
        std::ofstream(f.Path() / "script.txt")
            << "0 wait menu-levels\n0 click menu-levels\n0.3 click city-go\n"
               "0.6 key back\n0.9 key back\n1.2 key back\n1.5 click menu-play\n"
               "1.6 wait start\n1.6 click start\n2.2 press power\n2.5 release power\n"
               "5.4 key back\n6.0 click resume\n6.3 press power\n6.6 release power\n";
        app::Options o;
        o.headless = true;
        o.seed = 3;
        o.seconds = 14;
        o.dataDir = (f.Path() / "a").string();
        o.scriptPath = (f.Path() / "script.txt").string();
        o.recordPath = (f.Path() / "run.rec").string();
        o.tracePath = (f.Path() / "a.jsonl").string();
        recorded = app::RunHeadless(o);
        ASSERT_EQ(recorded.exitCode, 0) << recorded.report.dump(1);
        // Exit code 0 is not taken as proof that the steps found their controls, so the log is
        // searched too; a step that missed would make the recording poorer than the tests expect.
        for (const auto& line : recorded.report["log"])
            ASSERT_EQ(line.get<std::string>().find("no control"), std::string::npos) << line;
        recording = ReadWhole(f.Path() / "run.rec");
    }
    // File, data folder and trace are all named after the given name: "same.rec" gives
    // data-same.rec and same.rec.jsonl. Use a new name for each replay in a test, since a replay
    // into a folder that already holds a save is refused.
    app::RunSummary Replay(const std::string& text, const std::string& name) {
        // The stream is a temporary that closes at the end of this statement, so the text is in
        // the file before RunReplay opens it.
        std::ofstream(f.Path() / name) << text;
        app::Options o;
        o.replayPath = (f.Path() / name).string();
        o.dataDir = (f.Path() / ("data-" + name)).string();
        o.tracePath = (f.Path() / (name + ".jsonl")).string();
        return app::RunReplay(o);
    }
};

TEST_F(ScriptedRun, EveryKindOfInputIsRecordedAndTheReplayReachesTheSameEnd) {
    // The spaces keep a word from matching inside a longer one, and the newline after "back" asks
    // that nothing follows it on its line.
    for (const char* line : {" down ", " up ", " back\n", " screen ", " seconds ", " saved playerInfo.dat "})
        EXPECT_NE(recording.find(line), std::string::npos) << "the recording has no" << line;
    EXPECT_NE(recording.find(" end running "), std::string::npos) << "a hero stands in the level";

    app::RunSummary replay = Replay(recording, "same.rec");
    ASSERT_EQ(replay.exitCode, 0) << replay.report.dump(1);
    EXPECT_TRUE(replay.report["replay"]["reached"].get<bool>());
    EXPECT_EQ(replay.report["hero"]["position"], recorded.report["hero"]["position"]);
    EXPECT_EQ(ReadWhole(f.Path() / "same.rec.jsonl"), WithoutScriptEvents(ReadWhole(f.Path() / "a.jsonl")))
        << "the same trace";
    EXPECT_EQ(ReadWhole(f.Path() / "data-same.rec" / "playerInfo.dat"),
              ReadWhole(f.Path() / "a" / "playerInfo.dat"));
    // The device's back key reached the game as often in the replay as in the run.
    const std::string back = "Escape key was pressed.";
    // The script presses the back key four times, but three of these are taken by screens (twice
    // on the way out of the city's levels, once by the pause button), so this line is logged once.
    EXPECT_EQ(Count(recorded.report["log"], back), 1);
    EXPECT_EQ(Count(replay.report["log"], back), 1);
}

TEST_F(ScriptedRun, AReplayWhoseEndDiffersInAnyThingItComparesSaysWhatAndExitsThree) {
    const size_t end = recording.find(" end running ");
    ASSERT_NE(end, std::string::npos);
    // The character after the previous newline starts the end line, and what stands before " end"
    // is its frame number: "840 end running 1.00 2.00 3.00" gives "840".
    const size_t lineStart = recording.rfind('\n', end) + 1;
    const std::string frame = recording.substr(lineStart, end - lineStart);
    const std::string endLine = recording.substr(lineStart, recording.find('\n', end) - lineStart);
    // The saved line carries the same frame number as the end line, so that number is used to find
    // it.
    const size_t saved = recording.find(frame + " saved playerInfo.dat ");
    ASSERT_NE(saved, std::string::npos);
    const std::string savedLine = recording.substr(saved, recording.find('\n', saved) - saved);
    // Each call edits a fresh copy, so the cases do not build on one another. Only the first match
    // is changed, and it must exist: with npos as the position, replace would throw.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = recording;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // The cases change only the closing lines, so the input replayed stays the same and just the
    // comparison fails. The 12 is the length of " end running": "840 end running 1.00 2.00 3.00"
    // becomes "840 end finished 1.00 2.00 3.00", with the hero untouched. Taking a saved line away
    // removes its newline too, so no empty line is left behind.
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    } cases[] = {
        {"result", replaced(endLine, frame + " end finished" + endLine.substr(frame.size() + 12)),
         "result running where the recording has finished"},
        {"hero", replaced(endLine, frame + " end running 0.00 0.00 0.00"), "hero at "},
        {"save", replaced(savedLine, frame + " saved playerInfo.dat 0000000000000000"), "other data files"},
        {"a data file more", recording + frame + " saved other.dat 0000000000000000\n", "other data files"},
        {"a data file less", replaced(savedLine + "\n", ""), "other data files"},
    };
    for (const Case& c : cases) {
        app::RunSummary replay = Replay(c.text, std::string(c.name) + ".rec");
        EXPECT_EQ(replay.exitCode, 3) << c.name;
        EXPECT_FALSE(replay.report["replay"]["reached"].get<bool>()) << c.name;
        // Stays empty if the replay logs no such line, and the search below then fails, as it
        // should.
        std::string said;
        for (const auto& line : replay.report["log"])
            if (line.get<std::string>().rfind("replay: the run ended otherwise: ", 0) == 0) said = line;
        EXPECT_NE(said.find(c.says), std::string::npos) << c.name << ": " << said;
    }
}

TEST(RecordedInput, EachBoundOfARecordingHoldsAtItsValueAndOnePastIsRefused) {
    const std::string head = "strandrunner recording 1\nseed 1\nscene 0\n";
    auto files = [](int n) {
        std::string text;
        for (int i = 0; i < n; ++i)
            text += "file f" + std::to_string(i) + ".dat 00\n";
        return text;
    };
    const std::string mostFrames = std::to_string(app::kMostRecordedFrames);
    // File contents are written as two hex digits a byte, so 2 << 20 digits are 1048576 bytes, the
    // most one file may hold. The refused case adds two digits, a whole byte, so that the size is
    // at fault and not an odd number of digits.
    struct Case {
        std::string text;
        const char* error; // nullptr: read
    } cases[] = {
        {head + mostFrames + " end finished\n", nullptr},
        {head + std::to_string(app::kMostRecordedFrames + 1) + " end finished\n",
         "line 4: frame 648001 is past the most"},
        {head + files(64) + "1 end finished\n", nullptr},
        {head + files(65) + "1 end finished\n", "line 68: more than 64 files"},
        {head + "file big.dat " + std::string(2 << 20, '0') + "\n1 end finished\n", nullptr},
        {head + "file big.dat " + std::string((2 << 20) + 2, '0') + "\n1 end finished\n",
         "line 4: bad file line"},
        {head + "file " + std::string(128, 'n') + "\n1 end finished\n", nullptr},
        {head + "file " + std::string(129, 'n') + "\n1 end finished\n", "line 4: bad file line"},
        {head + "0 seconds 10\n1 end finished\n", nullptr},
        {head + "0 seconds 10.000001\n1 end finished\n", "line 4: bad frame time"},
        {head + "0 seconds 0\n1 end finished\n", nullptr},
        {head + "0 screen 1 65536\n1 end finished\n", nullptr},
        {head + "0 screen 65537 1\n1 end finished\n", "line 4: bad screen size"},
        {head + "0 screen 1 0\n1 end finished\n", "line 4: bad screen size"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        sr::Result<app::Recording> r = app::ParseRecording(in, "x.rec");
        if (!c.error) {
            // The text after << is built only when the check fails, so GetError is not asked on a
            // recording that was read. The cut to 200 characters keeps the two-million-digit cases
            // out of the output.
            EXPECT_TRUE(r) << c.text.substr(0, 200) << ": " << r.GetError().message;
            continue;
        }
        ASSERT_FALSE(r) << c.text.substr(0, 200);
        EXPECT_NE(r.GetError().message.find(std::string("recording x.rec ") + c.error), std::string::npos)
            << r.GetError().message;
    }
    // The file: at the largest size read (a comment fills it), a byte more refused unread.
    Folder f;
    // Makes a file of exactly the given size: the head, one "#" (the 1 in the sum), a run of "c",
    // and the end, whose first newline closes the comment. The size must be no less than the fixed
    // parts together, or the unsigned subtraction wraps around.
    auto sized = [&](std::uintmax_t size) {
        const std::string end = "\n1 end finished\n";
        std::ofstream(f.Path() / "sized.rec", std::ios::binary)
            << head << "#" << std::string(size - head.size() - 1 - end.size(), 'c') << end;
        return app::LoadRecording(f.Path() / "sized.rec");
    };
    sr::Result<app::Recording> largest = sized(app::kLargestRecording);
    EXPECT_TRUE(largest) << largest.GetError().message;
    sr::Result<app::Recording> over = sized(app::kLargestRecording + 1);
    ASSERT_FALSE(over);
    EXPECT_NE(over.GetError().message.find("MiB a recording may hold"), std::string::npos)
        << over.GetError().message;
}

} // namespace
