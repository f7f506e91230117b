#pragma once
/// Things a canvas shows: images and texts. The model keeps what a renderer needs to draw them;
/// it draws nothing itself.
///
/// A graphic is shown while its component is enabled and its object is active in the hierarchy
/// (hide a single image with SetShown(false), a whole panel with its object's SetActive(false)).
/// Shown graphics that are raycast targets catch pointers over their object's rectangle; the
/// pointer then goes to the nearest control on that object or its ancestors, or stops there.

#include "engine/core/Component.hpp"
#include "engine/ui/UiTypes.hpp"

#include <string>

namespace sr::ui {

class Graphic : public Component {
public:
    Color color{};
    /// Catches pointers (and so hides what lies under it from them).
    bool raycastTarget = true;

    bool Shown() const { return IsActiveAndEnabled(); }
    /// Same as SetEnabled: the object stays active, only this graphic hides.
    void SetShown(bool on) { SetEnabled(on); }

protected:
    Graphic(Color c, bool raycast) : color(c), raycastTarget(raycast) {}
};

/// How see-through an object and everything under it are drawn, multiplied down the tree (0 draws
/// nothing of them). Only the drawing changes: the graphics still catch pointers, and key bindings
/// still reach the controls, so controls can stand out of sight while keys work them.
class Opacity : public Component {
public:
    explicit Opacity(float a = 1) : alpha(a) {}
    float alpha;
};

struct ImageDef {
    Color color{};
    /// Name of the sprite drawn, tinted by `color`; empty for a plain rectangle of that colour.
    std::string sprite{};
    bool raycastTarget = true;
};

class Image : public Graphic {
public:
    explicit Image(ImageDef def = {})
        : Graphic(def.color, def.raycastTarget), sprite(std::move(def.sprite)) {}
    std::string sprite;
};

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct TextDef {
    std::string text{};
    Color color{0, 0, 0, 1};
    /// Height of a line in reference units.
    int fontSize = 36;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    /// Labels let pointers through to the control's image by default.
    bool raycastTarget = false;
};

class Text : public Graphic {
public:
    explicit Text(TextDef def = {})
        : Graphic(def.color, def.raycastTarget), text(std::move(def.text)), fontSize(def.fontSize),
          alignment(def.alignment) {}
    std::string text;
    int fontSize;
    TextAlignment alignment;
};

} // namespace sr::ui
