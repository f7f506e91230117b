#include "app/WindowHabits.hpp"

#include "content/input/Bindings.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/ControlBindings.hpp"
#include "engine/ui/UiSystem.hpp"
#include "engine/window/EventPump.hpp"
#include "engine/window/Window.hpp"
#include "game/PlayerOptions.hpp"
#include "game/Scenes.hpp"

namespace app {
namespace {
// The HUD's pause button (the level designer's name for it).
constexpr const char* kPauseControl = "pause";
// How long the cursor stays after the mouse last moved during play, in seconds of real time.
constexpr double kCursorAfterMove = 2.0;
} // namespace

bool InPlay(const sr::ui::UiSystem& ui) {
    sr::Object* pause = ui.FindControl(kPauseControl);
    if (!pause) return false;
    auto rect = ui.PixelRect(*pause);
    return rect && ui.Raycast(rect->Center()).control == pause;
}

bool PauseForFocusLoss(sr::ui::UiSystem& ui) {
    return InPlay(ui) && ui.Click(kPauseControl);
}

WindowHabits::WindowHabits(sr::Window& window, std::filesystem::path settingsFile)
    : window_(window), settingsFile_(std::move(settingsFile)) {}

bool FrozenInAStage(const sr::World& world) {
    const int scene = world.SceneNumber();
    return (scene == game::kLevelScene || scene == game::kArcadeScene) && world.GetTime().timeScale == 0;
}

void WindowHabits::Follow(const sr::PumpResult& events, sr::World& world) {
    auto* ui = world.GetSystem<sr::ui::UiSystem>();
    double now = world.GetTime().unscaledTime;
    if (world.SceneNumber() != scene_) {
        scene_ = world.SceneNumber();
        pauseOwed_ = false;
    }
    if (events.focusLost && ui) {
        if (PauseForFocusLoss(*ui))
            sr::Log::Write("window left: the game pauses");
        else if (FrozenInAStage(world))
            pauseOwed_ = true; // a lesson or the bomber shot holds the game: pause once it is over
    }
    if (pauseOwed_ && ui && InPlay(*ui)) {
        pauseOwed_ = false;
        if (ui->Click(kPauseControl))
            sr::Log::Write("window left during a freeze: the game pauses as it ends");
    }
    if (events.toggleFullscreen) {
        if (sr::Result<> switched = window_.SetFullscreen(!window_.Fullscreen())) {
            changed_ = true;
            // The options screen shows the switch as it is now.
            game::PlayerOptions o = game::Options();
            o.fullscreen = window_.Fullscreen();
            game::ChangeOptions(o);
            optionsSeen_ = game::OptionsRevision();
        } else {
            sr::Log::Write(switched.GetError().message);
        }
    }
    if (events.resized) changed_ = true;
    if (events.mouseMoved) mouseMovedAt_ = now;

    bool show = !ui || !InPlay(*ui) || now - mouseMovedAt_ < kCursorAfterMove;
    if (show != cursorShown_) {
        window_.ShowCursor(show);
        cursorShown_ = show;
    }
}

void WindowHabits::FollowOptions(sr::World& world, sr::RenderSystem& render) {
    if (optionsSeen_ == game::OptionsRevision()) return;
    const bool first = !optionsSeenOnce_;
    optionsSeenOnce_ = true;
    optionsSeen_ = game::OptionsRevision();
    const game::PlayerOptions& o = game::Options();
    if (o.fullscreen != window_.Fullscreen()) {
        if (sr::Result<> switched = window_.SetFullscreen(o.fullscreen); !switched)
            sr::Log::Write(switched.GetError().message);
    }
    render.Scale().SetChosen(o.renderScale);
    if (auto* bindings = world.GetSystem<sr::ui::ControlBindings>())
        bindings->SetTable(world, content::input::GameBindings(o.keys));
    // A choice on the options screen is kept at once, not only at the end of the run.
    if (first) return;
    changed_ = true;
    Remember();
}

void WindowHabits::Remember() {
    if (!changed_ || settingsFile_.empty()) return;
    // Read again, so what else the file holds (and a change made meanwhile) stays.
    Settings settings = ReadSettings(settingsFile_, true);
    settings.options = game::Options();
    settings.window.fullscreen = window_.Fullscreen();
    settings.window.width = window_.WindowedWidth();
    settings.window.height = window_.WindowedHeight();
    if (sr::Result<> written = WriteSettings(settings, settingsFile_); !written)
        sr::Log::Write("settings: " + written.GetError().message);
}

} // namespace app
