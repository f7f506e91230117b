#include "app/HeadlessRunner.hpp"

#include "content/Scenes.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/device/DesktopDevice.hpp"

#include <chrono>

namespace app {
namespace {
constexpr double kFrame = 1.0 / 60.0;
// A headless run with no limit given stops after this much simulated time.
constexpr double kDefaultSeconds = 60.0;
} // namespace

RunSummary RunHeadless(const Options& options) {
    sr::DesktopDevice device(options.dataDir);
    sr::World world(&device, options.seed);
    content::RegisterScenes(world);

    RunSummary summary;
    if (!world.HasScene(options.scene)) {
        sr::Log::Write("no scene " + std::to_string(options.scene));
        summary.exitCode = 2;
    } else {
        world.LoadScene(options.scene);
        long long maxFrames = options.frames.value_or(-1);
        double maxSeconds = options.seconds.value_or(options.frames ? -1.0 : kDefaultSeconds);
        auto start = std::chrono::steady_clock::now();
        for (long long frame = 0;; ++frame) {
            if (maxFrames >= 0 && frame >= maxFrames) break;
            if (maxSeconds >= 0 && world.GetTime().unscaledTime + 1e-9 >= maxSeconds) break;
            if (device.QuitRequested()) break;
            world.Frame(kFrame);
        }
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        summary.report["wallTime"] = wall;
    }
    auto& r = summary.report;
    r["scene"] = world.SceneNumber();
    r["frames"] = world.GetTime().frameCount;
    r["gameTime"] = world.GetTime().time;
    r["realTime"] = world.GetTime().unscaledTime;
    if (!r.contains("wallTime")) r["wallTime"] = 0.0;
    r["objects"] = world.ObjectCount();
    r["seed"] = options.seed;
    r["log"] = sr::Log::Lines();
    return summary;
}

} // namespace app
