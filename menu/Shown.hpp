#pragma once
/// Showing and hiding the objects that the menu's designer data hands its components; a reference
/// the scene left empty is skipped.

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace game {

inline void SetShown(const sr::Ref<sr::Object>& object, bool on) {
    if (sr::Object* o = object.Get()) o->SetActive(on);
}

/// Whether the object is there and active itself (its parents may still hide it).
inline bool IsShown(const sr::Ref<sr::Object>& object) {
    return object && object->ActiveSelf();
}

} // namespace game
