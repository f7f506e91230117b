#pragma once
/// The command line of `strandrunner`.

#include "game/Scenes.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    int scene = game::kMenuScene;
    std::optional<long long> frames;
    std::optional<double> seconds;
    uint64_t seed = 1;
    std::string dataDir; // empty: the user's data folder
    std::string reportPath;
    std::string scriptPath;
    std::string tracePath;
    std::string recordPath;      ///< --record: every input of the run, for --replay
    std::string replayPath;      ///< --replay: a recording played back without a window
    bool autoplay = false;       ///< the bot plays through the on-screen controls
    bool novice = false;         ///< that bot has a person's limits (--autoplay novice)
    bool person = false;         ///< that bot reacts as a person taught by the lessons (--autoplay person)
    bool stopAtStageEnd = false; ///< end the run once the first stage is finished or failed
    bool measureView = false;    ///< the report tells how well the picture shows the swing
    bool showCatchBands = false; ///< the catch boxes are drawn
    // The window (ignored with --headless).
    int windowWidth = 1280, windowHeight = 720;
    bool fullscreen = false;
    float renderScale = 1;         ///< the 3D picture's share of the window's pixels per side (the UI: all)
    bool fixedRenderScale = false; ///< --fixed-render-scale: never lowered on its own
    bool renderScaleGiven = false; ///< --render-scale was given: the options' scale is not used
    /// --fps N: frames a second the window keeps to instead of the game's own; 0: no limit.
    std::optional<int> fps;
    /// --window or --fullscreen was given: the window remembered in the settings file is not used.
    bool windowGiven = false;
    std::string screenshotPath;
    double screenshotAt = 0;
    std::string screenshotAfter; ///< --at counts from the first game event of this name
};

struct [[nodiscard]] ParseResult {
    Options options;
    /// One line naming the bad option or value; empty when the line parsed.
    std::string error;
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);

/// Every option, one a line.
std::string HelpText();

} // namespace app
