#include "app/Script.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Script, ParsesStepsSortedByTime) {
    auto r = app::ParseScript("# warm-up\n\n1.0 press power\n0.5 click start   # go\n1.3 release power\n9 key back\n",
                              "s.txt");
    ASSERT_TRUE(r) << r.GetError().message;
    const auto& steps = r.Value();
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].control, "start");
    EXPECT_EQ(steps[0].action, app::ScriptStep::Action::Click);
    EXPECT_EQ(steps[1].action, app::ScriptStep::Action::Press);
    EXPECT_DOUBLE_EQ(steps[2].seconds, 1.3);
    EXPECT_EQ(steps[3].action, app::ScriptStep::Action::Key);
    EXPECT_EQ(steps[3].line, 6);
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
        EXPECT_EQ(r.GetError().message, error);
    }
    auto missing = app::LoadScript("/nonexistent/s.txt");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.GetError().message, "script /nonexistent/s.txt: cannot be read: no such file");
}

} // namespace
