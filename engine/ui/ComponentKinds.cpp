/*
 * Looks a component's class up by its type_info's address, first in a small hashed table, then
 * along the kept list; only a class found in neither costs the casts.
 */
#include "engine/ui/ComponentKinds.hpp"

#include "engine/ui/Controls.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ScreenRect.hpp"

#include <cstdint>

namespace sr::ui {
namespace {

template <class T> std::optional<std::ptrdiff_t> OffsetOf(const Component& c) {
    const auto* t = dynamic_cast<const T*>(&c);
    if (!t) return std::nullopt;
    // The distance is the same in every object of one concrete class, so As can add it to another
    // object's address without a cast.
    return reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(&c);
}

} // namespace

const ComponentKinds::Kind& ComponentKinds::Of(const Component& c) {
    // Compared by address: one class may have two type_info objects (across shared libraries),
    // which only costs a second entry.
    const std::type_info* type = &typeid(c);
    // Classes sharing a slot just overwrite each other; the loop below still finds them.
    Recent& recent = recent_[(reinterpret_cast<std::uintptr_t>(type) >> 4) % recent_.size()];
    if (recent.type == type) return kinds_[recent.index].second;
    for (size_t i = 0; i < kinds_.size(); ++i)
        if (kinds_[i].first == type) {
            recent = {type, i};
            return kinds_[i].second;
        }
    Kind kind{.screenRect = OffsetOf<ScreenRect>(c),
              .graphic = OffsetOf<Graphic>(c),
              .takesPointer = dynamic_cast<const Selectable*>(&c) || dynamic_cast<const PointerHandler*>(&c)};
    recent = {type, kinds_.size()};
    return kinds_.emplace_back(type, kind).second;
}

} // namespace sr::ui
