#pragma once
/// Scripted input for headless runs: one line per input, `SECONDS ACTION CONTROL`.
///
///     # comment lines and blank lines are skipped
///     0.5  click   start
///     1.0  press   power
///     1.3  release power
///     9.0  key     back
///
/// SECONDS counts real time since the start; ACTION is press, release or click, or `key` for the
/// back key.

#include <string>
#include <vector>

namespace app {

struct ScriptStep {
    enum class Action { Press, Release, Click, Key };
    double seconds = 0;
    Action action = Action::Click;
    std::string control; // the control's name, or the key's name for Action::Key
    int line = 0;
};

struct ScriptParse {
    std::vector<ScriptStep> steps; // sorted by time, stable for equal times
    /// "script FILE line N: ..." naming the first bad line; empty when the script parsed.
    std::string error;
};

ScriptParse ParseScript(const std::string& text, const std::string& fileName);
ScriptParse LoadScript(const std::string& path);

} // namespace app
