#pragma once
/// What each concrete component class is to the UI's walks (a layout rectangle, a graphic, a
/// control), found with dynamic_cast once per class and kept. A cast on every component of every
/// object of every walk was most of what a walk of the canvases cost.

#include <array>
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
    struct Kind {
        // Where the base lies from the Component, for the class; empty when it is not one.
        std::optional<std::ptrdiff_t> screenRect, graphic;
        /// A Selectable or a PointerHandler: something that takes the pointer.
        bool takesPointer = false;

        /// The component (of this kind) as a ScreenRect or a Graphic, or null: what dynamic_cast gives.
        const ScreenRect* AsScreenRect(const Component& c) const { return As<ScreenRect>(c, screenRect); }
        const Graphic* AsGraphic(const Component& c) const { return As<Graphic>(c, graphic); }
    };
    /// The kind of the component's class. The reference lasts until the next call.
    const Kind& Of(const Component& c);

private:
    template <class T> static const T* As(const Component& c, std::optional<std::ptrdiff_t> offset) {
        return offset ? reinterpret_cast<const T*>(reinterpret_cast<const char*>(&c) + *offset) : nullptr;
    }

    std::vector<std::pair<const std::type_info*, Kind>> kinds_;
    // The place in `kinds_` of the classes met last, by a hash of their type_info's address.
    struct Recent {
        const std::type_info* type = nullptr;
        size_t index = 0;
    };
    std::array<Recent, 64> recent_{};
};

} // namespace sr::ui
