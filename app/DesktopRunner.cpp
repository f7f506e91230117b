/*
 * Plays the game in a real window and reports how the run went. RunDesktop starts the session,
 * opens the window and attaches drawing to it, then loops: wait for the next frame's time, take in
 * events, step the session, take the screenshot if it is due, swap, and note the timings. The
 * session gives the world and the device; the window, the event pump and the pacer belong to the
 * run. Whether the loop ends or never starts, the path goes on through session.Finish to one
 * summary, so a failed start still yields a report.
 */
#include "app/DesktopRunner.hpp"

#include "app/GameSession.hpp"
#include "app/LaunchClock.hpp"
#include "app/ShotMoment.hpp"
#include "app/WindowHabits.hpp"
#include "content/game/GameSounds.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/audio/SdlAudioBackend.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/ControlBindings.hpp"
#include "engine/ui/UiSystem.hpp"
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

// Takes a copy because nth_element reorders it. An even count gives the upper of the two middle
// values: 4, 1, 3, 2 gives 3. No values give 0.
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    auto mid = v.begin() + std::ptrdiff_t(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    return *mid;
}

} // namespace

RunSummary RunDesktop(const Options& options, const DesktopOptions& desktop) {
    GameSession session(options);
    sr::World& world = session.World();
    sr::DesktopDevice& device = session.Device();
    // The render system must exist, as it is dereferenced at once; the other systems may be
    // missing and are checked before use.
    sr::RenderSystem& render = *world.GetSystem<sr::RenderSystem>();
    sr::ui::UiSystem* ui = world.GetSystem<sr::ui::UiSystem>();
    sr::ui::ControlBindings* bindings = world.GetSystem<sr::ui::ControlBindings>();
    sr::AudioSystem* audio = world.GetSystem<sr::AudioSystem>();

    RunSummary summary;
    // Gathers what the loop learns; it is laid over the session's report at the end, so its keys
    // win over equal ones there.
    nlohmann::json r;
    std::string error;
    std::unique_ptr<sr::Window> window;
    // Each step is tried only when the one before it worked; the exit code then tells whether the
    // loop may run.
    if (!session.Start().empty()) {
        summary.exitCode = session.ExitCode();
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

    // Frames as the player sees them: from one swap to the next, the pacer's wait included; and
    // the work of each (events, update, draw, swap) on its own.
    std::vector<double> frameMs, workMs, drawCalls;
    if (summary.exitCode == 0) {
        device.SetScreenSize(window->DrawableWidth(), window->DrawableHeight());
        if (ui) ui->SetScreenSize(float(window->DrawableWidth()), float(window->DrawableHeight()));
        // The world starts silent; the sound device takes over when there is one.
        if (audio) {
            if (auto sound = sr::SdlAudioBackend::Open({}, error)) {
                r["sound"] = sound->Driver();
                audio->SetBackend(std::move(sound));
                // Heard from now on: the music is synthesised here, not in a track's first frame.
                for (const sr::ClipRef& track : content::MusicTracks())
                    track->Samples();
            } else {
                sr::Log::Write(error + "; the game runs silent");
                r["sound"] = "none";
            }
        }
        sr::EventPump pump(*window);
        sr::FramePacer pacer;
        render.Scale().SetChosen(options.renderScale);
        render.Scale().SetAutomatic(!options.fixedRenderScale);
        auto lastSwap = std::chrono::steady_clock::now();
        WindowHabits habits(*window, desktop.settingsFile);

        bool wantShot = !desktop.screenshotPath.empty();
        ShotMoment shotMoment(desktop.screenshotAt, desktop.screenshotAfter);
        // With neither --frames nor --seconds the picture is the run's goal, and the loop ends
        // once it is taken.
        bool shotEndsRun = wantShot && !options.frames && !options.seconds;
        // -1 stands for no limit; a limit of 0 ends the loop before its first frame.
        long long maxFrames = options.frames.value_or(-1);
        double maxSeconds = options.seconds.value_or(-1.0);
        int vibrations = device.Vibrations();
        auto start = std::chrono::steady_clock::now();
        for (long long frame = 0;; ++frame) {
            if (maxFrames >= 0 && frame >= maxFrames) break;
            // Frame times add up with rounding, so sixty steps of 1/60 s may fall a hair short of
            // 1; the small slack prevents an extra frame.
            if (maxSeconds >= 0 && world.GetTime().unscaledTime + 1e-9 >= maxSeconds) break;
            // A stage's end waits for a picture whose moment is already on its way.
            if (session.Done() && (!wantShot || !shotMoment.Counting() || device.QuitRequested())) break;

            // An fps left out does not equal 0, so it goes to the paced branch with the device's
            // own rate, which is asked anew each frame.
            double dt = options.fps == 0 ? pacer.NextFrameNow()
                                         : pacer.WaitNextFrame(options.fps.value_or(device.TargetFrameRate()));
            // Started after the pacer's wait, so workMs holds work alone.
            auto workStart = std::chrono::steady_clock::now();
            sr::PumpResult events = pump.Pump(world.GetInput());
            if (events.quit) break;
            if (events.resized) {
                device.SetScreenSize(events.width, events.height);
                render.SetDrawableSize(events.width, events.height);
                if (ui) ui->SetScreenSize(float(events.width), float(events.height));
            }
            habits.Follow(events, world);
            session.BeforeFrame();
            // An open screen's way back takes the back key before the device does.
            if ((sr::EventPump::BackKeyPressed(world.GetInput()) ||
                 (bindings && bindings->BackKeyPressed(world.GetInput()))) &&
                !(bindings && bindings->TakeBackKey(world)))
                device.SetBackKey(true);
            session.Frame(dt);
            session.AfterFrame();
            // Compares counters, so several vibrations within one frame make one rumble.
            if (device.Vibrations() != vibrations) {
                vibrations = device.Vibrations();
                pump.GetGamepads().Rumble(kRumbleStrength, kRumbleMilliseconds);
            }

            bool shotNow = wantShot && shotMoment.Due(world);
            if (shotNow) {
                wantShot = false;
                // Read before the swap, since the back buffer's contents are undefined after it.
                sr::Image picture = sr::ReadFramebuffer(render.DrawableWidth(), render.DrawableHeight());
                if (sr::Result<> written = sr::WritePng(picture, desktop.screenshotPath)) {
                    sr::Log::Write("screenshot " + desktop.screenshotPath);
                    r["screenshot"] = desktop.screenshotPath;
                } else {
                    sr::Log::Write("screenshot failed: " + written.GetError().message);
                    summary.exitCode = 1;
                }
            }
            window->Swap();
            const auto swapped = std::chrono::steady_clock::now();
            workMs.push_back(std::chrono::duration<double, std::milli>(swapped - workStart).count());
            // The first frame has no swap before it, only the setup time in lastSwap, so it is
            // left out and frameMs ends up one shorter than workMs.
            if (frame > 0) {
                frameMs.push_back(std::chrono::duration<double, std::milli>(swapped - lastSwap).count());
                // The scale follows the work, which tells how much room is left in a paced frame;
                // without a limit, too slow still means slower than the game's own rate.
                const int wanted = options.fps.value_or(0) > 0 ? *options.fps : device.TargetFrameRate();
                // At 60 a second the budget is about 16.7 ms; the max keeps a rate of 0 from
                // making it infinite.
                render.Scale().NoteFrame(workMs.back(), 1000.0 / std::max(1, wanted));
            }
            // How soon the player sees the window's first picture after launching the game.
            if (frame == 0)
                if (const double launched = SecondsSinceLaunch(); launched >= 0) r["firstFrameSeconds"] = launched;
            lastSwap = swapped;
            drawCalls.push_back(render.LastFrame().drawCalls);
            // Leaves after the swap and the timings, so the pictured frame counts like the others.
            if (shotNow && shotEndsRun) break;
        }
        habits.Remember();
        r["wallTime"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        r["window"] = std::to_string(render.DrawableWidth()) + "x" + std::to_string(render.DrawableHeight());
        // Still wanting the picture here means its moment never came, which makes the run a
        // failure.
        if (wantShot) {
            sr::Log::Write("screenshot not taken: the run ended before " + shotMoment.Describe());
            summary.exitCode = 1;
        }
        render.DetachContext();
        // The device closes before the window takes SDL down with it.
        if (audio) audio->SetBackend(std::make_unique<sr::SilentBackend>());
    }

    summary.exitCode = session.Finish(summary.exitCode);
    summary.report = session.Report();
    summary.report.update(r);
    // A run that never reached the loop still gets the key.
    if (!summary.report.contains("wallTime")) summary.report["wallTime"] = 0.0;
    summary.report["medianFrameMs"] = Median(frameMs);
    summary.report["medianWorkMs"] = Median(workMs);
    // A frame that takes two refreshes at 60 Hz lasts about 33.3 ms and so counts as slow.
    summary.report["slowFrames"] = std::count_if(frameMs.begin(), frameMs.end(), [](double ms) { return ms > 33.0; });
    summary.report["drawCalls"] = Median(drawCalls);
    summary.report["renderScale"] = render.Scale().Current();
    return summary;
}

} // namespace app
