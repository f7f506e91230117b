#pragma once
/// What a player expects of a desktop game's window, between the event pump and the game:
/// - the window losing the focus or being minimised during play pauses the game, through the
///   HUD's own pause button, as a press of it (or of P) would; on a panel nothing changes;
/// - F11 and Alt+Enter switch fullscreen;
/// - the window's size and fullscreen choice are remembered in the settings file when the player
///   changed them;
/// - the mouse cursor hides during play (it comes back while the mouse moves, for the player who
///   works the buttons with it) and shows on panels and menus.

#include "app/Settings.hpp"

#include <filesystem>

namespace sr {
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

class WindowHabits {
public:
    /// `settingsFile` empty: nothing is remembered.
    WindowHabits(sr::Window& window, std::filesystem::path settingsFile);

    /// After the frame's events are pumped, before the frame.
    void Follow(const sr::PumpResult& events, sr::World& world);
    /// At the end of the run: writes the settings file when the player changed the window.
    void Remember();

private:
    sr::Window& window_;
    std::filesystem::path settingsFile_;
    bool changed_ = false;
    bool cursorShown_ = true;
    double mouseMovedAt_ = -1e9;
};

} // namespace app
