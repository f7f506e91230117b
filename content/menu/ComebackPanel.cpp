#include "content/menu/ComebackPanel.hpp"

#include "content/menu/ScreenKit.hpp"
#include "content/ui/Layout.hpp"
#include "menu/ComebackTimer.hpp"

#include <string>

namespace content::menu {
namespace {

using content::ui::At;
using content::ui::Corner;
using sr::ui::Color;
using sr::ui::Vec2;

constexpr Vec2 kPanelSize{560, 170};
constexpr Vec2 kPanelFromCorner{100, 50};
constexpr Color kPanelColor{0.1f, 0.12f, 0.3f, 0.9f};
constexpr Color kTitleColor{1, 0.9f, 0.6f, 1};
constexpr Color kCoinColor{1, 0.8f, 0.2f, 1};
constexpr Color kLight{1, 1, 1, 1};

} // namespace

void BuildComebackPanel(sr::Object& mainPanel) {
    // The timer runs with the main panel; it hides only its panel.
    sr::Object& timerObject = kit::Group(mainPanel, "ComebackTimer");
    sr::Object& panel = content::ui::Box(timerObject, "comeback", At(Corner::TopRight, kPanelFromCorner, kPanelSize),
                                         kPanelColor, "rounded", false);
    auto title = At(Corner::TopLeft, {30, 16}, {360, 60});
    kit::Label(panel, "Title", &title, "COME BACK GIFT", 40, kTitleColor, sr::ui::TextAlignment::MiddleLeft);
    kit::Icon(panel, "Coin", At(Corner::TopRight, {120, 14}, {60, 60}), kCoinColor, "coin");
    auto amount = At(Corner::TopRight, {30, 16}, {90, 60});
    kit::Label(panel, "Amount", &amount, std::to_string(game::ComebackTimer::kReward), 44, kLight);
    auto in = At(Corner::BottomLeft, {30, 18}, {120, 70});
    kit::Label(panel, "In", &in, "IN", 40, kTitleColor, sr::ui::TextAlignment::MiddleLeft);
    auto time = At(Corner::BottomLeft, {110, 14}, {420, 76});
    auto& timer = timerObject.AddComponent<game::ComebackTimer>();
    timer.remainingTimeT = &kit::Label(panel, "remainingTime", &time, "23:59:59", 64, kLight, sr::ui::TextAlignment::MiddleLeft);
    timer.comeBackTimerPanel = &panel;
}

} // namespace content::menu
