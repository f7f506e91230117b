/*
 * Steps a GameSession in fixed frames until a limit is reached or the session is done; a failed
 * start skips the loop but still yields a report.
 */
#include "app/HeadlessRunner.hpp"

#include "app/GameSession.hpp"

#include <chrono>

namespace app {
namespace {
constexpr double kFrame = 1.0 / 60.0;
// A headless run with no limit given stops after this much simulated time.
constexpr double kDefaultSeconds = 60.0;
} // namespace

RunSummary RunHeadless(const Options& options) {
    GameSession session(options);
    RunSummary summary;
    double wall = 0;
    if (session.Start().empty()) {
        sr::World& world = session.World();
        long long maxFrames = options.frames.value_or(-1);
        // A negative limit means none: a frame count alone switches off the default time, and with
        // both given the first one reached ends the run.
        double maxSeconds = options.seconds.value_or(options.frames ? -1.0 : kDefaultSeconds);
        auto start = std::chrono::steady_clock::now();
        for (long long frame = 0;; ++frame) {
            if (maxFrames >= 0 && frame >= maxFrames) break;
            if (maxSeconds >= 0 && world.GetTime().unscaledTime + 1e-9 >= maxSeconds) break;
            if (session.Done()) break;
            session.BeforeFrame();
            session.Frame(kFrame);
            session.AfterFrame();
        }
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Finish comes before Report so that its log lines are in the report.
    summary.exitCode = session.Finish(session.ExitCode());
    summary.report = session.Report();
    summary.report["wallTime"] = wall;
    return summary;
}

} // namespace app
