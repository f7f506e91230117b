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

// The world starts silent; the sound device takes over when there is one. Opened once the first
// picture is up: finding a device can take a tenth of a second (a sound server that does not
// answer, then the next driver), and the first frame plays nothing a frame later would not.
void OpenSound(sr::AudioSystem& audio, nlohmann::json& r) {
    if (auto sound = sr::SdlAudioBackend::Open({})) {
        r["sound"] = sound.Value()->Driver();
        audio.SetBackend(std::move(sound.Value()));
        // Heard from now on: the music is synthesised here, not in a track's first frame.
        for (const sr::ClipRef& track : content::MusicTracks())
            track->Samples();
    } else {
        sr::Log::Write(sound.GetError().message + "; the game runs silent");
        r["sound"] = "none";
    }
}

// Takes a copy because nth_element reorders it. An even count gives the upper of the two middle
// values: 4, 1, 3, 2 gives 3. No values give 0.
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    auto mid = v.begin() + std::ptrdiff_t(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    return *mid;
}

} // namespace

/// What lives for the whole run: the session, the window, and what the frames add up.
struct DesktopRun::State {
    State(const Options& o, const DesktopOptions& d)
        : options(o), desktop(d), session(o), world(session.World()), device(session.Device()),
          render(*world.GetSystem<sr::RenderSystem>()), ui(world.GetSystem<sr::ui::UiSystem>()),
          bindings(world.GetSystem<sr::ui::ControlBindings>()), audio(world.GetSystem<sr::AudioSystem>()),
          shotMoment(d.screenshotAt, d.screenshotAfter) {}

    Options options;
    DesktopOptions desktop;
    GameSession session;
    sr::World& world;
    sr::DesktopDevice& device;
    sr::RenderSystem& render;
    sr::ui::UiSystem* ui;
    sr::ui::ControlBindings* bindings;
    sr::AudioSystem* audio;

    RunSummary summary;
    nlohmann::json r;
    std::unique_ptr<sr::Window> window;
    std::unique_ptr<sr::EventPump> pump;
    sr::FramePacer pacer;
    std::unique_ptr<WindowHabits> habits;
    // Frames as the player sees them: from one swap to the next, the pacer's wait included; and
    // the work of each (events, update, draw, swap) on its own.
    std::vector<double> frameMs, workMs, drawCalls;
    std::chrono::steady_clock::time_point start, lastSwap;
    bool wantShot = false, shotEndsRun = false;
    ShotMoment shotMoment;
    long long maxFrames = -1, frame = 0;
    double maxSeconds = -1;
    int vibrations = 0;
    bool running = false;
    /// The host's length of the previous frame, when it tells one (DesktopRun::Frame).
    std::optional<double> hostFrameMs;

    /// Opens the window and starts drawing into it.
    sr::Result<> OpenWindow();
    /// One frame; false when the run ends before it.
    bool Step();
};

sr::Result<> DesktopRun::State::OpenWindow() {
    // Nothing would be seen: say so rather than play on where nobody can watch.
    if (sr::Result<> display = sr::Window::DisplayAvailable(); !display)
        return sr::Error{display.GetError().message + "; run with --headless to play without a window"};
    auto opened = sr::Window::Open({.width = desktop.width,
                                    .height = desktop.height,
                                    .fullscreen = desktop.fullscreen,
                                    .windowClass = STRANDRUNNER_APP_ID});
    if (!opened) return opened.GetError();
    window = std::move(opened.Value());
    if (sr::Result<> drawing = render.AttachContext(window->DrawableWidth(), window->DrawableHeight());
        !drawing)
        return sr::Error{"cannot draw: " + drawing.GetError().message};
    return {};
}

DesktopRun::DesktopRun(const Options& options, const DesktopOptions& desktop)
    : s_(std::make_unique<State>(options, desktop)) {
    State& s = *s_;
    if (!s.session.Start().empty()) {
        s.summary.exitCode = s.session.ExitCode();
        return;
    }
    if (sr::Result<> opened = s.OpenWindow(); !opened) {
        // Without a window the run cannot start: the same exit as any other such run.
        sr::Log::Write(opened.GetError().message);
        s.summary.exitCode = 2;
        return;
    }

    s.device.SetScreenSize(s.window->DrawableWidth(), s.window->DrawableHeight());
    if (s.ui) s.ui->SetScreenSize(float(s.window->DrawableWidth()), float(s.window->DrawableHeight()));
    s.pump = std::make_unique<sr::EventPump>(*s.window);
    s.render.Scale().SetChosen(options.renderScale);
    s.render.Scale().SetAutomatic(!options.fixedRenderScale);
    s.lastSwap = std::chrono::steady_clock::now();
    s.habits = std::make_unique<WindowHabits>(*s.window, desktop.settingsFile);

    s.wantShot = !desktop.screenshotPath.empty();
    s.shotEndsRun = s.wantShot && !options.frames && !options.seconds;
    s.maxFrames = options.frames.value_or(-1);
    s.maxSeconds = options.seconds.value_or(-1.0);
    s.vibrations = s.device.Vibrations();
    s.start = std::chrono::steady_clock::now();
    s.running = true;
}

DesktopRun::~DesktopRun() = default;

sr::World& DesktopRun::World() {
    return s_->world;
}

double HostFrameCost(double intervalMs, double targetMs) {
    if (intervalMs > targetMs && intervalMs <= targetMs * kOnTimeSlack) return targetMs;
    return intervalMs;
}

bool DesktopRun::Frame(std::optional<double> hostFrameMs) {
    if (!s_->running) return false;
    s_->hostFrameMs = hostFrameMs;
    s_->running = s_->Step();
    return s_->running;
}

bool DesktopRun::State::Step() {
    if (maxFrames >= 0 && frame >= maxFrames) return false;
    if (maxSeconds >= 0 && world.GetTime().unscaledTime + 1e-9 >= maxSeconds) return false;
    // A stage's end waits for a picture whose moment is already on its way.
    if (session.Done() && (!wantShot || !shotMoment.Counting() || device.QuitRequested())) return false;

    double dt = options.fps == 0 || desktop.hostPaced
                    ? pacer.NextFrameNow()
                    : pacer.WaitNextFrame(options.fps.value_or(device.TargetFrameRate()));
    auto workStart = std::chrono::steady_clock::now();
    sr::PumpResult events = pump->Pump(world.GetInput());
    if (events.quit) return false;
    if (events.resized) {
        device.SetScreenSize(events.width, events.height);
        render.SetDrawableSize(events.width, events.height);
        if (ui) ui->SetScreenSize(float(events.width), float(events.height));
    }
    habits->Follow(events, world);
    habits->FollowOptions(world, render);
    session.BeforeFrame();
    // An open screen's way back takes the back key before the device does.
    if ((sr::EventPump::BackKeyPressed(world.GetInput()) ||
         (bindings && bindings->BackKeyPressed(world.GetInput()))) &&
        !(bindings && bindings->TakeBackKey(world)))
        device.SetBackKey(true);
    session.Frame(dt);
    session.AfterFrame();
    if (device.Vibrations() != vibrations) {
        vibrations = device.Vibrations();
        pump->GetGamepads().Rumble(kRumbleStrength, kRumbleMilliseconds);
    }

    bool shotNow = wantShot && shotMoment.Due(world);
    if (shotNow) {
        wantShot = false;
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
    if (frame > 0) {
        const int wanted = options.fps.value_or(0) > 0 ? *options.fps : device.TargetFrameRate();
        const double targetMs = 1000.0 / std::max(1, wanted);
        if (hostFrameMs) {
            // A browser draws after the frame returns: only its own frame interval tells
            // what the picture cost.
            frameMs.push_back(*hostFrameMs);
            render.Scale().NoteFrame(HostFrameCost(*hostFrameMs, targetMs), targetMs);
        } else {
            frameMs.push_back(std::chrono::duration<double, std::milli>(swapped - lastSwap).count());
            // The scale follows the work, which tells how much room is left in a paced frame;
            // without a limit, too slow still means slower than the game's own rate.
            render.Scale().NoteFrame(workMs.back(), targetMs);
        }
    }
    // How soon the player sees the window's first picture after launching the game.
    if (frame == 0) {
        if (const double launched = SecondsSinceLaunch(); launched >= 0) r["firstFrameSeconds"] = launched;
        if (audio) {
            OpenSound(*audio, r);
            // The opening is no frame's time, as when it came before the first: the next frame
            // starts the pacer's clock afresh.
            pacer = sr::FramePacer{};
        }
    }
    lastSwap = swapped;
    drawCalls.push_back(render.LastFrame().drawCalls);
    ++frame;
    return !(shotNow && shotEndsRun);
}

RunSummary DesktopRun::Finish() {
    State& s = *s_;
    s.running = false;
    if (s.window) {
        s.habits->Remember();
        s.r["wallTime"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - s.start).count();
        s.r["window"] =
            std::to_string(s.render.DrawableWidth()) + "x" + std::to_string(s.render.DrawableHeight());
        if (s.wantShot) {
            sr::Log::Write("screenshot not taken: the run ended before " + s.shotMoment.Describe());
            s.summary.exitCode = 1;
        }
        s.render.DetachContext();
        // The device closes before the window takes SDL down with it.
        if (s.audio) s.audio->SetBackend(std::make_unique<sr::SilentBackend>());
    }

    RunSummary& summary = s.summary;
    summary.exitCode = s.session.Finish(summary.exitCode);
    summary.report = s.session.Report();
    // A run that could not start has nothing of its own to add.
    if (s.r.is_object()) summary.report.update(s.r);
    if (!summary.report.contains("wallTime")) summary.report["wallTime"] = 0.0;
    summary.report["medianFrameMs"] = Median(s.frameMs);
    summary.report["medianWorkMs"] = Median(s.workMs);
    summary.report["slowFrames"] =
        std::count_if(s.frameMs.begin(), s.frameMs.end(), [](double ms) { return ms > 33.0; });
    summary.report["drawCalls"] = Median(s.drawCalls);
    summary.report["renderScale"] = s.render.Scale().Current();
    return summary;
}

RunSummary RunDesktop(const Options& options, const DesktopOptions& desktop) {
    DesktopRun run(options, desktop);
    while (run.Frame()) {
    }
    return run.Finish();
}

} // namespace app
