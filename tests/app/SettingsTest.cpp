// The settings file: written, read back, kept whole, and never in the way when it is damaged.

#include "app/Settings.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/Log.hpp"
#include "tests/support/Files.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Members are initialised in the order written, so folder must come before dir and dir before
// file. GoogleTest builds a new fixture for each test. The settings file lies two folders deep,
// and the first of them, strandrunner, does not exist until Put, the test itself or a write makes
// it.
struct SettingsFolder : ::testing::Test {
    sr::test::TempFolder folder{"sr-settings-test"};
    fs::path dir = folder.Path();
    fs::path file = dir / "strandrunner" / "settings.json";
    // The log is shared by the whole process and the tests count its lines, so lines left by an
    // earlier test would break those counts.
    void SetUp() override { sr::Log::Clear(); }
    // Replaces whatever the file held. Binary mode keeps bytes such as \r\n as given, and the
    // stream is a temporary, closed at the end of its statement, so the text is on file before the
    // next read.
    void Put(const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // Used in failure messages, to show what a write really left. A file that cannot be opened
    // gives an empty string.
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

    // The render section and the monitor member stand for content the window settings have no
    // field for. Height and fullscreen are left out on purpose.
    Put(R"({"render": {"scale": 0.5}, "window": {"width": 900, "monitor": 2}})");
    app::Settings s = app::ReadSettings(file);
    // Only the width comes from the file; 720 and false are the defaults filled in for the absent
    // members.
    EXPECT_EQ(s.window, (app::WindowSettings{.width = 900, .height = 720, .fullscreen = false}));
    s.window = {.width = 1024, .height = 600, .fullscreen = true};
    sr::Result<> written = app::WriteSettings(s, file);
    ASSERT_TRUE(written) << written.GetError().message;
    EXPECT_FALSE(fs::exists(file.string() + ".new"));

    app::Settings back = app::ReadSettings(file);
    EXPECT_EQ(back.window, s.window);
    // The parsed document travels inside the Settings, so the write can put the new window values
    // into it and leave the rest. Passing a fresh Settings instead of the one read would lose
    // these members.
    EXPECT_EQ(back.document["render"]["scale"], 0.5) << Text();
    EXPECT_EQ(back.document["window"]["monitor"], 2);
    EXPECT_TRUE(sr::Log::Lines().empty());
}

// The options screen's choices outlive the run: written at a change, read at the next start; a bad
// member gives that member's default and the rest stays.
TEST_F(SettingsFolder, TheOptionsAreKeptAcrossARestart) {
    app::Settings s;
    s.window.fullscreen = true;
    // The numbers lie inside the accepted ranges. The music volume and render scale also differ
    // from their default of 1.0, so losing either on the way would show in the comparison.
    s.options = {.musicVolume = 0.3f,
                 .effectsVolume = 0.6f,
                 .keys = {{"jump", "X"}, {"power", "J"}},
                 .fullscreen = true,
                 .renderScale = 0.7f,
                 .reduceMotion = true};
    ASSERT_TRUE(app::WriteSettings(s, file));
    const app::Settings back = app::ReadSettings(file);
    EXPECT_EQ(back.options, s.options) << Text();
    EXPECT_TRUE(sr::Log::Lines().empty());

    // Three members are bad, each in its own way: 7 is above the volume limit of 1, "big" is no
    // number, and the key for jump is no string. The effects volume and the key for kick are good
    // and must survive.
    Put(R"({"options": {"musicVolume": 7, "effectsVolume": 0.5, "renderScale": "big", "keys": {"jump": 3, "kick": "Q"}}})");
    const app::Settings bad = app::ReadSettings(file);
    EXPECT_EQ(bad.options.musicVolume, 1.0f);
    EXPECT_EQ(bad.options.effectsVolume, 0.5f);
    EXPECT_EQ(bad.options.renderScale, 1.0f);
    // Key bindings are judged one by one: the bad entry is dropped and its neighbour stays.
    EXPECT_EQ(bad.options.keys, (std::map<std::string, std::string>{{"kick", "Q"}}));
    // Three faults still make one line. The size is asserted because the next check reads element
    // 0.
    ASSERT_EQ(sr::Log::Lines().size(), 1u);
    EXPECT_NE(sr::Log::Lines()[0].find("options.musicVolume"), std::string::npos) << sr::Log::Lines()[0];
}

TEST_F(SettingsFolder, DamagedFileGivesTheDefaultsWithOneLogLine) {
    // Each text is paired with the window it must give. Empty braces mean the defaults, 1280 by
    // 720 and not fullscreen. In the last case 5 is below the smallest width of 64, the height is
    // above 16384 and 1 is not a boolean, so all three members fall back, yet only one line is
    // logged.
    const std::pair<const char*, app::WindowSettings> cases[] = {
        {"{\"window\": {\"width\": 1024,", {}}, // cut short
        {"\x89PNG\r\n\x1a\n", {}},              // not text
        {"[1, 2, 3]", {}},                      // not an object
        {R"({"window": "big"})", {}},           // a section of the wrong type
        {R"({"window": {"width": "wide", "height": 600}})", {.width = 1280, .height = 600}},
        {R"({"window": {"width": 5, "height": 99999999999, "fullscreen": 1}})", {}},
    };
    for (const auto& [text, want] : cases) {
        sr::Log::Clear();
        Put(text);
        EXPECT_EQ(app::ReadSettings(file).window, want) << text;
        EXPECT_EQ(sr::Log::Lines().size(), 1u) << text;
        sr::Log::Clear();
        // The second argument silences the log. The log is cleared just before, so a line found
        // here can only come from this read.
        app::ReadSettings(file, true);
        EXPECT_TRUE(sr::Log::Lines().empty()) << "a quiet read says nothing";
    }
    // Writing over a damaged file replaces it with a sound one.
    app::Settings s = app::ReadSettings(file);
    // The file still holds the last case, with its three bad members. The read after this write
    // logs nothing, which shows that the bad values were replaced and not carried over with the
    // rest of the document.
    sr::Result<> written = app::WriteSettings(s, file);
    ASSERT_TRUE(written) << written.GetError().message;
    sr::Log::Clear();
    EXPECT_EQ(app::ReadSettings(file).window, app::WindowSettings{});
    EXPECT_TRUE(sr::Log::Lines().empty()) << Text();
}

TEST_F(SettingsFolder, EachBoundHoldsAtItsValueAndOnePastIsRefused) {
    // Each value read alone: at its bound it is taken, one past it the default stays and one line
    // names it.
    struct Case {
        // A std::string and not a literal, because the key cases are put together at run time from
        // 32 or 33 repeated letters.
        std::string text;
        const char* bad; // nullptr: taken
    } cases[] = {
        {R"({"window": {"width": 64}})", nullptr},
        {R"({"window": {"width": 63}})", "bad window.width"},
        {R"({"window": {"height": 16384}})", nullptr},
        {R"({"window": {"height": 16385}})", "bad window.height"},
        {R"({"options": {"musicVolume": 0}})", nullptr},
        {R"({"options": {"musicVolume": -0.001}})", "bad options.musicVolume"},
        {R"({"options": {"effectsVolume": 1}})", nullptr},
        {R"({"options": {"effectsVolume": 1.001}})", "bad options.effectsVolume"},
        {R"({"options": {"renderScale": 0.5}})", nullptr},
        {R"({"options": {"renderScale": 0.499}})", "bad options.renderScale"},
        {R"({"options": {"keys": {")" + std::string(32, 'a') + R"(": ")" + std::string(32, 'k') + R"("}}})",
         nullptr},
        {R"({"options": {"keys": {")" + std::string(33, 'a') + R"(": "k"}}})", "bad options.keys"},
        {R"({"options": {"keys": {"a": ")" + std::string(33, 'k') + R"("}}})", "bad options.keys"},
    };
    // The table shows the ranges: window sides from 64 to 16384, volumes from 0 to 1, render scale
    // from 0.5 to 1, and key actions and key names of up to 32 characters.
    for (const Case& c : cases) {
        Put(c.text);
        sr::Log::Clear();
        const app::Settings s = app::ReadSettings(file);
        if (!c.bad) {
            // GoogleTest evaluates the streamed message only when the check fails. The log then
            // has at least one line, so front() is not called on an empty list.
            EXPECT_TRUE(sr::Log::Lines().empty()) << c.text << ": " << sr::Log::Lines().front();
            EXPECT_FALSE(s.unreadable) << c.text;
            continue;
        }
        ASSERT_EQ(sr::Log::Lines().size(), 1u) << c.text;
        EXPECT_NE(sr::Log::Lines()[0].find(c.bad), std::string::npos) << sr::Log::Lines()[0];
    }
    // The loop judges by the log; here the values themselves are compared. Width and height also
    // swap ends: 16384 for the width and 64 for the height.
    Put(R"({"window": {"width": 16384, "height": 64}, "options": {"renderScale": 1, "musicVolume": 0}})");
    const app::Settings edges = app::ReadSettings(file);
    EXPECT_EQ(edges.window.width, 16384);
    EXPECT_EQ(edges.window.height, 64);
    EXPECT_FLOAT_EQ(edges.options.renderScale, 1);
    EXPECT_FLOAT_EQ(edges.options.musicVolume, 0);
}

TEST_F(SettingsFolder, AFileAtTheLargestSizeAndNestingIsReadAndOnePastIsNot) {
    // The size: a padding member makes the file exactly so long.
    auto sized = [](size_t size) {
        // The head has 35 characters and the tail 2, so a size of 65536 gets 65499 letters of
        // padding. The size must be at least 37, or the unsigned subtraction wraps round.
        const std::string head = R"({"window": {"width": 800}, "pad": ")", tail = "\"}";
        return head + std::string(size - head.size() - tail.size(), 'p') + tail;
    };
    // The nesting: the document and arrays inside it, `depth` in all.
    auto nested = [](int depth) {
        // The outer object counts as one level, so depth - 1 arrays follow: 63 for a depth of 64.
        // The window object is closed before the arrays open and adds nothing to their depth.
        return R"({"window": {"width": 800}, "a": )" + std::string(depth - 1, '[') +
               std::string(depth - 1, ']') + "}";
    };
    struct Case {
        const char* name;
        std::string text;
        const char* says; // nullptr: read
    } cases[] = {
        {"64 KiB", sized(app::kMaxSettingsBytes), nullptr},
        {"64 KiB and a byte", sized(app::kMaxSettingsBytes + 1), "more than a settings file can be"},
        {"nested 64 deep", nested(sr::kMaxJsonNesting), nullptr},
        {"nested 65 deep", nested(sr::kMaxJsonNesting + 1), "nested deeper than 64 arrays and objects"},
    };
    for (const Case& c : cases) {
        Put(c.text);
        sr::Log::Clear();
        const app::Settings s = app::ReadSettings(file);
        if (!c.says) {
            // 800 is not the default width, so it can only come from the file.
            EXPECT_EQ(s.window.width, 800) << c.name;
            EXPECT_TRUE(sr::Log::Lines().empty()) << c.name;
            continue;
        }
        // A file refused as a whole sets this flag, while a single value at its bound leaves it
        // unset.
        EXPECT_TRUE(s.unreadable) << c.name;
        ASSERT_EQ(sr::Log::Lines().size(), 1u) << c.name;
        EXPECT_NE(sr::Log::Lines()[0].find(c.says), std::string::npos)
            << c.name << ": " << sr::Log::Lines()[0];
    }
}

TEST_F(SettingsFolder, AFileThatCannotBeReadIsRefusedAtOnceAndKeptAsideAtTheNextWrite) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. An ASSERT inside
        // one of them leaves only that lambda, not the test.
        void (*make)(const fs::path&);
        const char* says;
    } cases[] = {
        // Each hung the start, took gigabytes or crashed before.
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         "not a regular file"},
        {"100 MB",
         [](const fs::path& p) {
             std::ofstream(p) << "{}";
             // The added bytes are zeros, and on a file system with sparse files they take almost
             // no disk space.
             fs::resize_file(p, 100'000'000);
         },
         "more than a settings file can be"},
        {"20,000 nested arrays",
         [](const fs::path& p) {
             // The text is 40,007 bytes long, below the 64 KiB limit, so it is the nesting that
             // refuses it and not the size.
             std::ofstream(p) << "{\"a\": " << std::string(20'000, '[') << std::string(20'000, ']') << "}";
         },
         "nested deeper than 64"},
    };
    for (const Case& c : cases) {
        // Clears the file set aside by the case before; otherwise the check for it further down
        // could pass on that one. A link is removed itself, not its target.
        fs::remove_all(file.parent_path());
        fs::create_directories(file.parent_path());
        c.make(file);
        sr::Log::Clear();
        app::Settings s = app::ReadSettings(file);
        EXPECT_EQ(s.window, app::WindowSettings{}) << c.name;
        ASSERT_EQ(sr::Log::Lines().size(), 1u) << c.name;
        EXPECT_NE(sr::Log::Lines()[0].find(c.says), std::string::npos)
            << c.name << ": " << sr::Log::Lines()[0];
        s.window.width = 800;
        sr::Result<> written = app::WriteSettings(s, file);
        ASSERT_TRUE(written) << c.name << ": " << written.GetError().message;
        // symlink_status looks at the entry itself, so the link set aside is found without
        // following it to its target.
        EXPECT_TRUE(fs::exists(fs::symlink_status(file.string() + ".unreadable")))
            << c.name << ": kept aside";
        EXPECT_EQ(app::ReadSettings(file).window.width, 800) << c.name;
    }
}

TEST_F(SettingsFolder, WrittenNeverThroughALinkAndForItsUserAlone) {
    fs::create_directories(file.parent_path());
    // Opened to others on purpose, so that the 0700 found at the end can only come from the write.
    fs::permissions(file.parent_path(), fs::perms(0755));
    // Links planted where the file and an old temporary name stand: neither target is written.
    const fs::path victim = dir / "victim";
    std::ofstream(victim) << "keep";
    // A write that simply opened either of these names would go through the link and overwrite the
    // word in victim.
    fs::create_symlink(victim, file.string() + ".new");
    fs::create_symlink(victim, file.string() + ".tmp");
    ASSERT_TRUE(app::WriteSettings(app::Settings{}, file));
    std::ifstream in(victim);
    std::string kept;
    in >> kept;
    EXPECT_EQ(kept, "keep");
    struct stat info {};
    // lstat does not follow links, so a link standing in the file's place would fail the next
    // check.
    ASSERT_EQ(::lstat(file.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    // The mask drops the file type bits and keeps the permission bits.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(file.parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << "an older version's open folder is made private";
}

TEST_F(SettingsFolder, AWriteClearsWhatKilledWritesLeftButNotAWriteUnderWay) {
    fs::create_directories(file.parent_path());
    // The first two names end in six characters after the dash, the third in seven.
    const fs::path killed = file.string() + ".tmp-Ab12Cd", running = file.string() + ".tmp-Ef34Gh",
                   other = file.string() + ".tmp-notours";
    for (const fs::path& p : {killed, running, other})
        std::ofstream(p) << "{";
    fs::last_write_time(killed, fs::file_time_type::clock::now() - std::chrono::hours(1));
    // Made as old as the killed one, so only its name can save it from removal.
    fs::last_write_time(other, fs::file_time_type::clock::now() - std::chrono::hours(1));
    ASSERT_TRUE(app::WriteSettings(app::Settings{}, file));
    EXPECT_FALSE(fs::exists(killed)) << "an hour old: a killed write's";
    EXPECT_TRUE(fs::exists(running)) << "just written: another game's write may be under way";
    EXPECT_TRUE(fs::exists(other)) << "not a name our writes make";
    EXPECT_TRUE(sr::Log::Contains("settings: removed 1 temporary files that interrupted writes left"));
}

TEST_F(SettingsFolder, UnwritableFolderIsAnErrorNotACrash) {
    Put("{}");
    // The parent of this path is a regular file, so the folder cannot be made. Unlike permission
    // bits, this stops the root user too.
    fs::path blocked = file / "settings.json"; // a folder named like a file that exists
    sr::Result<> written = app::WriteSettings(app::Settings{}, blocked);
    ASSERT_FALSE(written);
    EXPECT_FALSE(written.GetError().message.empty());
}

TEST(SettingsPath, FollowsXdgConfigHomeOrHome) {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // Copied before the first setenv, since changing a variable may invalidate the pointer getenv
    // gave. From here on the old pointers are only tested for null.
    std::string oldXdg = xdg ? xdg : "", oldHome = home ? home : "";
    setenv("HOME", "/home/player", 1);
    setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(app::DefaultSettingsPath(), fs::path("/tmp/cfg/strandrunner/settings.json"));
    setenv("XDG_CONFIG_HOME", "relative/cfg", 1);
    EXPECT_EQ(app::DefaultSettingsPath(), fs::path("/home/player/.config/strandrunner/settings.json"))
        << "a relative XDG_CONFIG_HOME is ignored";
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(app::DefaultSettingsPath(), fs::path("/home/player/.config/strandrunner/settings.json"));
    // The environment belongs to the whole process, so later tests would see these values.
    // XDG_CONFIG_HOME is already unset here and needs work only if it had a value, while HOME must
    // be unset again if it had none.
    if (xdg) setenv("XDG_CONFIG_HOME", oldXdg.c_str(), 1);
    if (home)
        setenv("HOME", oldHome.c_str(), 1);
    else
        unsetenv("HOME");
}

} // namespace
