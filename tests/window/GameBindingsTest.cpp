// The game's binding table against what the window layer reports: every key it names is one the
// event pump can produce (a misspelt name would bind nothing), and every control of play has a key
// on the keyboard and one on a gamepad.

#include "content/input/Bindings.hpp"
#include "engine/window/KeyNames.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

std::set<std::string> NamesThePumpReports() {
    std::set<std::string> names;
    // Keycodes are the character a key types, or its scancode with a flag for keys that type none.
    for (int c = 0; c < 128; ++c)
        names.insert(sr::KeyName(SDL_Keycode(c)));
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode)
        names.insert(sr::KeyName(SDL_SCANCODE_TO_KEYCODE(scancode)));
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
        names.insert(sr::GamepadButtonName(SDL_GameControllerButton(b)));
    // Sticks and triggers pushed past half way (KeyNames.hpp).
    for (const char* stick : {"GamepadLeftStick", "GamepadRightStick"})
        for (const char* way : {"Left", "Right", "Up", "Down"})
            names.insert(std::string(stick) + way);
    names.insert("GamepadLeftTrigger");
    names.insert("GamepadRightTrigger");
    names.erase("");
    return names;
}

TEST(GameBindings, EveryKeyIsOneThePumpReportsAndEveryPlayControlHasAKeyAndAPadButton) {
    const sr::ui::BindingTable table = content::input::GameBindings();
    const std::set<std::string> reported = NamesThePumpReports();
    for (const auto& b : table.bindings)
        EXPECT_TRUE(reported.count(b.key)) << "no key is reported as '" << b.key << "'";
    for (const auto& k : table.backKeys)
        EXPECT_TRUE(reported.count(k)) << "no key is reported as '" << k << "'";

    for (const char* control : {"power", "jump", "trick", "kick", "fly-up", "fly-down", "pause", "resume",
                                "start", "next", "continue"}) {
        bool keyboard = false, pad = false;
        for (const auto& b : table.bindings)
            for (const auto& c : b.controls)
                if (c == control) (b.key.rfind("Gamepad", 0) == 0 ? pad : keyboard) = true;
        EXPECT_TRUE(keyboard) << control << " has no key";
        EXPECT_TRUE(pad) << control << " has no gamepad button";
    }
}

} // namespace
