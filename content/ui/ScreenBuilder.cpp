/*
 * Builds screen controls in layers: Place makes the child object, Group, Shade, Box and Text add
 * to it, and Button, ArrowButton and Bar are put together from those. The builders hand back the
 * new object or component, so a caller can go on to wire it or put children under it. Clicks go
 * through OnClick, which needs the component that Button adds. Listeners that act on another
 * object hold a Ref to it and do nothing once it is gone.
 */
#include "content/ui/ScreenBuilder.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/Slider.hpp"

namespace content::ui {

sr::Object& Place(sr::Object& parent, std::string name, const std::optional<sr::ui::ScreenRectDef>& rect) {
    sr::Object& o = parent.GetWorld().CreateObject(std::move(name), &parent);
    // No rectangle means no ScreenRect component at all; Group and Label rely on this to cover
    // their whole parent.
    if (rect) o.AddComponent<sr::ui::ScreenRect>(*rect);
    return o;
}

sr::Object& Group(sr::Object& parent, std::string name, bool active) {
    sr::Object& o = Place(parent, std::move(name), std::nullopt);
    o.SetActive(active);
    return o;
}

sr::Object& Shade(sr::Object& parent, std::string name, sr::ui::Color color, bool active) {
    sr::Object& o = Group(parent, std::move(name), active);
    o.AddComponent<sr::ui::Image>(sr::ui::ImageDef{.color = color});
    return o;
}

sr::Object& Box(sr::Object& parent, std::string name, const sr::ui::ScreenRectDef& rect, sr::ui::Color color,
                std::string sprite, bool raycast) {
    sr::Object& o = Place(parent, std::move(name), rect);
    o.AddComponent<sr::ui::Image>(
        sr::ui::ImageDef{.color = color, .sprite = std::move(sprite), .raycastTarget = raycast});
    return o;
}

sr::ui::Text& Text(sr::Object& parent, std::string name, const std::optional<sr::ui::ScreenRectDef>& rect,
                   std::string text, const TextStyle& style) {
    return Place(parent, std::move(name), rect)
        .AddComponent<sr::ui::Text>(sr::ui::TextDef{.text = std::move(text),
                                                    .color = style.color,
                                                    .fontSize = style.fontSize,
                                                    .alignment = style.alignment});
}

sr::ui::Text& Label(sr::Object& parent, std::string text, const TextStyle& style) {
    return Text(parent, "Label", std::nullopt, std::move(text), style);
}

sr::Object& Button(sr::Object& parent, std::string name, const sr::ui::ScreenRectDef& rect,
                   sr::ui::Color color, std::string label, const TextStyle& labelStyle, std::string sprite) {
    // The box keeps its default raycast, because its image has to catch the pointer for the button
    // to be clicked.
    sr::Object& o = Box(parent, std::move(name), rect, color, std::move(sprite));
    o.AddComponent<sr::ui::Button>();
    if (!label.empty()) Label(o, std::move(label), labelStyle);
    return o;
}

sr::Object& ArrowButton(sr::Object& parent, std::string name, const sr::ui::ScreenRectDef& rect,
                        sr::ui::Color color, sr::ui::Color arrowColor, const std::string& direction) {
    // The empty label leaves out the "Label" child. The arrow is centred by the rectangle's
    // defaults at half the button's size (120 x 120 gives 60 x 60), and its raycast is off so a
    // press on it still reaches the button.
    sr::Object& o = Button(parent, std::move(name), rect, color, "", {}, "button-round");
    Box(o, "Arrow", {.size = {rect.size.x * 0.5f, rect.size.y * 0.5f}}, arrowColor, "arrow-" + direction,
        false);
    return o;
}

sr::ui::Slider& Bar(sr::Object& parent, std::string name, const sr::ui::ScreenRectDef& rect,
                    sr::ui::Color color, float max) {
    sr::Object& o = Box(parent, std::move(name), rect, color, "bar", false);
    return o.AddComponent<sr::ui::Slider>(sr::ui::SliderDef{.maxValue = max, .interactable = false});
}

sr::Object& OnClick(sr::Object& control, std::function<void()> listener) {
    // `control` must already have a Button component; a plain Box has none.
    control.GetComponent<sr::ui::Button>()->AddListener(std::move(listener));
    return control;
}

sr::Object& ToggleOnClick(sr::Object& control, sr::Object& target, bool active) {
    // The listener belongs to `control` and may outlive `target`, so it captures a handle and
    // looks it up at each click.
    return OnClick(control, [ref = sr::Ref<sr::Object>(&target), active] {
        if (sr::Object* o = ref.Get()) o->SetActive(active);
    });
}

sr::Object& CloseOnClick(sr::Object& control, sr::Object& screen) {
    return OnClick(control, [ref = sr::Ref<sr::Object>(&screen)] {
        if (sr::Object* o = ref.Get()) o->GetWorld().Destroy(*o);
    });
}

} // namespace content::ui
