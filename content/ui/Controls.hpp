#pragma once
/// Building blocks of the game's screens, shared by the HUD and the main menu: a drawn box on a
/// rectangle of the reference layout, and a button that shows or hides a panel.

#include "engine/core/World.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ScreenRect.hpp"

#include <string>

namespace content::ui {

/// An object under `parent` with `rect` filled by `color` (or `sprite` tinted by it); `raycast`
/// false lets pointers through to what lies under it.
inline sr::Object& Box(sr::Object& parent, std::string name, const sr::ui::ScreenRectDef& rect,
                       sr::ui::Color color, std::string sprite = {}, bool raycast = true) {
    sr::Object& o = parent.GetWorld().CreateObject(std::move(name), &parent);
    o.AddComponent<sr::ui::ScreenRect>(rect);
    o.AddComponent<sr::ui::Image>(
        sr::ui::ImageDef{.color = color, .sprite = std::move(sprite), .raycastTarget = raycast});
    return o;
}

/// Clicking `control` (a button) shows or hides `target`, as long as it is there.
inline void ToggleOnClick(sr::Object& control, sr::Object& target, bool active) {
    control.GetComponent<sr::ui::Button>()->AddListener([ref = sr::Ref<sr::Object>(&target), active] {
        if (sr::Object* o = ref.Get()) o->SetActive(active);
    });
}

} // namespace content::ui
