#include "engine/ui/ComponentKinds.hpp"

#include "engine/ui/Controls.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ScreenRect.hpp"

namespace sr::ui {
namespace {

template <class T>
std::optional<std::ptrdiff_t> OffsetOf(const Component& c) {
    const auto* t = dynamic_cast<const T*>(&c);
    if (!t) return std::nullopt;
    return reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(&c);
}

} // namespace

const ComponentKinds::Kind& ComponentKinds::Of(const Component& c) {
    // Compared by address: one class may have two type_info objects (across shared libraries),
    // which only costs a second entry.
    const std::type_info* type = &typeid(c);
    for (const auto& [t, kind] : kinds_)
        if (t == type) return kind;
    Kind kind{.screenRect = OffsetOf<ScreenRect>(c),
              .graphic = OffsetOf<Graphic>(c),
              .takesPointer = dynamic_cast<const Selectable*>(&c) || dynamic_cast<const PointerHandler*>(&c)};
    return kinds_.emplace_back(type, kind).second;
}

} // namespace sr::ui
