#include "content/input/Bindings.hpp"

#include <string_view>

namespace content::input {
namespace {

using sr::ui::BindingAction;
using sr::ui::ControlBinding;

// Whatever panel is up, its main button: the start of a stage, the next stage, continuing after a
// fall, the next lesson, back from the pause; in the menu the chosen level, the chosen city, the
// buy bar of the shop, and play on the main panel.
const std::vector<std::string> kConfirm = {"start",    "next",    "continue", "lesson-next", "resume",
                                           "level-go", "city-go", "skin-buy", "menu-play"};
// The ways back of the menu's screens, the one lying over the others first.
const std::vector<std::string> kMenuBack = {"options-back", "level-back", "city-back", "shop-back"};
// What the back key works before it is the device's: the menu's ways back, and in play the pause
// button and the pause panel's resume (so Escape opens and closes the pause panel).
const std::vector<std::string> kBackControls = {"options-back", "level-back", "city-back",
                                                "shop-back",    "resume",     "pause"};

} // namespace

namespace {
// The keyboard key of an action: the player's choice, else its own.
std::string KeyOf(const std::map<std::string, std::string>& keys, std::string_view action) {
    for (const KeyAction& a : kKeyActions)
        if (a.action == action) {
            auto chosen = keys.find(a.action);
            return chosen != keys.end() && !chosen->second.empty() ? chosen->second : std::string(a.key);
        }
    return std::string();
}
} // namespace

std::string KeysSummary(const std::map<std::string, std::string>& keys) {
    auto key = [&](std::string_view action) { return KeyOf(keys, action); };
    return "Hold " + key("power") + " to charge, let go to swing - " + key("jump") + " jump - " +
           key("trick") + " trick - " + key("kick") + " kick - " + key("fly-up") + "/" + key("fly-down") +
           " fly - " + key("pause") + " pause - Enter start - Esc back";
}

sr::ui::BindingTable GameBindings(const std::map<std::string, std::string>& keys) {
    std::vector<ControlBinding> b;
    auto hold = [&](std::initializer_list<std::string> names, const char* control) {
        for (const std::string& k : names)
            b.push_back({k, BindingAction::Hold, {control}});
    };
    auto click = [&](std::initializer_list<std::string> names, const std::vector<std::string>& controls) {
        for (const std::string& k : names)
            b.push_back({k, BindingAction::Click, controls});
    };
    auto key = [&](std::string_view action) { return KeyOf(keys, action); };
    // Play: hold to charge and let go to swing, the moves, flight up and down while held.
    hold({key("power"), "GamepadA", "GamepadRightTrigger"}, "power");
    click({key("jump"), "GamepadX"}, {"jump"});
    click({key("trick"), "GamepadY"}, {"trick"});
    click({key("kick"), "GamepadB"}, {"kick"});
    hold({key("fly-up"), "Up", "GamepadDpadUp", "GamepadLeftStickUp"}, "fly-up");
    hold({key("fly-down"), "Down", "GamepadDpadDown", "GamepadLeftStickDown"}, "fly-down");
    // Panels. A key that plays a move in a run works a panel's button when the move is not shown.
    click({"Enter", "GamepadA"}, kConfirm);
    click({key("pause")}, {"pause", "resume"});
    click({"GamepadStart"}, {"pause", "resume", "start", "menu-play"});
    click({"R"}, {"restart", "restart-level", "again"});
    click({"GamepadX"}, {"restart-level", "again"});
    click({"G"}, {"give-up"});
    click({"M"}, {"music", "menu-music"});
    click({"N"}, {"sound", "menu-sound"});
    click({"H"}, {"show-hero", "menu-heroes"});
    click({"U", "GamepadY"}, {"upgrades", "menu-customize"});
    // The main menu: S saves (no flight button is shown there), V opens the level selection, the
    // arrows step through the cities and the levels, and in the shop they turn the hero while held;
    // the digits preview the skins, Up and Down step through the family's outfits.
    click({"S"}, {"menu-save"});
    click({"V"}, {"menu-levels"});
    click({"Left", "GamepadDpadLeft", "GamepadLeftStickLeft"}, {"level-left", "city-left"});
    click({"Right", "GamepadDpadRight", "GamepadLeftStickRight"}, {"level-right", "city-right"});
    hold({"Left", "Right", "T", "GamepadDpadLeft", "GamepadDpadRight"}, "shop-turn");
    for (char digit = '1'; digit <= '6'; ++digit)
        click({std::string(1, digit).c_str()}, {"skin-" + std::to_string(digit - '1')});
    click({"Up", "GamepadDpadUp"}, {"outfit-right"});
    click({"Down", "GamepadDpadDown"}, {"outfit-left"});
    click({"Backspace", "GamepadB"}, kMenuBack);
    click({"A"}, {"menu-arcade"});
    click({"B"}, {"leaderboard"});
    click({"Q"}, {"exit", "pause-exit", "next-exit"});
    // The advert's own keys: Enter would also reach the panels under it.
    click({"C", "GamepadB"}, {"advert-close"});
    click({"X", "GamepadX"}, {"advert-skip"});
    // The main panel's rewarded video, and the options screen (its way back is the back key's).
    click({"F"}, {"menu-video"});
    click({"O"}, {"menu-options", "pause-options"});
    // Every other control: Tab or the shoulder buttons step a highlight through what is on screen,
    // Enter or A presses it.
    return {.bindings = std::move(b),
            .backKeys = {"Escape", "Back", "GamepadBack"},
            .backControls = kBackControls,
            .focusNextKeys = {"Tab", "GamepadRightShoulder"},
            .focusPrevKeys = {"GamepadLeftShoulder"},
            .focusPressKeys = {"Enter", "GamepadA"}};
}

} // namespace content::input
