#pragma once
/// Building the game's screens (the HUD, the menu, the lessons, the prompts): objects under a
/// canvas placed on the 1920 x 1080 reference layout (content/ui/Layout.hpp), coloured from the
/// palette (content/ui/Palette.hpp), and their buttons wired to the game's operations.
///
///     using namespace content::ui;
///     sr::Object& panel = Shade(canvasRoot, "settings", palette::kShade, false);
///     OnClick(Button(panel, "resume", Centred({0, -300}, kSize), palette::kAccent, "RESUME",
///                    {.fontSize = 44, .color = palette::kDark}),
///             hud, &game::Hud::PausePlay, 1);
///
/// Every control is an object named as scripts and the bot press it; a button's label is a child
/// "Label" filling the button.

#include "content/ui/Palette.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Listener.hpp"
#include "engine/ui/ScreenRect.hpp"

#include <functional>
#include <optional>
#include <string>

namespace sr::ui {
class Slider;
}

namespace content::ui {

/// How a text looks.
struct TextStyle {
    int fontSize = 40;
    Color color = palette::kLight;
    sr::ui::TextAlignment alignment = sr::ui::TextAlignment::MiddleCenter;
};

/// An object under `parent` on `rect`; without one it fills its parent.
sr::Object& Place(sr::Object& parent, std::string name, const std::optional<sr::ui::ScreenRectDef>& rect);
/// An object that only holds others, so they show and hide together; it fills its parent.
sr::Object& Group(sr::Object& parent, std::string name, bool active = true);
/// Fills `parent` with `color` and takes every pointer the controls on it do not: the ground of a
/// full-screen panel, or the shade behind a card.
sr::Object& Shade(sr::Object& parent, std::string name, Color color, bool active = true);
/// `rect` filled by `color` (or `sprite` tinted by it); `raycast` false lets pointers through to
/// what lies under it.
sr::Object& Box(sr::Object& parent, std::string name, const sr::ui::ScreenRectDef& rect, Color color,
                std::string sprite = {}, bool raycast = true);
/// A text on `rect`, or filling its parent without one. Texts let pointers through.
sr::ui::Text& Text(sr::Object& parent, std::string name, const std::optional<sr::ui::ScreenRectDef>& rect,
                   std::string text, const TextStyle& style);
/// A control's label: the child "Label" filling `parent`.
sr::ui::Text& Label(sr::Object& parent, std::string text, const TextStyle& style);
/// A box with a button and, unless `label` is empty, its label; wire it with OnClick.
sr::Object& Button(sr::Object& parent, std::string name, const sr::ui::ScreenRectDef& rect, Color color,
                   std::string label, const TextStyle& labelStyle, std::string sprite = "rounded");
/// A round button with an arrow in `arrowColor` pointing `direction` ("left", "right"), as the
/// carousels step with; wire it with OnClick.
sr::Object& ArrowButton(sr::Object& parent, std::string name, const sr::ui::ScreenRectDef& rect, Color color,
                        Color arrowColor, const std::string& direction);
/// A display bar (a slider nobody drags) from 0 to `max`. It is no raycast target, so it never
/// catches a finger meant for a button.
sr::ui::Slider& Bar(sr::Object& parent, std::string name, const sr::ui::ScreenRectDef& rect, Color color,
                    float max);

/// Clicking `control` (a button) calls `listener`.
sr::Object& OnClick(sr::Object& control, std::function<void()> listener);
/// Clicking `control` calls `op` on `target` with `values`, for as long as `target` is there.
template <class T, class... Args, class... Values>
sr::Object& OnClick(sr::Object& control, T& target, void (T::*op)(Args...), Values... values) {
    return OnClick(control, sr::ui::Bind(target, op, values...));
}
/// Clicking `control` shows or hides `target`, as long as it is there.
sr::Object& ToggleOnClick(sr::Object& control, sr::Object& target, bool active);
/// Clicking `control` closes `screen` (destroys it), as long as it is there.
sr::Object& CloseOnClick(sr::Object& control, sr::Object& screen);

} // namespace content::ui
