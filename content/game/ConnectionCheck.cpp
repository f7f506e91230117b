#include "content/game/ConnectionCheck.hpp"

#include "content/ui/Layout.hpp"
#include "content/ui/Palette.hpp"
#include "content/ui/ScreenBuilder.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ScreenRect.hpp"
#include "game/NeedInternet.hpp"

namespace content {
namespace {
// Over the game's panels, under the system message box.
constexpr int kSortingOrder = 900;
// Dims the frozen game; it also catches every pointer, so nothing under it can be pressed.
constexpr sr::ui::Color kDimColor{0, 0, 0, 0.75f};
constexpr const char* kMessage = "No internet connection.\nThe game goes on once you are back online.";
constexpr int kFontSize = 56;
// The message stands on a card of its own, so the panels under the dimming never show through
// its lines.
constexpr sr::ui::Vec2 kCardSize{1400, 360};
constexpr sr::ui::Color kCardColor{0.06f, 0.07f, 0.12f, 1};
} // namespace

sr::ObjectTemplate ConnectionCheckTemplate() {
    return {
        "ConnectionCheck", [](sr::Object& root) {
            sr::World& world = root.GetWorld();
            sr::Object& panel = world.CreateObject("ConnectionErrorPanel", &root);
            panel.AddComponent<sr::ui::Canvas>(sr::ui::CanvasDef{.sortingOrder = kSortingOrder});
            panel.AddComponent<sr::ui::Image>(sr::ui::ImageDef{.color = kDimColor});
            sr::Object& card = ui::Box(panel, "Card", ui::Centred({0, 0}, kCardSize), kCardColor, "panel");
            ui::Text(card, "Message", std::nullopt, kMessage,
                     {.fontSize = kFontSize, .color = ui::palette::kLight});
            panel.SetActive(false);
            root.AddComponent<game::NeedInternet>().connectionErrorPanel = &panel;
        }};
}

} // namespace content
