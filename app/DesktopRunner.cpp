#include "app/DesktopRunner.hpp"

#include "content/Scenes.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/device/DesktopDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/window/EventPump.hpp"
#include "engine/window/FramePacer.hpp"
#include "engine/window/Screenshot.hpp"
#include "engine/window/Window.hpp"

#include <algorithm>
#include <chrono>
#include <vector>

namespace app {
namespace {

// A phone's vibration, as a gamepad rumble.
constexpr float kRumbleStrength = 0.8f;
constexpr int kRumbleMilliseconds = 400;

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    auto mid = v.begin() + std::ptrdiff_t(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    return *mid;
}

} // namespace

RunSummary RunDesktop(const Options& options, const DesktopOptions& desktop) {
    sr::DesktopDevice device(options.dataDir);
    sr::World world(&device, options.seed);
    content::RegisterScenes(world);
    sr::RenderSystem& render = world.AddSystem(std::make_unique<sr::RenderSystem>());

    RunSummary summary;
    auto& r = summary.report;
    std::string error;
    std::unique_ptr<sr::Window> window;
    if (!world.HasScene(options.scene)) {
        sr::Log::Write("no scene " + std::to_string(options.scene));
        summary.exitCode = 2;
    } else if (window = sr::Window::Open(
                   {.width = desktop.width, .height = desktop.height, .fullscreen = desktop.fullscreen},
                   error);
               !window) {
        sr::Log::Write(error);
        summary.exitCode = 1;
    } else if (!render.AttachContext(window->DrawableWidth(), window->DrawableHeight(), error)) {
        sr::Log::Write("cannot draw: " + error);
        summary.exitCode = 1;
    }

    std::vector<double> frameMs;
    if (summary.exitCode == 0) {
        device.SetScreenSize(window->DrawableWidth(), window->DrawableHeight());
        sr::EventPump pump(*window);
        sr::FramePacer pacer;
        world.LoadScene(options.scene);

        bool wantShot = !desktop.screenshotPath.empty();
        bool shotEndsRun = wantShot && !options.frames && !options.seconds;
        long long maxFrames = options.frames.value_or(-1);
        double maxSeconds = options.seconds.value_or(-1.0);
        int vibrations = device.Vibrations();
        auto start = std::chrono::steady_clock::now();
        for (long long frame = 0;; ++frame) {
            if (maxFrames >= 0 && frame >= maxFrames) break;
            if (maxSeconds >= 0 && world.GetTime().unscaledTime + 1e-9 >= maxSeconds) break;
            if (device.QuitRequested()) break;

            double dt = pacer.WaitNextFrame(device.TargetFrameRate());
            auto workStart = std::chrono::steady_clock::now();
            sr::PumpResult events = pump.Pump(world.GetInput());
            if (events.quit) break;
            if (events.resized) {
                device.SetScreenSize(events.width, events.height);
                render.SetDrawableSize(events.width, events.height);
            }
            device.SetBackKey(sr::EventPump::BackKeyPressed(world.GetInput()));
            world.Frame(dt);
            if (device.Vibrations() != vibrations) {
                vibrations = device.Vibrations();
                pump.GetGamepads().Rumble(kRumbleStrength, kRumbleMilliseconds);
            }

            bool shotNow = wantShot && world.GetTime().unscaledTime + 1e-9 >= desktop.screenshotAt;
            if (shotNow) {
                wantShot = false;
                sr::Image picture = sr::ReadFramebuffer(render.DrawableWidth(), render.DrawableHeight());
                if (sr::WritePng(picture, desktop.screenshotPath, error)) {
                    sr::Log::Write("screenshot " + desktop.screenshotPath);
                    r["screenshot"] = desktop.screenshotPath;
                } else {
                    sr::Log::Write("screenshot failed: " + error);
                    summary.exitCode = 1;
                }
            }
            window->Swap();
            frameMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - workStart)
                    .count());
            if (shotNow && shotEndsRun) break;
        }
        r["wallTime"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        r["window"] = std::to_string(render.DrawableWidth()) + "x" + std::to_string(render.DrawableHeight());
        if (wantShot) {
            sr::Log::Write("screenshot not taken: the run ended before " +
                           std::to_string(desktop.screenshotAt) + " s");
            summary.exitCode = 1;
        }
        render.DetachContext();
    }

    r["scene"] = world.SceneNumber();
    r["frames"] = world.GetTime().frameCount;
    r["gameTime"] = world.GetTime().time;
    r["realTime"] = world.GetTime().unscaledTime;
    if (!r.contains("wallTime")) r["wallTime"] = 0.0;
    r["objects"] = world.ObjectCount();
    r["seed"] = options.seed;
    r["medianFrameMs"] = Median(frameMs);
    r["drawCalls"] = render.LastFrame().drawCalls;
    r["log"] = sr::Log::Lines();
    return summary;
}

} // namespace app
