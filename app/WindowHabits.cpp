#include "app/WindowHabits.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/UiSystem.hpp"
#include "engine/window/EventPump.hpp"
#include "engine/window/Window.hpp"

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

void WindowHabits::Follow(const sr::PumpResult& events, sr::World& world) {
    auto* ui = world.GetSystem<sr::ui::UiSystem>();
    double now = world.GetTime().unscaledTime;
    if (events.focusLost && ui && PauseForFocusLoss(*ui)) sr::Log::Write("window left: the game pauses");
    if (events.toggleFullscreen) {
        std::string error;
        if (window_.SetFullscreen(!window_.Fullscreen(), error))
            changed_ = true;
        else
            sr::Log::Write(error);
    }
    if (events.resized) changed_ = true;
    if (events.mouseMoved) mouseMovedAt_ = now;

    bool show = !ui || !InPlay(*ui) || now - mouseMovedAt_ < kCursorAfterMove;
    if (show != cursorShown_) {
        window_.ShowCursor(show);
        cursorShown_ = show;
    }
}

void WindowHabits::Remember() {
    if (!changed_ || settingsFile_.empty()) return;
    // Read again, so what else the file holds (and a change made meanwhile) stays.
    Settings settings = ReadSettings(settingsFile_, true);
    settings.window.fullscreen = window_.Fullscreen();
    settings.window.width = window_.WindowedWidth();
    settings.window.height = window_.WindowedHeight();
    if (sr::Result<> written = WriteSettings(settings, settingsFile_); !written)
        sr::Log::Write("settings: " + written.GetError().message);
}

} // namespace app
