#include "content/input/Bindings.hpp"

namespace content::input {
namespace {

using sr::ui::BindingAction;
using sr::ui::ControlBinding;

// Whatever panel is up, its main button: the start of a stage, the next stage, continuing after a
// fall, the next lesson, back from the pause, play in the menu.
const std::vector<std::string> kConfirm = {"start", "next", "continue", "lesson-next", "resume", "menu-play"};

} // namespace

sr::ui::BindingTable GameBindings() {
    std::vector<ControlBinding> b;
    auto hold = [&](std::initializer_list<const char*> keys, const char* control) {
        for (const char* k : keys)
            b.push_back({k, BindingAction::Hold, {control}});
    };
    auto click = [&](std::initializer_list<const char*> keys, std::vector<std::string> controls) {
        for (const char* k : keys)
            b.push_back({k, BindingAction::Click, controls});
    };
    // Play: hold to charge and let go to swing, the moves, flight up and down while held.
    hold({"Space", "GamepadA", "GamepadRightTrigger"}, "power");
    click({"J", "GamepadX"}, {"jump"});
    click({"L", "GamepadY"}, {"trick"});
    click({"K", "GamepadB"}, {"kick"});
    hold({"W", "Up", "GamepadDpadUp", "GamepadLeftStickUp"}, "fly-up");
    hold({"S", "Down", "GamepadDpadDown", "GamepadLeftStickDown"}, "fly-down");
    // Panels. A key that plays a move in a run works a panel's button when the move is not shown.
    click({"Enter", "GamepadA"}, kConfirm);
    click({"P"}, {"pause", "resume"});
    click({"GamepadStart"}, {"pause", "resume", "start", "menu-play"});
    click({"R"}, {"restart", "restart-level"});
    click({"GamepadX"}, {"restart-level"});
    click({"M"}, {"music", "menu-music"});
    click({"N"}, {"sound", "menu-sound"});
    click({"H"}, {"show-hero", "menu-heroes"});
    click({"U", "GamepadY"}, {"upgrades", "menu-customize"});
    // The main menu: S saves (no flight button is shown there), back out of the shop.
    click({"S"}, {"menu-save"});
    click({"Backspace", "GamepadB"}, {"upgrades-back"});
    click({"B"}, {"leaderboard"});
    click({"Q"}, {"exit"});
    // The advert's own keys: Enter would also reach the panels under it.
    click({"C"}, {"advert-close"});
    click({"X"}, {"advert-skip"});
    return {.bindings = std::move(b), .backKeys = {"Escape", "Back", "GamepadBack"}};
}

} // namespace content::input
