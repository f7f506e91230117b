/*
 * Builds the system message prompt as an object tree: a canvas on the root, a strip near the
 * bottom under it, and the text line under the strip. The SystemMessager on the root gets a
 * pointer to that text, which starts with no message set here.
 */
#include "content/game/SystemMessageBox.hpp"

#include "content/ui/Palette.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ScreenRect.hpp"
#include "game/SystemMessager.hpp"

namespace content {
namespace {
// Above every panel of the game, so the prompt is never hidden.
constexpr int kSortingOrder = 1000;
constexpr sr::ui::Vec2 kStripSize{900, 120};
// From the bottom edge of the 1920 x 1080 layout up to the strip's centre.
constexpr float kStripAboveBottom = 160;
// The strip is centred 160 up and 120 tall, so it covers 100 to 220 above the bottom edge.
constexpr sr::ui::Color kStripColor = ui::WithAlpha(ui::palette::kDark, 0.8f);
constexpr int kFontSize = 48;
} // namespace

sr::ObjectTemplate SystemMessageTemplate() {
    return {"SystemMessage", [](sr::Object& root) {
                sr::World& world = root.GetWorld();
                root.AddComponent<sr::ui::Canvas>(sr::ui::CanvasDef{.sortingOrder = kSortingOrder});
                sr::Object& strip = world.CreateObject("Strip", &root);
                strip.AddComponent<sr::ui::ScreenRect>(sr::ui::ScreenRectDef{
                    .anchorMin = {0.5f, 1.0f},
                    .anchorMax = {0.5f, 1.0f},
                    .anchoredPosition = {0, -kStripAboveBottom},
                    .size = kStripSize,
                });
                // The strip is no pointer target, so showing a message does not block the buttons
                // behind it.
                strip.AddComponent<sr::ui::Image>(
                    sr::ui::ImageDef{.color = kStripColor, .raycastTarget = false});
                sr::Object& line = world.CreateObject("Line", &strip);
                auto& text = line.AddComponent<sr::ui::Text>(
                    sr::ui::TextDef{.color = ui::palette::kLight, .fontSize = kFontSize});
                // The text must exist before this pointer is set, so the messager is added last.
                root.AddComponent<game::SystemMessager>().messageBoxT = &text;
            }};
}

} // namespace content
