/*
 * Turns a script of timed control actions into a list of steps sorted by time. LoadScript reads
 * the file within a size limit and hands its text to ParseScript, which stops at the first bad
 * line with an error naming the file, the line and its text.
 */
#include "app/Script.hpp"

#include "engine/services/SmallFile.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace app {

sr::Result<std::vector<ScriptStep>> ParseScript(const std::string& text, const std::string& fileName) {
    std::vector<ScriptStep> steps;
    std::istringstream in(text);
    std::string raw;
    for (int lineNo = 1; std::getline(in, raw); ++lineNo) {
        auto fail = [&](const std::string& why) {
            return sr::Error{"script " + fileName + " line " + std::to_string(lineNo) + ": " + why + ": " +
                             raw};
        };
        // Without a '#', find gives npos and substr keeps the whole line. Errors still quote
        // `raw`, comment included.
        std::string line = raw.substr(0, raw.find('#'));
        std::istringstream words(line);
        std::string secondsText, action, control, extra;
        if (!(words >> secondsText)) continue; // blank or comment
        // Three words are needed for each action, wait included.
        if (!(words >> action >> control)) return fail("expected SECONDS ACTION CONTROL");
        if (words >> extra) return fail("unexpected text after the control");
        ScriptStep step;
        step.line = lineNo;
        size_t used = 0;
        try {
            step.seconds = std::stod(secondsText, &used);
        } catch (...) {
            used = 0;
        }
        // stod stops at the first character it cannot use: "1.5s" leaves `used` at 3 of 4, so it
        // is refused. A throw leaves 0, which never equals the length of a word. stod also accepts
        // "inf" and "nan", hence isfinite.
        if (used != secondsText.size() || !std::isfinite(step.seconds) || step.seconds < 0)
            return fail("bad time");
        if (action == "press") {
            step.action = ScriptStep::Action::Press;
        } else if (action == "release") {
            step.action = ScriptStep::Action::Release;
        } else if (action == "click") {
            step.action = ScriptStep::Action::Click;
        } else if (action == "wait") {
            step.action = ScriptStep::Action::Wait;
        } else if (action == "key") {
            step.action = ScriptStep::Action::Key;
            if (control != "back") return fail("unknown key");
        } else {
            return fail("unknown action");
        }
        step.control = control;
        steps.push_back(step);
    }
    // Stable, so steps with the same time keep their order in the file: a press and a release both
    // at 2 stay in that order.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const ScriptStep& a, const ScriptStep& b) { return a.seconds < b.seconds; });
    return steps;
}

sr::Result<std::vector<ScriptStep>> LoadScript(const std::string& path) {
    sr::Result<std::vector<uint8_t>> file = sr::files::ReadSmallFile(path, kMaxScriptBytes, "a script");
    if (!file) return sr::Error{"script " + path + ": cannot be read: " + file.GetError().message};
    return ParseScript(std::string(file.Value().begin(), file.Value().end()), path);
}

} // namespace app
