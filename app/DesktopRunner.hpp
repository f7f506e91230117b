#pragma once
/// Runs the game in its window: real-time frames paced to the game's target frame rate, input
/// from the mouse, touch, keyboard and gamepads, and a screenshot on request.

#include "app/CommandLine.hpp"
#include "app/HeadlessRunner.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace sr {
class World;
}

namespace app {

/// The window's part of the command line.
struct DesktopOptions {
    /// --window WxH: the client area in screen points.
    int width = 1280, height = 720;
    /// --fullscreen: at the desktop's resolution.
    bool fullscreen = false;
    /// --screenshot FILE: a PNG of the picture, taken at the first frame at or after `screenshotAt`.
    std::string screenshotPath{};
    /// --at SECONDS: when to take the screenshot, in seconds of the run's real clock (the world's
    /// unscaled time, which keeps running while the game is paused).
    double screenshotAt = 0;
    /// --after EVENT: `screenshotAt` counts from the frame of the first game event of this name.
    std::string screenshotAfter{};
    /// The settings file where the window's size and fullscreen choice are remembered when the
    /// player changes them (WindowHabits); empty: nowhere.
    std::filesystem::path settingsFile{};
    /// The host calls each frame when the display is ready for one (a browser's animation
    /// frames), so the loop itself never waits.
    bool hostPaced = false;
};

/// A run in the window, one frame a call: the desktop calls Frame() in a loop, a browser once per
/// animation frame. Both run the same frame.
class DesktopRun {
public:
    /// Opens the window, its context and the sound device, and starts the session.
    DesktopRun(const Options& options, const DesktopOptions& desktop);
    ~DesktopRun();
    DesktopRun(const DesktopRun&) = delete;
    DesktopRun& operator=(const DesktopRun&) = delete;

    /// Runs one frame; false once the run is over (then no frame ran). A host that paces the
    /// frames may tell how long the previous frame took as the player saw it (a browser's
    /// interval between animation frames, which includes its drawing after the frame returns):
    /// the frame times and the render scale then follow that rather than the work up to the swap.
    bool Frame(std::optional<double> hostFrameMs = std::nullopt);
    /// Ends the run: closes the context and the sound device, and returns the summary.
    RunSummary Finish();
    /// The run's world, for a host that shows what is on the screen.
    sr::World& World();

private:
    struct State;
    std::unique_ptr<State> s_;
};

/// What a host-paced frame of `intervalMs` cost, as the render scale judges it against the frame
/// time wanted. A frame on time at the display's rate reads a little either side of the target
/// (the browser's clock is coarse, and a display's period is not exactly 1000/60 ms): up to
/// kOnTimeSlack times the target, it counts as the target itself, which neither lowers the scale
/// nor raises it. Shorter intervals (a faster display) and late frames count as they are.
inline constexpr double kOnTimeSlack = 1.25;
double HostFrameCost(double intervalMs, double targetMs);

/// Builds the world with the game's scenes and the render system, opens the window and runs
/// until the window is closed, the game quits, or `--frames` / `--seconds` are used up. With a
/// screenshot asked for and neither limit given, the run ends once the picture is written; the
/// end of a stage (`--stop-at-stage-end`) waits for a picture whose moment has begun to run.
///
/// Exit codes: 0 done; 1 no window could be opened or the screenshot could not be written (the
/// log says why); 2 no such scene. The report has the headless runner's fields plus the window
/// size, the frame times (median swap to swap, median work, frames over 33 ms), the median draw
/// calls, the render scale at the end, the seconds from the process's start to the first
/// picture and the sound driver ("none" when no sound device could be opened: the game then runs
/// silent and the log says why).
RunSummary RunDesktop(const Options& options, const DesktopOptions& desktop);

} // namespace app
