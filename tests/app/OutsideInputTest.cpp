// The executable against hostile input and lost output: saves and scripts that are not regular
// files or hold bytes that are not text, names that would drive the terminal, report and trace
// paths that cannot be written or run out of room, and saves that all fail.

#include "content/game/GameManagerStart.hpp"
#include "engine/services/FolderLock.hpp"
#include "game/PlayerDataRecord.hpp"
#include "tests/game/GameTestWorld.hpp"
#include "tests/game/Process.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using game::test::ReadBytes;
using game::test::TempFolder;
using game::test::WriteBytes;

const std::string kExe = std::string(SR_BINARY_DIR) + "/strandrunner";

struct Outcome {
    int code = -1;
    std::string out, err;
};

/// Runs the game (or one of its commands) with a time limit, so a read that blocks fails the test
/// (exit 124) instead of hanging it.
Outcome Start(const TempFolder& temp, std::vector<std::string> args, std::vector<std::string> before = {}) {
    std::vector<std::string> argv = std::move(before);
    argv.insert(argv.end(), {"/usr/bin/timeout", "60", kExe});
    argv.insert(argv.end(), args.begin(), args.end());
    Outcome r;
    r.code = game::test::RunProcess(argv, temp.Path() / "out.txt", temp.Path() / "err.txt");
    auto text = [](const fs::path& p) {
        auto b = ReadBytes(p);
        return std::string(b.begin(), b.end());
    };
    r.out = text(temp.Path() / "out.txt");
    r.err = text(temp.Path() / "err.txt");
    return r;
}

/// True when `text` is valid UTF-8 without control characters other than line ends.
bool PrintableLines(const std::string& text) {
    for (unsigned char c : text)
        if ((c < 0x20 && c != '\n') || c == 0x7F) return false;
    try {
        (void)nlohmann::json(text).dump(); // throws on bytes that are not UTF-8
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    return true;
}

/// Every line of `err` carries the program's name.
bool EveryLineNamed(const std::string& err) {
    size_t at = 0;
    while (at < err.size()) {
        if (err.compare(at, 14, "strandrunner: ") != 0) return false;
        at = err.find('\n', at);
        if (at == std::string::npos) break;
        ++at;
    }
    return true;
}

TEST(OutsideInput, NamesFromASaveAScriptAndAPathReachTheReportAndTheTerminalAsSafeText) {
    TempFolder temp;
    // A data folder whose name is not UTF-8, holding a save whose class name is not text either.
    const fs::path data = temp.Path() / "data\xff\x1b[2J";
    fs::create_directory(data);
    std::vector<uint8_t> save = game::EncodePlayerData(content::StartingRecord()).Value();
    const std::string cls = "PlayerData";
    auto at = std::search(save.begin(), save.end(), cls.begin(), cls.end());
    ASSERT_NE(at, save.end());
    const std::string hostile = "Pl\xff\x1b[2J\nXY"; // as long as the name it stands for
    ASSERT_EQ(hostile.size(), cls.size());
    std::copy(hostile.begin(), hostile.end(), at);
    WriteBytes(data / "playerInfo.dat", save);
    std::ofstream(temp.Path() / "script.txt") << "0.1 click men\xc3\x28u\x1b]0;owned\x07\n";

    const fs::path report = temp.Path() / "report.json";
    Outcome r = Start(temp, {"--headless", "--frames", "30", "--data-dir", data.string(), "--script",
                             (temp.Path() / "script.txt").string(), "--report", report.string()});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(PrintableLines(r.err)) << r.err;
    EXPECT_TRUE(EveryLineNamed(r.err)) << r.err;
    EXPECT_NE(r.err.find("Pl\xef\xbf\xbd\\x1b[2J\\nXY"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("no control men\xef\xbf\xbd(u\\x1b]0;owned\\x07"), std::string::npos) << r.err;
    const auto bytes = ReadBytes(report);
    nlohmann::json j = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << "the report is JSON";
    std::string log = j["log"].dump();
    EXPECT_NE(log.find("is unreadable"), std::string::npos) << log;
    EXPECT_EQ(log.find("\\u001b"), std::string::npos) << "escaped before it reached the report: " << log;
}

TEST(OutsideInput, ScriptsAndSavesThatAreNotRegularFilesAreRefusedAtOnce) {
    struct Case {
        const char* name;
        void (*make)(const fs::path&);
    } cases[] = {
        {"/dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"over 1 MiB",
         [](const fs::path& p) {
             std::ofstream(p) << "# a comment\n";
             fs::resize_file(p, (1u << 20) + 1);
         }},
    };
    for (const Case& c : cases) {
        TempFolder temp;
        const fs::path data = temp.Path() / "data";
        fs::create_directory(data);
        const fs::path script = temp.Path() / "script";
        c.make(script);
        Outcome run = Start(
            temp, {"--headless", "--frames", "10", "--data-dir", data.string(), "--script", script.string()});
        EXPECT_EQ(run.code, 2) << c.name << ": " << run.err;
        EXPECT_NE(run.err.find("strandrunner: script " + script.string() + ": cannot be read: "),
                  std::string::npos)
            << c.name << ": " << run.err;

        // The same as the save: save show refuses it, the game starts from the designer's values.
        c.make(data / "playerInfo.dat");
        Outcome show = Start(temp, {"save", "show", "--data-dir", data.string()});
        EXPECT_EQ(show.code, 2) << c.name << ": " << show.err;
        EXPECT_NE(show.err.find("cannot be read"), std::string::npos) << c.name << ": " << show.err;
        Outcome game = Start(temp, {"--headless", "--frames", "10", "--data-dir", data.string()});
        EXPECT_EQ(game.code, 0) << c.name << ": " << game.err;
        // A link the game does not follow is left alone rather than kept aside.
        const bool link = fs::is_symlink(data / "playerInfo.dat");
        EXPECT_NE(
            game.err.find(link ? "playerInfo.dat is a link to /dev/zero" : "playerInfo.dat is unreadable"),
            std::string::npos)
            << c.name << ": " << game.err;
    }
}

TEST(OutsideInput, AReportOrTraceThatCannotBeWrittenStopsTheRunBeforeAnyPlay) {
    TempFolder temp;
    const std::string nowhere = (temp.Path() / "missing" / "file.json").string();
    for (const char* option : {"--report", "--trace"}) {
        // Frames enough to outlast the time limit: the run must end at once.
        Outcome r = Start(temp, {"--headless", "--frames", "100000000", "--data-dir",
                                 (temp.Path() / "d").string(), option, nowhere});
        EXPECT_EQ(r.code, 2) << option << ": " << r.err;
        EXPECT_NE(r.err.find(std::string("strandrunner: ") + option + ": cannot write " + nowhere),
                  std::string::npos)
            << r.err;
    }
}

TEST(OutsideInput, EveryRunThatCannotStartExitsTwoWithOneLine) {
    TempFolder temp;
    const fs::path rec = temp.Path() / "run.rec";
    ASSERT_EQ(Start(temp, {"--headless", "--frames", "5", "--data-dir", (temp.Path() / "r").string(),
                           "--record", rec.string()})
                  .code,
              0);
    auto text = ReadBytes(rec);
    std::string recorded(text.begin(), text.end());
    const fs::path unknownScene = temp.Path() / "scene99.rec";
    recorded.replace(recorded.find("\nscene 0\n"), 9, "\nscene 99\n");
    WriteBytes(unknownScene, std::vector<uint8_t>(recorded.begin(), recorded.end()));
    const std::string nowhere = (temp.Path() / "missing" / "file").string();
    // The window's settings come from the test's own folder; nothing opens a window.
    const std::vector<std::string> env = {"/usr/bin/env",
                                          "XDG_CONFIG_HOME=" + (temp.Path() / "config").string()};
    struct Mode {
        const char* name;
        std::vector<std::string> args;
    } modes[] = {
        {"windowed", {}},
        {"headless", {"--headless", "--frames", "100000000"}},
        {"replay", {"--replay", rec.string()}},
    };
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string says;
        bool replayToo;
    } cases[] = {
        {"unknown scene", {"--scene", "3000"}, "no scene 3000", false},
        {"missing script", {"--script", nowhere}, "script " + nowhere + ": cannot be read", false},
        {"trace in a missing folder", {"--trace", nowhere}, "--trace: cannot write", true},
        {"record in a missing folder", {"--record", nowhere}, "--record: cannot write", true},
        {"report in a missing folder", {"--report", nowhere}, "--report: cannot write", true},
    };
    int data = 0;
    auto check = [&](const std::string& what, std::vector<std::string> args, const std::string& says) {
        args.insert(args.end(), {"--data-dir", (temp.Path() / ("d" + std::to_string(++data))).string()});
        Outcome r = Start(temp, args, env);
        EXPECT_EQ(r.code, 2) << what << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << what << ": " << r.err;
        EXPECT_NE(r.err.find("strandrunner: " + says), std::string::npos) << what << ": " << r.err;
    };
    for (const Mode& m : modes)
        for (const Case& c : cases) {
            if (std::string(m.name) == "replay" && !c.replayToo) continue;
            std::vector<std::string> args = m.args;
            args.insert(args.end(), c.args.begin(), c.args.end());
            check(std::string(m.name) + ", " + c.name, args, c.says);
        }
    check("replay of an unknown scene", {"--replay", unknownScene.string()}, "no scene 99");
}

TEST(OutsideInput, OutputLostToAFullDiskEndsTheRunWithOneLineAndExitOne) {
    TempFolder temp;
    const std::string data = (temp.Path() / "d").string();
    // /dev/full stands in for a full disk: it opens, and every write that reaches it fails as on a
    // full disk (a file-size limit would cut the game's own error output short too).
    for (const char* option : {"--report", "--trace"}) {
        Outcome r = Start(temp, {"--headless", "--scene", "1", "--frames", "600", "--autoplay", "--data-dir",
                                 data, option, "/dev/full"});
        EXPECT_EQ(r.code, 1) << option << ": " << r.err;
        const std::string says =
            std::string(option) == "--report"
                ? "strandrunner: --report: the report to /dev/full was lost: No space left on device"
                : "strandrunner: --trace: the trace to /dev/full was cut short: No space left on device";
        EXPECT_NE(r.err.find(says), std::string::npos) << r.err;
    }
}

TEST(OutsideInput, ARecordingCutByAFullDiskEndsTheRunWithExitOne) {
    TempFolder temp;
    // Room for the recording's first lines, not for a bot's run: the disk fills while it plays.
    const fs::path rec = temp.Path() / "run.rec";
    Outcome r = Start(temp,
                      {"--headless", "--scene", "1", "--frames", "600", "--autoplay", "--data-dir",
                       (temp.Path() / "d").string(), "--record", rec.string()},
                      {"/usr/bin/prlimit", "--fsize=1000"});
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_NE(r.err.find("strandrunner: --record: the recording to " + rec.string() +
                         " could not be written whole"),
              std::string::npos)
        << r.err;
}

TEST(OutsideInput, ARunWhoseSavesAllFailEndsWithExitOneAndSaysSo) {
    TempFolder temp;
    std::ofstream(temp.Path() / "file") << "x";
    // A data folder that cannot be made: under a file.
    Outcome r =
        Start(temp, {"--headless", "--frames", "120", "--data-dir", (temp.Path() / "file" / "d").string()});
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_NE(r.err.find("strandrunner: every save of this run failed"), std::string::npos) << r.err;
}

TEST(OutsideInput, ASecondGameOnAFolderInUseRunsWithoutSaving) {
    TempFolder temp;
    const fs::path data = temp.Path() / "d";
    sr::files::FolderLock firstGame(data);
    ASSERT_TRUE(firstGame.Held());
    Outcome r = Start(temp, {"--headless", "--frames", "120", "--data-dir", data.string()});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("another game is using this data folder, so this one runs without saving"),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(data / "playerInfo.dat"));
}

} // namespace
