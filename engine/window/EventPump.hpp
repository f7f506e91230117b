#pragma once
/// Turns SDL's events into the world's input between frames: pointer reports for the mouse's
/// left button and for every finger (multi-touch), named keys, gamepad buttons; and tells the
/// loop about size changes and quitting.
///
/// Positions are drawable pixels with the origin at the top left, whatever the screen's DPI.
/// The mouse reports Move only while its button is held. When the window loses focus everything
/// held is let go (keys up, pointers up where they were), so nothing sticks down while the
/// player is in another window.
///
/// F11 and Alt+Enter are the window's own: they ask for fullscreen to be switched and never reach
/// the game as keys (so Alt+Enter does not also press a panel's button).

#include "engine/window/Gamepads.hpp"

#include <SDL.h>

#include <map>
#include <set>
#include <string>

namespace sr {

class InputState;
class Window;

struct PumpResult {
    /// The window was closed (or the system asked the program to end).
    bool quit = false;
    /// The drawable changed size; the new size follows.
    bool resized = false;
    int width = 0, height = 0;
    /// The window lost the keyboard focus or was minimised (the player went elsewhere).
    bool focusLost = false;
    /// F11 or Alt+Enter: switch between fullscreen and the window.
    bool toggleFullscreen = false;
    /// The mouse moved over the window (with or without its button held).
    bool mouseMoved = false;
};

class EventPump {
public:
    explicit EventPump(const Window& window) : window_(window) {}

    /// Handles every waiting event.
    PumpResult Pump(InputState& input);
    /// Handles one event (tests feed made-up ones here).
    void Handle(const SDL_Event& event, InputState& input, PumpResult& result);

    Gamepads& GetGamepads() { return gamepads_; }

    /// True when the back key (Escape, or a device's system back key) went down this frame.
    static bool BackKeyPressed(const InputState& input);

private:
    void Key(const std::string& name, bool down, InputState& input);
    void ReleaseAll(InputState& input);
    float ScaleX() const;
    float ScaleY() const;

    const Window& window_;
    Gamepads gamepads_;
    std::set<std::string> keysDown_;
    bool mouseDown_ = false;
    float mouseX_ = 0, mouseY_ = 0;
    /// Fingers down: pointer id -> last position.
    std::map<int64_t, std::pair<float, float>> fingers_;
};

} // namespace sr
