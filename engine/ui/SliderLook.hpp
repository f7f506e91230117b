#pragma once
/// How a slider is drawn besides its object's own image (the background): a fill from the left
/// edge to the value and, while the slider is interactable, a round handle at the value. A slider
/// without this component on its object is drawn with the defaults below.

#include "engine/core/Component.hpp"
#include "engine/ui/UiTypes.hpp"

#include <string>

namespace sr::ui {

struct SliderLookDef {
    Color fill{1.0f, 0.85f, 0.25f, 1};
    Color handle{1, 1, 1, 1};
    /// Sprite of the fill; empty takes the background image's, so a bar with round ends fills
    /// with round ends.
    std::string fillSprite{};
};

class SliderLook : public Component {
public:
    explicit SliderLook(SliderLookDef def = {})
        : fill(def.fill), handle(def.handle), fillSprite(std::move(def.fillSprite)) {}

    Color fill;
    Color handle;
    std::string fillSprite;
};

} // namespace sr::ui
