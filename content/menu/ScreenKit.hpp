#pragma once
/// Parts the menu's screens are made of: groups, labels, pictures and buttons bound to an
/// operation of a component, on the 1920 x 1080 reference.

#include "content/ui/Controls.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Listener.hpp"
#include "engine/ui/ScreenRect.hpp"

#include <string>
#include <utility>

namespace content::menu::kit {

inline constexpr int kLabelFont = 48;

/// An empty object under `parent`: it fills the parent's rectangle unless given one.
inline sr::Object& Group(sr::Object& parent, std::string name, bool active = true) {
    sr::Object& o = parent.GetWorld().CreateObject(std::move(name), &parent);
    o.SetActive(active);
    return o;
}

/// A text on `rect` (or filling the parent); it lets pointers through.
inline sr::ui::Text& Label(sr::Object& parent, std::string name, const sr::ui::ScreenRectDef* rect,
                           std::string text, int fontSize, sr::ui::Color color,
                           sr::ui::TextAlignment alignment = sr::ui::TextAlignment::MiddleCenter) {
    sr::Object& o = parent.GetWorld().CreateObject(std::move(name), &parent);
    if (rect) o.AddComponent<sr::ui::ScreenRect>(*rect);
    return o.AddComponent<sr::ui::Text>(sr::ui::TextDef{
        .text = std::move(text), .color = color, .fontSize = fontSize, .alignment = alignment});
}

/// A picture (a sprite tinted by `color`) that lets pointers through.
inline sr::Object& Icon(sr::Object& parent, std::string name, const sr::ui::ScreenRectDef& rect,
                        sr::ui::Color color, std::string sprite) {
    return content::ui::Box(parent, std::move(name), rect, color, std::move(sprite), false);
}

/// A button named `name` that calls `op` of `target` with `values` when clicked.
template <class T, class... Args, class... Values>
sr::Object& Button(sr::Object& parent, std::string name, const sr::ui::ScreenRectDef& rect, sr::ui::Color color,
                   std::string label, sr::ui::Color labelColor, T& target, void (T::*op)(Args...),
                   Values... values) {
    sr::Object& o = content::ui::Box(parent, std::move(name), rect, color, "rounded");
    o.AddComponent<sr::ui::Button>().AddListener(sr::ui::Bind(target, op, values...));
    if (!label.empty()) Label(o, "Label", nullptr, std::move(label), kLabelFont, labelColor);
    return o;
}

/// A button that only shows and hides panels (ToggleOnClick).
inline sr::Object& PlainButton(sr::Object& parent, std::string name, const sr::ui::ScreenRectDef& rect,
                               sr::ui::Color color, std::string label, sr::ui::Color labelColor) {
    sr::Object& o = content::ui::Box(parent, std::move(name), rect, color, "rounded");
    o.AddComponent<sr::ui::Button>();
    Label(o, "Label", nullptr, std::move(label), kLabelFont, labelColor);
    return o;
}

/// A round button with an arrow pointing `direction` ("left", "right") that calls `op` of `target`.
template <class T, class... Args, class... Values>
sr::Object& ArrowButton(sr::Object& parent, std::string name, const sr::ui::ScreenRectDef& rect,
                        sr::ui::Color color, sr::ui::Color arrowColor, const char* direction, T& target,
                        void (T::*op)(Args...), Values... values) {
    sr::Object& o = content::ui::Box(parent, std::move(name), rect, color, "button-round");
    o.AddComponent<sr::ui::Button>().AddListener(sr::ui::Bind(target, op, values...));
    sr::ui::ScreenRectDef inner{.size = {rect.size.x * 0.5f, rect.size.y * 0.5f}};
    Icon(o, "Arrow", inner, arrowColor, std::string("arrow-") + direction);
    return o;
}

} // namespace content::menu::kit
