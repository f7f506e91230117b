#pragma once
/// What each concrete component class is to the UI's walks (a layout rectangle, a graphic, a
/// control), found with dynamic_cast once per class and kept. A cast on every component of every
/// object of every walk was most of what a walk of the canvases cost.

#include <cstddef>
#include <optional>
#include <typeinfo>
#include <utility>
#include <vector>

namespace sr {
class Component;
}

namespace sr::ui {

class Graphic;
class ScreenRect;

class ComponentKinds {
public:
    /// The component as a ScreenRect or a Graphic, or null: what dynamic_cast gives.
    const ScreenRect* AsScreenRect(const Component& c) { return As<ScreenRect>(c, Of(c).screenRect); }
    const Graphic* AsGraphic(const Component& c) { return As<Graphic>(c, Of(c).graphic); }
    /// A Selectable or a PointerHandler: something that takes the pointer.
    bool TakesPointer(const Component& c) { return Of(c).takesPointer; }

private:
    struct Kind {
        // Where the base lies from the Component, for the class; empty when it is not one.
        std::optional<std::ptrdiff_t> screenRect, graphic;
        bool takesPointer = false;
    };
    const Kind& Of(const Component& c);
    template <class T>
    static const T* As(const Component& c, std::optional<std::ptrdiff_t> offset) {
        return offset ? reinterpret_cast<const T*>(reinterpret_cast<const char*>(&c) + *offset) : nullptr;
    }

    std::vector<std::pair<const std::type_info*, Kind>> kinds_;
};

} // namespace sr::ui
