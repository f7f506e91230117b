/*
 * Drains SDL's event queue and turns each event into key changes and pointer reports on the
 * InputState, or into flags of the PumpResult. Handle does the routing and records which keys,
 * mouse button and fingers are down, so that ReleaseAll can later let go of exactly those.
 * Controller events pass on to Gamepads, which keeps its own record of what is held. Pointer id 0
 * is the mouse; a finger gets SDL's id plus one.
 */
#include "engine/window/EventPump.hpp"

#include "engine/input/Input.hpp"
#include "engine/window/KeyNames.hpp"
#include "engine/window/Window.hpp"

namespace sr {

PumpResult EventPump::Pump(InputState& input) {
    PumpResult result;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        Handle(e, input, result);
    return result;
}

bool EventPump::BackKeyPressed(const InputState& input) {
    return input.KeyPressed("Escape") || input.KeyPressed("Back");
}

// Drawable pixels per screen point: a window 1280 points wide with a 2560 pixel drawable gives 2.
// A width of 0 gives 1 rather than a division by zero.
float EventPump::ScaleX() const {
    int points = window_.PointWidth();
    return points > 0 ? float(window_.DrawableWidth()) / float(points) : 1.0f;
}

float EventPump::ScaleY() const {
    int points = window_.PointHeight();
    return points > 0 ? float(window_.DrawableHeight()) / float(points) : 1.0f;
}

// keysDown_ mirrors what was sent to the input state, which is how ReleaseAll knows the keys to
// let go. Keys without a name are dropped here.
void EventPump::Key(const std::string& name, bool down, InputState& input) {
    if (name.empty()) return;
    if (down)
        keysDown_.insert(name);
    else
        keysDown_.erase(name);
    input.SetKey(name, down);
}

void EventPump::ReleaseAll(InputState& input) {
    // Calls SetKey directly because Key would erase from the set this loop is walking.
    for (const std::string& k : keysDown_)
        input.SetKey(k, false);
    keysDown_.clear();
    gamepads_.ReleaseAll(input);
    // A focus event carries no position, so the last stored one is used. Once the records are
    // cleared, a real release that arrives later finds no press and is not reported a second time.
    if (mouseDown_) input.PushPointer({0, PointerReport::Phase::Up, mouseX_, mouseY_});
    mouseDown_ = false;
    for (const auto& [id, pos] : fingers_)
        input.PushPointer({id, PointerReport::Phase::Up, pos.first, pos.second});
    fingers_.clear();
}

void EventPump::Handle(const SDL_Event& e, InputState& input, PumpResult& result) {
    switch (e.type) {
    case SDL_QUIT:
        result.quit = true;
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            result.resized = true;
            // The size is read from the window because the event counts in screen points, not
            // pixels. After several size changes in one Pump the last one read stands.
            result.width = window_.DrawableWidth();
            result.height = window_.DrawableHeight();
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                   e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            ReleaseAll(input);
            result.focusLost = true;
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        SDL_Keycode sym = e.key.keysym.sym;
        bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
        // Press and release are both swallowed here, and repeats are ignored, so holding F11 asks
        // for one switch only.
        if (sym == SDLK_F11 || (alt && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER))) {
            if (e.type == SDL_KEYDOWN && !e.key.repeat) result.toggleFullscreen = true;
            break;
        }
        if (!e.key.repeat) Key(KeyName(sym), e.type == SDL_KEYDOWN, input);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Mouse events that SDL makes up from touches are skipped, as the finger events already
        // report them.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        // A release without a press (the press went to another window) reports nothing.
        if (down == mouseDown_) break;
        mouseDown_ = down;
        mouseX_ = float(e.button.x) * ScaleX();
        mouseY_ = float(e.button.y) * ScaleY();
        input.PushPointer(
            {0, down ? PointerReport::Phase::Down : PointerReport::Phase::Up, mouseX_, mouseY_});
        break;
    }
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        result.mouseMoved = true;
        if (!mouseDown_) break;
        mouseX_ = float(e.motion.x) * ScaleX();
        mouseY_ = float(e.motion.y) * ScaleY();
        input.PushPointer({0, PointerReport::Phase::Move, mouseX_, mouseY_});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // SDL may number a finger 0, which is the mouse's pointer id; adding one keeps the two
        // apart.
        int64_t id = int64_t(e.tfinger.fingerId) + 1;
        // SDL gives finger positions as fractions of the window, so they are multiplied by the
        // whole drawable size and not by ScaleX: 0.5 across 2560 pixels is 1280.
        float x = e.tfinger.x * float(window_.DrawableWidth());
        float y = e.tfinger.y * float(window_.DrawableHeight());
        // A motion or release of a finger not in the map is ignored, as happens when ReleaseAll
        // has already lifted it.
        auto known = fingers_.find(id);
        if (e.type == SDL_FINGERDOWN) {
            fingers_[id] = {x, y};
            input.PushPointer({id, PointerReport::Phase::Down, x, y});
        } else if (known != fingers_.end()) {
            bool up = e.type == SDL_FINGERUP;
            input.PushPointer({id, up ? PointerReport::Phase::Up : PointerReport::Phase::Move, x, y});
            if (up)
                fingers_.erase(known);
            else
                known->second = {x, y};
        }
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
        // For this event `which` is a device index; in the other controller events it is the
        // joystick instance id.
        gamepads_.Added(e.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        gamepads_.Removed(e.cdevice.which, input);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        gamepads_.Button(e.cbutton.which, SDL_GameControllerButton(e.cbutton.button),
                         e.type == SDL_CONTROLLERBUTTONDOWN, input);
        break;
    case SDL_CONTROLLERAXISMOTION:
        gamepads_.Axis(e.caxis.which, SDL_GameControllerAxis(e.caxis.axis), e.caxis.value, input);
        break;
    default:
        break;
    }
}

} // namespace sr
