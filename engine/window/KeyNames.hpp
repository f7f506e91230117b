#pragma once
/// Names of keys and gamepad controls as the game's bindings spell them.
///
/// Keyboard: "A".."Z" and "0".."9" by the letter printed on the key (the keyboard layout
/// counts), "Escape", "Space", "Enter", "Tab", "Backspace", "Left", "Right", "Up", "Down",
/// "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt", "F1".."F12",
/// and "Back" for the system back key of devices that have one.
/// Gamepad buttons: "GamepadA", "GamepadB", "GamepadX", "GamepadY", "GamepadStart",
/// "GamepadBack", "GamepadGuide", "GamepadLeftShoulder", "GamepadRightShoulder",
/// "GamepadLeftStick", "GamepadRightStick" (the sticks pressed in), "GamepadDpadLeft",
/// "GamepadDpadRight", "GamepadDpadUp", "GamepadDpadDown".
/// Gamepad axes pushed past half way read as held buttons: "GamepadLeftStickLeft" (and Right,
/// Up, Down), the same for "GamepadRightStick...", "GamepadLeftTrigger", "GamepadRightTrigger".

#include <SDL.h>

#include <string>

namespace sr {

/// The key's name, or "" for keys the game does not name.
std::string KeyName(SDL_Keycode key);
/// The button's name, or "" for buttons the game does not name.
const char* GamepadButtonName(SDL_GameControllerButton button);

} // namespace sr
