#pragma once
/// Connected gamepads: their buttons and axes as named keys of the input state, and rumble.
///
/// Every pad feeds the same names; a name reads as held while any pad holds it, so a second
/// pad letting go does not release the first pad's button.

#include <SDL.h>

#include <map>
#include <set>
#include <string>

namespace sr {

class InputState;

class Gamepads {
public:
    Gamepads() = default;
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    /// Opens the pad SDL announced at `deviceIndex`.
    void Added(int deviceIndex);
    /// Closes the pad and releases what it held.
    void Removed(SDL_JoystickID id, InputState& input);
    void Button(SDL_JoystickID id, SDL_GameControllerButton button, bool down, InputState& input);
    /// Axis value from -32768 to 32767 (SDL counts stick y downwards, triggers from 0).
    void Axis(SDL_JoystickID id, SDL_GameControllerAxis axis, int value, InputState& input);
    /// Releases everything every pad holds (the window lost focus).
    void ReleaseAll(InputState& input);

    /// Rumbles every connected pad at `strength` (0 to 1) for `milliseconds`; false when no pad
    /// can rumble.
    bool Rumble(float strength, int milliseconds);
    size_t Count() const { return pads_.size(); }

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        std::set<std::string> held;
    };
    void Set(Pad& pad, const std::string& name, bool down, InputState& input);

    std::map<SDL_JoystickID, Pad> pads_;
};

} // namespace sr
