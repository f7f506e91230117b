#include "content/game/ConnectionCheck.hpp"

#include "content/ui/Palette.hpp"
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
} // namespace

sr::ObjectTemplate ConnectionCheckTemplate() {
    return {"ConnectionCheck", [](sr::Object& root) {
                sr::World& world = root.GetWorld();
                sr::Object& panel = world.CreateObject("ConnectionErrorPanel", &root);
                panel.AddComponent<sr::ui::Canvas>(sr::ui::CanvasDef{.sortingOrder = kSortingOrder});
                panel.AddComponent<sr::ui::Image>(sr::ui::ImageDef{.color = kDimColor});
                sr::Object& line = world.CreateObject("Message", &panel);
                line.AddComponent<sr::ui::Text>(
                    sr::ui::TextDef{.text = kMessage, .color = ui::palette::kLight, .fontSize = kFontSize});
                panel.SetActive(false);
                root.AddComponent<game::NeedInternet>().connectionErrorPanel = &panel;
            }};
}

} // namespace content
