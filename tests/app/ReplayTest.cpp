// --record and --replay: a recorded run played back without a window reaches the same end.

#include "app/HeadlessRunner.hpp"
#include "app/Recording.hpp"
#include "app/ReplayRunner.hpp"
#include "app/SaveCommand.hpp"
#include "engine/core/Log.hpp"
#include "tests/support/Files.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using sr::test::ReadWhole;

using Folder = sr::test::TempFolder;

// Replays recordings without a window and checks how the replay ends, and tries the parser on
// short hand-written texts. RecordedBotRun.SetUp has the bot play a stage with a fixed seed and
// leaves the recording, trace and save in a temporary folder; its tests replay that recording
// whole, with a press moved, or cut short. Exit codes tell the outcomes apart: 0 for the same end
// or a recording cut short, 2 for a replay that is refused, 3 for another end. LogHas compares
// only the start of a log line, so callers can leave out what varies.
bool LogHas(const app::RunSummary& run, const std::string& start) {
    for (const auto& line : run.report["log"])
        if (line.get<std::string>().rfind(start, 0) == 0) return true;
    return false;
}

// The bot plays endless stage 0 from the main menu, recorded; the replay is compared with it.
struct RecordedBotRun : ::testing::Test {
    // The fixture is built anew for each test, so each one plays the whole stage again in a folder
    // of its own and may write there freely.
    Folder f;
    app::RunSummary recorded;
    void SetUp() override {
        std::ostringstream out, err;
        // The edited save must be in folder a before the run starts, because the run uses that
        // folder as its data folder.
        ASSERT_EQ(
            app::RunSaveCommand({"edit", "tutoDone=true", "--data-dir", (f.Path() / "a").string()}, out, err),
            0);
        app::Options o;
        o.headless = true;
        o.autoplay = true;
        o.stopAtStageEnd = true;
        o.seed = 5;
        o.seconds = 300;
        o.dataDir = (f.Path() / "a").string();
        o.recordPath = (f.Path() / "run.rec").string();
        o.tracePath = (f.Path() / "a.jsonl").string();
        recorded = app::RunHeadless(o);
        ASSERT_EQ(recorded.exitCode, 0);
        ASSERT_EQ(recorded.report["result"], "finished") << "the bot finishes endless stage 0 with seed 5";
    }
    // The trace goes to b.jsonl whatever is replayed, so a test has to read it before it calls
    // this again. Tests that do not look at the save leave dataDir empty.
    app::RunSummary Replay(const std::string& recording, const std::string& dataDir = "") {
        app::Options o;
        o.replayPath = recording;
        o.dataDir = dataDir;
        o.tracePath = (f.Path() / "b.jsonl").string();
        return app::RunReplay(o);
    }
};

TEST_F(RecordedBotRun, ReplayEndsTheSameWithTheSameTraceAndSave) {
    app::RunSummary replay = Replay((f.Path() / "run.rec").string(), (f.Path() / "b").string());
    ASSERT_EQ(replay.exitCode, 0) << replay.report.dump(2);
    EXPECT_TRUE(replay.report["replay"]["reached"].get<bool>());
    for (const char* field : {"result", "frames", "stageTime"})
        EXPECT_EQ(replay.report[field], recorded.report[field]) << field;
    EXPECT_EQ(replay.report["hero"]["position"], recorded.report["hero"]["position"]);

    // Compared line by line, so that a failure names the first line that differs. The loop follows
    // the recorded run's trace, and the getline after it finds any lines the replay has too many.
    std::istringstream a(ReadWhole(f.Path() / "a.jsonl")), b(ReadWhole(f.Path() / "b.jsonl"));
    std::string lineA, lineB;
    int lines = 0;
    while (std::getline(a, lineA)) {
        ASSERT_TRUE(std::getline(b, lineB)) << "the replay's trace ends at line " << lines + 1;
        ASSERT_EQ(lineB, lineA) << "trace line " << lines + 1;
        ++lines;
    }
    EXPECT_FALSE(std::getline(b, lineB)) << "the replay's trace goes on: " << lineB;
    // Without a least number of lines, two empty traces would pass as equal.
    EXPECT_GT(lines, 50);
    EXPECT_EQ(ReadWhole(f.Path() / "b" / "playerInfo.dat"), ReadWhole(f.Path() / "a" / "playerInfo.dat"))
        << "the same save";

    // Replayed into the same folder again: refused, the save there stays.
    std::string before = ReadWhole(f.Path() / "b" / "playerInfo.dat");
    // Folder b now holds the save of the first replay, which is what makes this second one
    // refused.
    app::RunSummary again = Replay((f.Path() / "run.rec").string(), (f.Path() / "b").string());
    EXPECT_EQ(again.exitCode, 2);
    EXPECT_TRUE(LogHas(again, "replay: the data folder"));
    EXPECT_EQ(ReadWhole(f.Path() / "b" / "playerInfo.dat"), before);
}

// The changed recording is still well formed, so it is played to its end; only the comparison
// there fails, which is exit code 3 and not 2.
TEST_F(RecordedBotRun, AReplayThatEndsOtherwiseSaysSo) {
    // The first press of the power button a little later: the run goes elsewhere.
    std::string text = ReadWhole(f.Path() / "run.rec");
    std::istringstream in(text);
    std::string out, line;
    bool moved = false;
    while (std::getline(in, line)) {
        std::istringstream w(line);
        long long frame = 0;
        std::string what, id, x, y, control;
        // Matches lines of six words that end in "power"; a shorter one, such as "10 back", fails
        // the reading and is copied as it is. With 20 frames added, a press in frame 100 and its
        // release in frame 130 go to 120 and 150. Frame numbers may not go down in a recording, so
        // the moved lines must still come before the next line that is not moved.
        if (!moved && (w >> frame >> what >> id >> x >> y >> control) && control == "power") {
            line = std::to_string(frame + 20) + " " + what + " " + id + " " + x + " " + y + " " + control;
            // Set at the release and not at the press, so that the press, its moves and its
            // release shift by the same 20 frames and the press keeps its length.
            if (what == "up") moved = true;
        }
        out += line + "\n";
    }
    ASSERT_TRUE(moved);
    std::ofstream(f.Path() / "late.rec") << out;
    app::RunSummary replay = Replay((f.Path() / "late.rec").string());
    EXPECT_EQ(replay.exitCode, 3) << replay.report.dump(2);
    EXPECT_FALSE(replay.report["replay"]["reached"].get<bool>());
    EXPECT_TRUE(LogHas(replay, "replay: the run ended otherwise: "));
}

TEST(Recording, BadRecordingsNameTheirLine) {
    const std::string head = "strandrunner recording 1\nseed 1\nscene 0\n";
    // The frame number on the end line is a count: "10 end finished" means that frames 0 to 9 ran,
    // so a back key in frame 10 is in a frame that did not run. After "5 down" a line for frame 3
    // is refused, since frames may not go back. The words nan and inf are refused though many
    // number readers accept them.
    const std::pair<std::string, std::string> cases[] = {
        {"", "line 1: not a recording of this version"},
        {"strandrunner recording 9\n", "line 1: not a recording of this version"},
        {head + "file ../../etc/passwd 00\n", "line 4: bad file line"},
        {head + "file save.dat 0g\n", "line 4: bad file line"},
        {head + "0 seconds -1\n", "line 4: bad frame time"},
        {head + "0 seconds nan\n", "line 4: bad frame time"},
        {head + "5 down 1 2 3 power\n3 up 1 2 3 power\n", "line 5: expected FRAME WHAT"},
        {head + "5 down 1 x 3 power\n", "line 4: bad pointer report"},
        {head + "5 down 1 inf 3 power\n", "line 4: bad pointer report"},
        {head + "0 screen 0 720\n", "line 4: bad screen size"},
        {head + "0 network maybe\n", "line 4: bad network state"},
        {head + "0 jump\n", "line 4: unknown line"},
        {head + "700000 end finished\n", "line 4: frame 700000 is past the most a recording holds (648000)"},
        {head + "10 back\n10 end finished\n", "line 5: presses in a frame that did not run"},
        {head + "10 end finished\n11 back\n", "line 5: text after the end"},
        // Found by the fuzzer: a saved line of a later frame made the frames run past the end.
        {head + "10 end finished\n2400 saved a.dat 1efc3ec6b5033d3e\n", "line 5: text after the end"},
    };
    for (const auto& [text, error] : cases) {
        std::istringstream in(text);
        sr::Result<app::Recording> r = app::ParseRecording(in, "x.rec");
        ASSERT_FALSE(r) << text;
        // Searched for and not compared whole, since some cases give just the start of the
        // message.
        EXPECT_NE(r.GetError().message.find("recording x.rec " + error), std::string::npos)
            << text << "\ngot: " << r.GetError().message;
    }
}

TEST(Recording, FramesKeepTheTimesAndScreenInForce) {
    // A time or screen size holds until the next line that sets it: 0.02 covers frames 0 to 2 and
    // 0.05 covers frames 3 and 4. Frame 4 has no line, but the end line's 5 counts it. Lines stand
    // in frames 0, 2 and 3, which makes the three frames held.
    std::istringstream in("strandrunner recording 1\nseed 9\nscene 1\nfile a.dat 00ff\nfile empty.dat\n"
                          "# a comment\n0 seconds 0.02\n0 screen 800 600\n2 down 7 10.5 20 power\n"
                          "2 clock 42\n3 seconds 0.05\n3 up 7 10.5 20 power\n3 back\n3 network local\n"
                          "5 end finished 1.00 2.00 3.00\n5 saved a.dat 0011223344556677\n");
    sr::Result<app::Recording> r = app::ParseRecording(in, "x.rec");
    ASSERT_TRUE(r) << r.GetError().message;
    const app::Recording& rec = r.Value();
    EXPECT_EQ(rec.seed, 9u);
    EXPECT_EQ(rec.scene, 1);
    ASSERT_EQ(rec.files.size(), 2u);
    EXPECT_EQ(rec.files[0].second, std::string("\x00\xff", 2));
    // A file line with nothing after the name is a file of no bytes, not a bad line.
    EXPECT_EQ(rec.files[1].second, "");
    EXPECT_EQ(rec.frameCount, 5);
    EXPECT_EQ(rec.frames.size(), 3u) << "only the frames with lines are held";
    const double seconds[] = {0.02, 0.02, 0.02, 0.05, 0.05};
    for (long long i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(rec.At(i).seconds, seconds[i]) << i;
        EXPECT_EQ(rec.At(i).screenWidth, 800) << i;
        EXPECT_EQ(rec.At(i).backKey, i == 3) << i;
        EXPECT_EQ(rec.At(i).pointers.size(), i == 2 || i == 3 ? 1u : 0u) << i;
    }
    EXPECT_EQ(rec.At(2).pointers[0].control, "power");
    EXPECT_FLOAT_EQ(rec.At(2).pointers[0].report.x, 10.5f);
    EXPECT_EQ(rec.At(3).pointers[0].report.phase, sr::PointerReport::Phase::Up);
    EXPECT_EQ(rec.clock, std::vector<int64_t>{42});
    // The word "local" in the text is held as the number 2.
    EXPECT_EQ(rec.network, std::vector<int>{2});
    EXPECT_EQ(rec.end.result, "finished");
    EXPECT_EQ(rec.end.hero, "1.00 2.00 3.00");
    ASSERT_EQ(rec.end.files.size(), 1u);
}

TEST_F(RecordedBotRun, AKilledRunsRecordingReplaysToItsLastWholeLineAndSaysWhereItStopped) {
    // Cut in the middle of a line, as a kill leaves it: no end line, the last line half written.
    const std::string text = ReadWhole(f.Path() / "run.rec");
    // The cut keeps the first newline from the middle on and four characters after it, so the text
    // ends inside a line as long as that line has more than four characters.
    const size_t cut = text.find('\n', text.size() / 2) + 5;
    std::ofstream(f.Path() / "killed.rec") << text.substr(0, cut);
    // Lines are numbered from 1, so the number of newlines kept is also the number of the last
    // whole line.
    const int wholeLines =
        static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(cut), '\n'));
    app::RunSummary replay = Replay((f.Path() / "killed.rec").string());
    ASSERT_EQ(replay.exitCode, 0) << replay.report.dump(2);
    EXPECT_EQ(replay.report["replay"]["cutShortAtLine"], wholeLines);
    EXPECT_TRUE(LogHas(replay, "replay: the recording stops at line " + std::to_string(wholeLines)));
    // Both bounds are needed: the replay must really play the part that was kept, and must stop
    // before the frame where the recorded run ended.
    EXPECT_GT(replay.report["frames"].get<long long>(), 100);
    EXPECT_LT(replay.report["frames"].get<long long>(), recorded.report["frames"].get<long long>());
}

TEST(Recording, ALateFrameOrAFileThatIsNotRegularIsRefusedAtOnce) {
    Folder f;
    // 62 bytes claiming a frame near the cap: held as one frame, not as that many.
    std::ofstream(f.Path() / "late.rec") << "strandrunner recording 1\nseed 1\nscene 0\n600000 back\n";
    sr::Result<app::Recording> late = app::LoadRecording(f.Path() / "late.rec");
    ASSERT_TRUE(late) << late.GetError().message;
    EXPECT_EQ(late.Value().frames.size(), 1u);
    // Frames are numbered from 0, so a line for frame 600000 makes 600001 frames.
    EXPECT_EQ(late.Value().frameCount, 600001);
    // Opening a FIFO to read waits for a writer, and /dev/zero has no end, so a loader that simply
    // opened and read these would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo((f.Path() / "fifo.rec").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", f.Path() / "zero.rec");
    std::ofstream(f.Path() / "big.rec") << "strandrunner recording 1\n";
    // Only the size is raised, with no contents written, as the size alone must be enough for the
    // refusal.
    fs::resize_file(f.Path() / "big.rec", app::kLargestRecording + 1);
    const std::pair<const char*, const char*> cases[] = {{"fifo.rec", "not a regular file"},
                                                         {"zero.rec", "not a regular file"},
                                                         {"big.rec", "MiB a recording may hold"}};
    for (const auto& [name, says] : cases) {
        app::Options o;
        o.replayPath = (f.Path() / name).string();
        app::RunSummary run = app::RunReplay(o);
        EXPECT_EQ(run.exitCode, 2) << name;
        EXPECT_NE(run.report["error"].get<std::string>().find(says), std::string::npos)
            << run.report["error"];
    }
    // Nor is one written to a FIFO: the run stops before it starts.
    app::Options o;
    o.headless = true;
    o.frames = 5;
    o.dataDir = (f.Path() / "d").string();
    o.recordPath = (f.Path() / "fifo.rec").string();
    app::RunSummary run = app::RunHeadless(o);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(LogHas(run, "--record: cannot write " + o.recordPath + ": not a regular file"));
}

TEST(Recording, UnreadableRecordingIsExitTwo) {
    app::Options o;
    // The failure has to come back in the summary, as an exit code and a log line; an exception
    // would fail the test here.
    o.replayPath = "/nonexistent/run.rec";
    app::RunSummary run = app::RunReplay(o);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(LogHas(run, "recording /nonexistent/run.rec: cannot be read"));
}

} // namespace
