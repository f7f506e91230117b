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
/// back key, or `wait`:
///
///     0    wait    menu-levels
///     0.5  click   menu-levels
///
/// holds the script at SECONDS until the control can be pressed (shown and not covered), and every
/// later step comes as much later as it held. A script that waits for its controls presses them
/// whatever the machine's speed (the menu's loading picture, say, stays up for a number of seconds
/// of game time, which falls behind the real clock on a slow machine). When the hold ends the run
/// writes the game event "script waited" (the control and the seconds held), from which
/// `--after` can time a screenshot.

#include "engine/core/Result.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace app {

/// Longer files are refused unread: a script of a long run is a few kilobytes.
inline constexpr size_t kMaxScriptBytes = 1u << 20;

struct ScriptStep {
    enum class Action { Press, Release, Click, Key, Wait };
    double seconds = 0;
    Action action = Action::Click;
    std::string control; // the control's name, or the key's name for Action::Key
    int line = 0;
};

/// The steps, sorted by time (stable for equal times); or "script FILE line N: ..." naming the
/// first bad line.
sr::Result<std::vector<ScriptStep>> ParseScript(const std::string& text, const std::string& fileName);
/// Reads a regular file of at most kMaxScriptBytes without blocking; anything else (a folder, a
/// FIFO, a device) is an error.
sr::Result<std::vector<ScriptStep>> LoadScript(const std::string& path);

} // namespace app
