/*
 * Checks the way from the program's arguments to a finished run. The parser tests read a result's
 * error, which is empty when the arguments were accepted, and then its options; the runner tests
 * start a headless run inside the test process and read its JSON report. The last tests start the
 * built executable through a POSIX shell and judge it by exit status, report file and error
 * output. Runs that write data do so in temporary folders, and the test that changes the
 * environment puts it back.
 */
#include "app/CommandLine.hpp"
#include "app/HeadlessRunner.hpp"
#include "engine/device/DesktopDevice.hpp"
#include "tests/support/Files.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(CommandLine, ParsesEveryOption) {
    // The arguments come without the program's name. A value may follow as the next argument or
    // after an equals sign, as --frames=120 shows.
    auto r = app::ParseCommandLine({"--headless", "--scene", "0", "--frames=120", "--seconds", "2.5",
                                    "--seed", "42", "--data-dir", "/tmp/x", "--report", "out.json",
                                    "--autoplay", "--stop-at-stage-end"});
    // An assertion, because the optionals below are dereferenced and a refused command line may
    // have left them empty.
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(*r.options.frames, 120);
    EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.reportPath, "out.json");
    EXPECT_TRUE(r.options.autoplay);
    EXPECT_TRUE(r.options.stopAtStageEnd);
    EXPECT_FALSE(app::ParseCommandLine({"--headless"}).options.autoplay);

    // 0 is a real frame rate setting, so the option is an optional: given as 0 here, without a
    // value when the option is absent, as the last check of this test shows.
    auto w = app::ParseCommandLine({"--fps", "0", "--render-scale", "0.7", "--fixed-render-scale"});
    ASSERT_EQ(w.error, "");
    EXPECT_EQ(w.options.fps, 0);
    EXPECT_FLOAT_EQ(w.options.renderScale, 0.7f);
    EXPECT_TRUE(w.options.fixedRenderScale);
    EXPECT_FALSE(app::ParseCommandLine({}).options.fps.has_value());
}

TEST(CommandLine, BadInputNamesTheProblem) {
    // Each row pairs the arguments with the whole message, which names the option and, where one
    // was given, quotes the value as typed. A number must use up its entire text: 1x is no seed
    // and 60.5 no frame rate.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--bogus"}, "unknown option: --bogus"},
        {{"--frames", "ten"}, "--frames: not a frame count: ten"},
        {{"--frames", "-1"}, "--frames: not a frame count: -1"},
        {{"--seconds", "nan"}, "--seconds: not a duration: nan"},
        {{"--scene"}, "--scene: missing value N"},
        {{"--seed", "1x"}, "--seed: not a seed: 1x"},
        {{"--headless=yes"}, "--headless: takes no value"},
        {{"--autoplay=1"}, "--autoplay: not a player: 1"},
        {{"--autoplay", "pro"}, "--autoplay: not a player: pro"},
        {{"--stop-at-stage-end=yes"}, "--stop-at-stage-end: takes no value"},
        {{"--after="}, "--after: empty event name"},
        {{"--fps", "-1"}, "--fps: not a frame rate from 0 to 1000: -1"},
        {{"--fps", "60.5"}, "--fps: not a frame rate from 0 to 1000: 60.5"},
    };
    for (const auto& [args, error] : cases)
        EXPECT_EQ(app::ParseCommandLine(args).error, error);
}

// Rows come in pairs around a limit, the last accepted value beside the first refused one. Window
// sides run from 64 to 16384 and are checked separately, so 63x64 and 64x63 each fail on one side.
// Frame counts end at the largest signed 64-bit number and seeds at the largest unsigned one; one
// more must be refused, not wrapped round. Scene 2147483648 is one past the signed 32-bit range.
TEST(CommandLine, EveryBoundHoldsAtItsValueAndRefusesOnePast) {
    struct Case {
        std::vector<std::string> args;
        const char* error; // "": accepted
    } cases[] = {
        {{"--window", "64x64"}, ""},
        {{"--window", "63x64"}, "--window: not a size WxH: 63x64"},
        {{"--window", "64x63"}, "--window: not a size WxH: 64x63"},
        {{"--window", "16384x16384"}, ""},
        {{"--window", "16385x720"}, "--window: not a size WxH: 16385x720"},
        {{"--window", "800x16385"}, "--window: not a size WxH: 800x16385"},
        {{"--window", "800x"}, "--window: not a size WxH: 800x"},
        {{"--fps", "0"}, ""},
        {{"--fps", "1000"}, ""},
        {{"--fps", "1001"}, "--fps: not a frame rate from 0 to 1000: 1001"},
        {{"--render-scale", "0.5"}, ""},
        {{"--render-scale", "0.499"}, "--render-scale: not between 0.5 and 1: 0.499"},
        {{"--render-scale", "1"}, ""},
        {{"--render-scale", "1.001"}, "--render-scale: not between 0.5 and 1: 1.001"},
        {{"--frames", "0"}, ""},
        {{"--frames", "9223372036854775807"}, ""},
        {{"--frames", "9223372036854775808"}, "--frames: not a frame count: 9223372036854775808"},
        {{"--seconds", "0"}, ""},
        {{"--seconds", "-0.001"}, "--seconds: not a duration: -0.001"},
        {{"--seconds", "inf"}, "--seconds: not a duration: inf"},
        {{"--at", "0"}, ""},
        {{"--at", "-0.001"}, "--at: not a time: -0.001"},
        {{"--scene", "0"}, ""},
        {{"--scene", "-1"}, "--scene: not a scene number: -1"},
        {{"--scene", "2147483648"}, "--scene: not a scene number: 2147483648"},
        {{"--seed", "18446744073709551615"}, ""},
        {{"--seed", "18446744073709551616"}, "--seed: not a seed: 18446744073709551616"},
        {{"--seed", "-1"}, "--seed: not a seed: -1"},
        {{"--report", ""}, "--report: empty file name"},
        {{"--data-dir="}, "--data-dir: empty folder name"},
    };
    for (const Case& c : cases) {
        const app::ParseResult r = app::ParseCommandLine(c.args);
        // An option written with an equals sign is a single argument, so the second one is printed
        // only if it exists.
        EXPECT_EQ(r.error, c.error) << c.args[0] << " " << (c.args.size() > 1 ? c.args[1] : "");
    }
    // Two different sides show that width and height are not swapped.
    const app::ParseResult largest = app::ParseCommandLine({"--window", "16384x64"});
    EXPECT_EQ(largest.options.windowWidth, 16384);
    EXPECT_EQ(largest.options.windowHeight, 64);
}

TEST(CommandLine, TheBotIsTheExpertUnlessTheNoviceIsNamed) {
    struct Case {
        std::vector<std::string> args;
        bool novice, headless;
    };
    // The player's name is optional, so the parser must not swallow an option that follows:
    // --autoplay --headless gives the expert and a headless run. A following word that is no
    // option is taken as the name, which is why "pro" is refused in the bad input test.
    const Case cases[] = {{{"--autoplay"}, false, false},
                          {{"--autoplay", "--headless"}, false, true},
                          {{"--autoplay", "expert"}, false, false},
                          {{"--autoplay", "novice", "--headless"}, true, true},
                          {{"--autoplay=novice"}, true, false}};
    for (const Case& c : cases) {
        const app::ParseResult r = app::ParseCommandLine(c.args);
        EXPECT_EQ(r.error, "");
        EXPECT_TRUE(r.options.autoplay);
        EXPECT_EQ(r.options.novice, c.novice);
        EXPECT_EQ(r.options.headless, c.headless);
    }
}

TEST(CommandLine, HelpListsEveryOption) {
    // A plain text search, so the help's wording and order may change as long as the names stay in
    // it.
    std::string help = app::HelpText();
    for (const char* o : {"--headless", "--scene", "--frames", "--seconds", "--seed", "--data-dir",
                          "--report", "--autoplay", "--stop-at-stage-end", "--version", "--after"})
        EXPECT_NE(help.find(o), std::string::npos) << o;
}

TEST(CommandLine, TheDefaultDataFolderFollowsXdgAndHelpNamesEveryFallBack) {
    // Copies the value, since the pointer from getenv may not survive a later setenv. An unset
    // variable becomes nullopt, which keeps it apart from one set to an empty text.
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto xdg = saved("XDG_DATA_HOME"), home = saved("HOME");
    // Null removes the variable; the 1 lets setenv overwrite an existing value.
    auto set = [](const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    };
    // With neither variable set, the expected folder lies under the current one, so that row needs
    // the path at run time.
    const std::filesystem::path cwd = std::filesystem::current_path();
    struct Case {
        const char* xdg;
        const char* home;
        std::filesystem::path want;
    } cases[] = {
        {"/data/xdg", "/home/ada", "/data/xdg/strandrunner"},
        {"relative/xdg", "/home/ada", "/home/ada/.local/share/strandrunner"}, // ignored, not under cwd
        {"", "/home/ada", "/home/ada/.local/share/strandrunner"},
        {nullptr, "/home/ada", "/home/ada/.local/share/strandrunner"},
        {nullptr, nullptr, cwd / "strandrunner-data"},
    };
    for (const Case& c : cases) {
        set("XDG_DATA_HOME", c.xdg);
        set("HOME", c.home);
        // An expectation, not an assertion: a failed assertion would leave the test before the two
        // variables are restored, and later tests and the programs they start would inherit the
        // changed ones.
        EXPECT_EQ(sr::DesktopDevice::DefaultDataDir(), c.want) << (c.xdg ? c.xdg : "(unset)");
    }
    set("XDG_DATA_HOME", xdg ? xdg->c_str() : nullptr);
    set("HOME", home ? home->c_str() : nullptr);
    EXPECT_NE(app::HelpText().find("with no HOME, ./strandrunner-data"), std::string::npos);
}

TEST(HeadlessRunner, RunsTheMainMenuAndReports) {
    // The menu's play button is under the loading picture for its first six seconds.
    const sr::test::TempFolder dir("sr-runner-test");
    const auto script = dir / "menu.txt";
    // The unnamed stream is destroyed at the end of this statement, which closes the file before
    // the runner reads it. Each script line is a time in seconds and an action.
    std::ofstream(script) << "1 click menu-play\n7 click menu-play\n";
    app::Options o;
    o.headless = true;
    // 600 frames make the 10 seconds of game time expected below, so the click at 7 seconds falls
    // well inside the run.
    o.frames = 600;
    o.dataDir = (dir / "data").string();
    o.scriptPath = script.string();
    auto run = app::RunHeadless(o);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.report["scene"], 1) << "the second click reached the play button";
    EXPECT_EQ(run.report["frames"], 600);
    EXPECT_NEAR(run.report["gameTime"].get<double>(), 10.0, 1e-6);
    EXPECT_GT(run.report["objects"].get<int>(), 0);
    // The conversion on the next line would throw on anything but an array.
    ASSERT_TRUE(run.report["log"].is_array());
    std::vector<std::string> log = run.report["log"];
    // The click at 1 second must have missed and the one at 7 must not; together they show that
    // the scene changed through the second.
    EXPECT_NE(std::find(log.begin(), log.end(), "script line 1: no control menu-play"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "script line 2: no control menu-play"), log.end());
}

TEST(HeadlessRunner, ExecutableExitsWithTwoOnBadOptions) {
    std::string exe = std::string(SR_BINARY_DIR) + "/strandrunner";
    // Without the program the shell would return a status of its own, and the checks below would
    // fail for a misleading reason.
    ASSERT_TRUE(std::filesystem::exists(exe));
    // std::system returns a wait status, from which WEXITSTATUS takes the exit code.
    EXPECT_EQ(WEXITSTATUS(std::system((exe + " --frames x 2>/dev/null").c_str())), 2);
    EXPECT_EQ(WEXITSTATUS(std::system((exe + " --help >/dev/null").c_str())), 0);
    // A pipeline's status is that of its last command, so 0 means grep found a line that matches
    // the pattern as a whole.
    EXPECT_EQ(WEXITSTATUS(std::system((exe + " --version | grep -qx 'strandrunner [0-9.]*'").c_str())), 0);
    const sr::test::TempFolder dir("sr-exe-report");
    const auto report = dir / "report.json";
    EXPECT_EQ(WEXITSTATUS(std::system((exe + " --headless --frames 10 --data-dir " + (dir / "data").string() +
                                       " --report " + report.string() + " 2>/dev/null")
                                          .c_str())),
              0);
    std::ifstream in(report);
    // With exceptions turned off, a broken report gives a discarded value, which the next line
    // turns into an ordinary test failure.
    auto j = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(j.is_discarded());
    EXPECT_EQ(j["frames"], 10);
}

// A window nobody can see is no run: without a display the game says so and exits 2 (it used to
// play on SDL's offscreen driver and exit 0); a headless run cannot take a picture either.
TEST(HeadlessRunner, AWindowWithoutADisplayAndAHeadlessScreenshotAreRefused) {
    const std::string exe = std::string(SR_BINARY_DIR) + "/strandrunner";
    const sr::test::TempFolder dir("sr-no-display");
    const std::string err = (dir / "err.txt").string();
    // The -e makes grep take the text as a pattern even when it begins with dashes, as the
    // screenshot message does.
    const auto grep = [&](const std::string& text) {
        return std::system(("grep -q -e '" + text + "' " + err).c_str()) == 0;
    };
    // SDL_VIDEODRIVER is removed along with the two display variables, so a driver chosen in the
    // surrounding environment cannot stand in for a display.
    EXPECT_EQ(WEXITSTATUS(std::system(("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + exe +
                                       " --frames 5 --data-dir " + (dir / "data").string() + " 2>" + err)
                                          .c_str())),
              2);
    EXPECT_TRUE(grep("no display to open the window on")) << sr::test::ReadWhole(err);
    // The single > empties the error file first, so the search below sees only this run's output.
    EXPECT_EQ(WEXITSTATUS(std::system((exe + " --headless --screenshot x.png 2>" + err).c_str())), 2);
    EXPECT_TRUE(grep("--screenshot: a headless run draws no picture")) << sr::test::ReadWhole(err);
}

} // namespace
