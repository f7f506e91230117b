#pragma once
/// What a player expects of a desktop game's window, between the event pump and the game:
/// - the window losing the focus or being minimised during play pauses the game, through the
///   HUD's own pause button, as a press of it (or of P) would; lost while a lesson or the bomber
///   shot holds the game, the pause comes as soon as that is over; on a panel nothing changes;
/// - F11 and Alt+Enter switch fullscreen;
/// - the window's size and fullscreen choice are remembered in the settings file when the player
///   changed them;
/// - the options screen's choices are followed (fullscreen, render scale, the keys) and kept in the
///   settings file at once;
/// - the mouse cursor hides during play (it comes back while the mouse moves, for the player who
///   works the buttons with it) and shows on panels and menus.

#include "app/Settings.hpp"

#include <cstdint>
#include <filesystem>

namespace sr {
class RenderSystem;
class Window;
class World;
struct PumpResult;
namespace ui {
class UiSystem;
}
} // namespace sr

namespace app {

/// True while a stage is being played: the HUD's pause button is shown and not covered by a panel.
bool InPlay(const sr::ui::UiSystem& ui);
/// Presses the pause button when InPlay; true when it did.
bool PauseForFocusLoss(sr::ui::UiSystem& ui);
/// True while a freeze holds a stage (a lesson, the bomber shot, the connection panel): the level
/// or arcade scene with time stopped. A panel of the stage lets time run or holds the pause.
bool FrozenInAStage(const sr::World& world);

class WindowHabits {
public:
    /// `settingsFile` empty: nothing is remembered.
    WindowHabits(sr::Window& window, std::filesystem::path settingsFile);

    /// After the frame's events are pumped, before the frame.
    void Follow(const sr::PumpResult& events, sr::World& world);
    /// Before each frame: applies the options when they changed (all of them at the first call).
    void FollowOptions(sr::World& world, sr::RenderSystem& render);
    /// Writes the settings file when the player changed the window or the options (at the end of
    /// the run, and at each change of the options).
    void Remember();

private:
    sr::Window& window_;
    std::filesystem::path settingsFile_;
    bool changed_ = false;
    bool cursorShown_ = true;
    int scene_ = -1;
    /// The window was left during a freeze: the pause is pressed once play could be paused.
    bool pauseOwed_ = false;
    uint64_t optionsSeen_ = 0;
    bool optionsSeenOnce_ = false;
    double mouseMovedAt_ = -1e9;
};

} // namespace app
