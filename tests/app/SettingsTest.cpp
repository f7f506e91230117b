// The settings file: written, read back, kept whole, and never in the way when it is damaged.

#include "app/Settings.hpp"
#include "engine/core/Log.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own, with the process id in its name so that test
// programs running at once do not share it. The log is cleared as well, because the tests count
// its lines from zero.
struct SettingsFolder : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("sr-settings-test-" + std::to_string(getpid()));
    fs::path file = dir / "strandrunner" / "settings.json";
    void SetUp() override {
        fs::remove_all(dir);
        sr::Log::Clear();
    }
    void TearDown() override { fs::remove_all(dir); }
    // Creates the missing parent folders and replaces what the file held. Binary mode keeps
    // damaged bytes as they are given, and the stream is closed on return, so a read may follow at
    // once.
    void Put(const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // Gives the file as it stands on disk, for failure messages; a missing file gives an empty
    // string.
    std::string Text() {
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(SettingsFolder, WrittenThenReadBackKeepingWhatThisVersionDoesNotKnow) {
    EXPECT_EQ(app::ReadSettings(file).window, app::WindowSettings{}) << "no file yet: the defaults";
    EXPECT_TRUE(sr::Log::Lines().empty()) << "a missing file is no fault";

    // The height is left out, so it must come back as the default 720 beside the width of 900 from
    // the file. The scale and the monitor have no field in the window settings and can survive
    // only through the document.
    Put(R"({"render": {"scale": 0.5}, "window": {"width": 900, "monitor": 2}})");
    app::Settings s = app::ReadSettings(file);
    EXPECT_EQ(s.window, (app::WindowSettings{.width = 900, .height = 720, .fullscreen = false}));
    s.window = {.width = 1024, .height = 600, .fullscreen = true};
    sr::Result<> written = app::WriteSettings(s, file);
    ASSERT_TRUE(written) << written.GetError().message;
    EXPECT_FALSE(fs::exists(file.string() + ".new"));

    app::Settings back = app::ReadSettings(file);
    EXPECT_EQ(back.window, s.window);
    EXPECT_EQ(back.document["render"]["scale"], 0.5) << Text();
    EXPECT_EQ(back.document["window"]["monitor"], 2);
    EXPECT_TRUE(sr::Log::Lines().empty());
}

TEST_F(SettingsFolder, DamagedFileGivesTheDefaultsWithOneLogLine) {
    const std::pair<const char*, app::WindowSettings> cases[] = {
        {"{\"window\": {\"width\": 1024,", {}},                 // cut short
        {"\x89PNG\r\n\x1a\n", {}},                              // not text
        {"[1, 2, 3]", {}},                                      // not an object
        {R"({"window": "big"})", {}},                           // a section of the wrong type
        {R"({"window": {"width": "wide", "height": 600}})", {.width = 1280, .height = 600}},
        {R"({"window": {"width": 5, "height": 99999999999, "fullscreen": 1}})", {}},
    };
    for (const auto& [text, want] : cases) {
        sr::Log::Clear();
        Put(text);
        EXPECT_EQ(app::ReadSettings(file).window, want) << text;
        EXPECT_EQ(sr::Log::Lines().size(), 1u) << text;
        sr::Log::Clear();
        // The second argument silences the read: the same damaged text that has just cost one log
        // line now costs none.
        app::ReadSettings(file, true);
        EXPECT_TRUE(sr::Log::Lines().empty()) << "a quiet read says nothing";
    }
    // Writing over a damaged file replaces it with a sound one.
    app::Settings s = app::ReadSettings(file);
    // The file still holds the loop's last case, so the settings about to be written carry the
    // default window, and reading them back must log nothing.
    sr::Result<> written = app::WriteSettings(s, file);
    ASSERT_TRUE(written) << written.GetError().message;
    sr::Log::Clear();
    EXPECT_EQ(app::ReadSettings(file).window, app::WindowSettings{});
    EXPECT_TRUE(sr::Log::Lines().empty()) << Text();
}

TEST_F(SettingsFolder, UnwritableFolderIsAnErrorNotACrash) {
    // Makes settings.json a plain file, so the path below would need a folder where that file
    // stands. No folder can be made there, whatever rights the user running the test has.
    Put("{}");
    fs::path blocked = file / "settings.json"; // a folder named like a file that exists
    sr::Result<> written = app::WriteSettings(app::Settings{}, blocked);
    ASSERT_FALSE(written);
    EXPECT_FALSE(written.GetError().message.empty());
}

TEST(SettingsPath, FollowsXdgConfigHomeOrHome) {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // Copied before the first setenv, because changing the environment may overwrite the text that
    // getenv pointed to. The old pointers serve afterwards only to tell whether a variable was
    // set.
    std::string oldXdg = xdg ? xdg : "", oldHome = home ? home : "";
    setenv("HOME", "/home/player", 1);
    setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(app::DefaultSettingsPath(), fs::path("/tmp/cfg/strandrunner/settings.json"));
    setenv("XDG_CONFIG_HOME", "relative/cfg", 1);
    EXPECT_EQ(app::DefaultSettingsPath(), fs::path("/home/player/.config/strandrunner/settings.json"))
        << "a relative XDG_CONFIG_HOME is ignored";
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(app::DefaultSettingsPath(), fs::path("/home/player/.config/strandrunner/settings.json"));
    // The environment belongs to the whole process, so later tests would see the changed values.
    // XDG_CONFIG_HOME is already unset here and needs a restore only if it had a value, while HOME
    // needs both branches.
    if (xdg) setenv("XDG_CONFIG_HOME", oldXdg.c_str(), 1);
    if (home) setenv("HOME", oldHome.c_str(), 1);
    else unsetenv("HOME");
}

} // namespace
