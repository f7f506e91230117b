/*
 * Turns gamepad events into named keys of the input state. Added opens a pad and files it under
 * its joystick instance id, which later button, axis and removal events use to find it; events for
 * an id not in the map are dropped. Changes to held names go through Set, which keeps each pad's
 * own set and reports the combined state.
 */
#include "engine/window/Gamepads.hpp"

#include "engine/input/Input.hpp"
#include "engine/window/KeyNames.hpp"

#include <algorithm>

namespace sr {
namespace {
// An axis reads as pressed past half way and as released below a third, so a stick resting near
// the line does not chatter.
constexpr int kPress = 16384, kRelease = 11000;

struct AxisNames {
    const char* negative;
    const char* positive;
};
// A null name marks a direction that does not exist: triggers have no negative side, and other
// axes have neither.
AxisNames NamesOf(SDL_GameControllerAxis axis) {
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        return {"GamepadLeftStickLeft", "GamepadLeftStickRight"};
    case SDL_CONTROLLER_AXIS_LEFTY:
        return {"GamepadLeftStickUp", "GamepadLeftStickDown"};
    case SDL_CONTROLLER_AXIS_RIGHTX:
        return {"GamepadRightStickLeft", "GamepadRightStickRight"};
    case SDL_CONTROLLER_AXIS_RIGHTY:
        return {"GamepadRightStickUp", "GamepadRightStickDown"};
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        return {nullptr, "GamepadLeftTrigger"};
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        return {nullptr, "GamepadRightTrigger"};
    default:
        return {nullptr, nullptr};
    }
}
} // namespace

Gamepads::~Gamepads() {
    for (auto& [_, pad] : pads_)
        if (pad.controller) SDL_GameControllerClose(pad.controller);
}

void Gamepads::Added(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    auto [it, added] = pads_.try_emplace(id);
    if (!added) {
        // SDL counts the opens of one device, so this drops only the second one and the stored
        // controller stays usable.
        SDL_GameControllerClose(c); // SDL announces pads present at start-up twice at times
        return;
    }
    it->second.controller = c;
}

void Gamepads::Removed(SDL_JoystickID id, InputState& input) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    // Walks a copy because Set erases from held. The pad must still be in the map and open until
    // this is done.
    for (const std::string& name : std::set<std::string>(it->second.held))
        Set(it->second, name, false, input);
    SDL_GameControllerClose(it->second.controller);
    pads_.erase(it);
}

void Gamepads::Set(Pad& pad, const std::string& name, bool down, InputState& input) {
    if (down)
        pad.held.insert(name);
    else
        pad.held.erase(name);
    // Runs after this pad's set has changed. If two pads hold GamepadA, the first release still
    // reports true and the second reports false.
    bool any = std::any_of(pads_.begin(), pads_.end(),
                           [&](const auto& p) { return p.second.held.count(name) != 0; });
    input.SetKey(name, any, InputKind::Gamepad);
}

void Gamepads::Button(SDL_JoystickID id, SDL_GameControllerButton button, bool down, InputState& input) {
    auto it = pads_.find(id);
    const char* name = GamepadButtonName(button);
    if (it == pads_.end() || !*name) return;
    Set(it->second, name, down, input);
}

void Gamepads::Axis(SDL_JoystickID id, SDL_GameControllerAxis axis, int value, InputState& input) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    Pad& pad = it->second;
    // Between the thresholds the state stays as it was: 17000 presses, 12000 keeps holding, 10999
    // releases.
    auto update = [&](const char* name, int amount) {
        if (!name) return;
        bool held = pad.held.count(name) != 0;
        if (!held && amount >= kPress) Set(pad, name, true, input);
        if (held && amount < kRelease) Set(pad, name, false, input);
    };
    AxisNames names = NamesOf(axis);
    // Both directions see every value, so a stick jumping from -32768 to 20000 releases the
    // negative name and presses the positive one in a single event.
    update(names.negative, -value);
    update(names.positive, value);
}

void Gamepads::ReleaseAll(InputState& input) {
    for (auto& [_, pad] : pads_)
        for (const std::string& name : std::set<std::string>(pad.held))
            Set(pad, name, false, input);
}

bool Gamepads::Rumble(float strength, int milliseconds) {
    // Both motors get the same level; a strength of 0.5 becomes 32767.
    auto level = Uint16(std::clamp(strength, 0.0f, 1.0f) * 65535.0f);
    bool any = false;
    for (auto& [_, pad] : pads_)
        if (SDL_GameControllerRumble(pad.controller, level, level, Uint32(std::max(milliseconds, 0))) == 0)
            any = true;
    return any;
}

} // namespace sr
