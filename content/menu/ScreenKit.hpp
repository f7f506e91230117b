#pragma once
/// The menu screens' shorthand over the screen builder (content/ui/ScreenBuilder.hpp): labels
/// taking a font and a colour, pictures that let pointers through, buttons bound to an operation
/// of a component, and the round arrow buttons of the carousels.

#include "content/ui/ScreenBuilder.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Listener.hpp"
#include "engine/ui/ScreenRect.hpp"

#include <string>
#include <utility>

namespace content::menu::kit {

inline constexpr int kLabelFont = 48;

using content::ui::Group;

/// A text on `rect` (or filling the parent); it lets pointers through.
inline sr::ui::Text& Label(sr::Object& parent, std::string name, const sr::ui::ScreenRectDef* rect,
                           std::string text, int fontSize, sr::ui::Color color,
                           sr::ui::TextAlignment alignment = sr::ui::TextAlignment::MiddleCenter) {
    return content::ui::Text(parent, std::move(name), rect ? std::optional(*rect) : std::nullopt,
                             std::move(text), {.fontSize = fontSize, .color = color, .alignment = alignment});
}

/// A picture (a sprite tinted by `color`) that lets pointers through.
inline sr::Object& Icon(sr::Object& parent, std::string name, const sr::ui::ScreenRectDef& rect,
                        sr::ui::Color color, std::string sprite) {
    return content::ui::Box(parent, std::move(name), rect, color, std::move(sprite), false);
}

/// A button that only shows and hides panels (ToggleOnClick).
inline sr::Object& PlainButton(sr::Object& parent, std::string name, const sr::ui::ScreenRectDef& rect,
                               sr::ui::Color color, std::string label, sr::ui::Color labelColor) {
    return content::ui::Button(parent, std::move(name), rect, color, std::move(label),
                               {.fontSize = kLabelFont, .color = labelColor});
}

/// A button named `name` that calls `op` of `target` with `values` when clicked.
template <class T, class... Args, class... Values>
sr::Object& Button(sr::Object& parent, std::string name, const sr::ui::ScreenRectDef& rect,
                   sr::ui::Color color, std::string label, sr::ui::Color labelColor, T& target,
                   void (T::*op)(Args...), Values... values) {
    return content::ui::OnClick(
        PlainButton(parent, std::move(name), rect, color, std::move(label), labelColor), target, op,
        values...);
}

/// A round button with an arrow pointing `direction` ("left", "right") that calls `op` of `target`.
template <class T, class... Args, class... Values>
sr::Object& ArrowButton(sr::Object& parent, std::string name, const sr::ui::ScreenRectDef& rect,
                        sr::ui::Color color, sr::ui::Color arrowColor, const char* direction, T& target,
                        void (T::*op)(Args...), Values... values) {
    sr::Object& o = content::ui::Button(parent, std::move(name), rect, color, "", {}, "button-round");
    content::ui::OnClick(o, target, op, values...);
    sr::ui::ScreenRectDef inner{.size = {rect.size.x * 0.5f, rect.size.y * 0.5f}};
    Icon(o, "Arrow", inner, arrowColor, std::string("arrow-") + direction);
    return o;
}

} // namespace content::menu::kit
