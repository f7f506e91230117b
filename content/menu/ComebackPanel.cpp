/*
 * Builds the panel of the comeback gift and wires it to the component that counts down. The
 * component sits on an empty group under the main panel, and the visible box hangs below that
 * group. The component gets references to the time text and to the box, so both must be built
 * before the wiring at the end.
 */
#include "content/menu/ComebackPanel.hpp"

#include "content/ui/Layout.hpp"
#include "content/ui/Palette.hpp"
#include "content/ui/ScreenBuilder.hpp"
#include "game/Coins.hpp"
#include "menu/ComebackTimer.hpp"

#include <string>

namespace content::menu {
namespace {

using namespace content::ui;
using sr::ui::TextAlignment;

constexpr Vec2 kPanelSize{560, 170};
constexpr Vec2 kPanelFromCorner{100, 50};
constexpr Color kPanelColor{0.1f, 0.12f, 0.3f, 0.9f};
constexpr Color kTitleColor{1, 0.9f, 0.6f, 1};

} // namespace

void BuildComebackPanel(sr::Object& mainPanel) {
    // The timer runs with the main panel; it hides only its panel.
    sr::Object& timerObject = Group(mainPanel, "ComebackTimer");
    sr::Object& panel = Box(timerObject, "comeback", At(Corner::TopRight, kPanelFromCorner, kPanelSize),
                            kPanelColor, "rounded", false);
    const TextStyle heading{.fontSize = 40, .color = kTitleColor, .alignment = TextAlignment::MiddleLeft};
    Text(panel, "Title", At(Corner::TopLeft, {30, 16}, {360, 60}), "COME BACK GIFT", heading);
    Box(panel, "Coin", At(Corner::TopRight, {120, 14}, {60, 60}), palette::kGold, "coin", false);
    // The number comes from the game's own constant, so the label follows a change to the reward.
    // The coin's offset of 120 is this text's 30 from the edge plus its width of 90.
    Text(panel, "Amount", At(Corner::TopRight, {30, 16}, {90, 60}), std::to_string(game::kComebackCoins),
         {.fontSize = 44});
    Text(panel, "In", At(Corner::BottomLeft, {30, 18}, {120, 70}), "IN", heading);
    auto& timer = timerObject.AddComponent<game::ComebackTimer>();
    // At 110 from the left and 420 wide, the time ends 30 short of the panel's width of 560.
    timer.remainingTimeT = &Text(panel, "remainingTime", At(Corner::BottomLeft, {110, 14}, {420, 76}),
                                 "23:59:59", {.fontSize = 64, .alignment = TextAlignment::MiddleLeft});
    timer.comeBackTimerPanel = &panel;
}

} // namespace content::menu
