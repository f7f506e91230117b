/*
 * Tests the text scripts that press controls in a headless game: how lines become steps, which
 * lines are refused and with what message, and the largest file that is read. These tests need
 * only text and a file. The last one runs a real GameSession frame by frame, calling BeforeFrame,
 * the world's Frame and AfterFrame in that order, to see how a wait step holds back the step after
 * it.
 */
#include "app/Script.hpp"
#include "app/GameSession.hpp"
#include "engine/core/Trace.hpp"
#include "engine/ui/UiSystem.hpp"
#include "tests/support/Files.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(Script, ParsesStepsSortedByTime) {
    // The click at 0.5 is written after the press at 1.0 but comes first in the result. The two
    // steps at 9 keep their order in the text, key before wait.
    auto r = app::ParseScript(
        "# warm-up\n\n1.0 press power\n0.5 click start   # go\n1.3 release power\n9 key back\n9 wait start\n",
        "s.txt");
    ASSERT_TRUE(r) << r.GetError().message;
    const auto& steps = r.Value();
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0].control, "start");
    EXPECT_EQ(steps[0].action, app::ScriptStep::Action::Click);
    EXPECT_EQ(steps[1].action, app::ScriptStep::Action::Press);
    EXPECT_DOUBLE_EQ(steps[2].seconds, 1.3);
    EXPECT_EQ(steps[3].action, app::ScriptStep::Action::Key);
    EXPECT_EQ(steps[3].line, 6);
    EXPECT_EQ(steps[4].action, app::ScriptStep::Action::Wait);
}

TEST(Script, BadLinesAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 press\n", "script s line 1: expected SECONDS ACTION CONTROL: 1 press"},
        {"0 click start\nsoon press power\n", "script s line 2: bad time: soon press power"},
        {"-1 click start\n", "script s line 1: bad time: -1 click start"},
        {"1 tap power\n", "script s line 1: unknown action: 1 tap power"},
        {"1 key home\n", "script s line 1: unknown key: 1 key home"},
        {"1 click start now\n", "script s line 1: unexpected text after the control: 1 click start now"},
    };
    for (auto [text, error] : cases) {
        auto r = app::ParseScript(text, "s");
        ASSERT_FALSE(r) << text;
        // The whole message is compared, so the script's name, the line number and the quoted line
        // must all stay as they are.
        EXPECT_EQ(r.GetError().message, error);
    }
    auto missing = app::LoadScript("/nonexistent/s.txt");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.GetError().message, "script /nonexistent/s.txt: cannot be read: no such file");
}

TEST(Script, EachBoundHoldsAtItsValueAndOnePastIsRefused) {
    // A double still holds 1e308, but 1e309 is past its range and is refused like inf. The "backs"
    // case shows that a key's name must match whole, not just at its start.
    struct Case {
        std::string text;
        const char* error; // nullptr: read
    } cases[] = {
        {"0 click start\n", nullptr},
        {"-0.001 click start\n", "script s line 1: bad time: -0.001 click start"},
        {"1e308 click start\n", nullptr},
        {"1e309 click start\n", "script s line 1: bad time: 1e309 click start"},
        {"inf click start\n", "script s line 1: bad time: inf click start"},
        {"1 key back\n", nullptr},
        {"1 key backs\n", "script s line 1: unknown key: 1 key backs"},
    };
    for (const Case& c : cases) {
        auto r = app::ParseScript(c.text, "s");
        if (!c.error) {
            EXPECT_TRUE(r) << c.text << ": " << r.GetError().message;
            continue;
        }
        ASSERT_FALSE(r) << c.text;
        EXPECT_EQ(r.GetError().message, c.error);
    }
    // The file: at the largest size read, a byte more refused unread.
    const sr::test::TempFolder folder("sr-script-size");
    const std::filesystem::path file = folder / "script.txt";
    const std::string line = "0 click start\n";
    // Makes a file of exactly the given size: one click step, then "#" up to the last byte, which
    // is a newline, so the rest is one long comment. The replace puts in as many characters as it
    // takes out, so the size stays.
    auto write = [&](size_t size) {
        std::string text(size, '#');
        text.replace(0, line.size(), line);
        text[size - 1] = '\n';
        std::ofstream(file, std::ios::binary) << text;
    };
    write(app::kMaxScriptBytes);
    auto largest = app::LoadScript(file.string());
    EXPECT_TRUE(largest) << largest.GetError().message;
    write(app::kMaxScriptBytes + 1);
    auto over = app::LoadScript(file.string());
    ASSERT_FALSE(over);
    EXPECT_NE(over.GetError().message.find("more than a script can be"), std::string::npos)
        << over.GetError().message;
}

// The menu's loading picture covers its buttons for 6 seconds: a press at 0.5 s would land on it.
// Waiting for the button holds the script until it shows, and the press comes 0.5 s after that.
TEST(Script, WaitHoldsLaterStepsUntilItsControlCanBePressed) {
    const sr::test::TempFolder folder("sr-script-wait");
    const std::filesystem::path& dir = folder.Path();
    const auto script = dir / "wait.txt";
    std::ofstream(script) << "0 wait menu-levels\n0.5 click menu-levels\n";
    app::Options o;
    o.headless = true;
    o.scene = 0;
    o.dataDir = (dir / "data").string();
    o.scriptPath = script.string();
    const sr::test::TraceRecording recording;
    app::GameSession session(o);
    ASSERT_EQ(session.Start(), "");
    auto* ui = session.World().GetSystem<sr::ui::UiSystem>();
    double opened = -1;
    // Ends when city-go shows or after 8 seconds of game time; in the second case opened stays -1
    // and the last check fails.
    while (session.World().GetTime().unscaledTime < 8 && opened < 0) {
        session.BeforeFrame();
        session.World().Frame(1.0 / 60.0);
        session.AfterFrame();
        if (ui->FindControl("city-go")) opened = session.World().GetTime().unscaledTime;
    }
    const auto waited = sr::Trace::EventsNamed("script waited");
    ASSERT_EQ(waited.size(), 1u);
    EXPECT_EQ(waited[0]["control"], "menu-levels");
    const double held = waited[0]["seconds"].get<double>();
    EXPECT_NEAR(held, 6.0, 0.05);
    // With a wait of about 6 s, the click written at 0.5 must come near 6.5. Had the wait not
    // moved it, its time would already be past and it would come right after the wait. The 0.05
    // allows for three frames of 1/60 s.
    EXPECT_NEAR(opened, held + 0.5, 0.05) << "the press after the wait did not come as much later";
}

} // namespace
