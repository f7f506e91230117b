/*
 * Two lookups without state, from SDL's codes to the names under which input is stored. An empty
 * string means the control has no name, and both EventPump::Key and Gamepads::Button drop such
 * events. The spellings have to agree with the names asked for elsewhere, such as "Escape" and
 * "Back" in EventPump::BackKeyPressed.
 */
#include "engine/window/KeyNames.hpp"

namespace sr {

std::string KeyName(SDL_Keycode key) {
    // The three ranges rely on SDL's codes being consecutive: SDLK_c lies two past SDLK_a and
    // gives "C", SDLK_F5 lies four past SDLK_F1 and gives "F5".
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, char('A' + (key - SDLK_a)));
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, char('0' + (key - SDLK_0)));
    if (key >= SDLK_F1 && key <= SDLK_F12) return "F" + std::to_string(1 + (key - SDLK_F1));
    switch (key) {
    case SDLK_ESCAPE:
        return "Escape";
    case SDLK_SPACE:
        return "Space";
    // Both Enter keys share one name, so bindings cannot tell them apart.
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return "Enter";
    case SDLK_TAB:
        return "Tab";
    case SDLK_BACKSPACE:
        return "Backspace";
    case SDLK_LEFT:
        return "Left";
    case SDLK_RIGHT:
        return "Right";
    case SDLK_UP:
        return "Up";
    case SDLK_DOWN:
        return "Down";
    case SDLK_LSHIFT:
        return "LeftShift";
    case SDLK_RSHIFT:
        return "RightShift";
    case SDLK_LCTRL:
        return "LeftControl";
    case SDLK_RCTRL:
        return "RightControl";
    case SDLK_LALT:
        return "LeftAlt";
    case SDLK_RALT:
        return "RightAlt";
    case SDLK_AC_BACK:
        return "Back";
    default:
        return "";
    }
}

// Returns string literals, so the pointer stays valid and is never null; Gamepads::Button relies
// on that when it reads the first character.
const char* GamepadButtonName(SDL_GameControllerButton button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return "GamepadA";
    case SDL_CONTROLLER_BUTTON_B:
        return "GamepadB";
    case SDL_CONTROLLER_BUTTON_X:
        return "GamepadX";
    case SDL_CONTROLLER_BUTTON_Y:
        return "GamepadY";
    case SDL_CONTROLLER_BUTTON_START:
        return "GamepadStart";
    case SDL_CONTROLLER_BUTTON_BACK:
        return "GamepadBack";
    case SDL_CONTROLLER_BUTTON_GUIDE:
        return "GamepadGuide";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return "GamepadLeftShoulder";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return "GamepadRightShoulder";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return "GamepadLeftStick";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return "GamepadRightStick";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return "GamepadDpadLeft";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return "GamepadDpadRight";
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return "GamepadDpadUp";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return "GamepadDpadDown";
    default:
        return "";
    }
}

} // namespace sr
