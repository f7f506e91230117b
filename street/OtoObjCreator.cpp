/*
 * Picks one template at random and instantiates it under this object, or does nothing when the
 * list is empty.
 */
#include "street/OtoObjCreator.hpp"

#include "engine/core/World.hpp"

namespace game {

void OtoObjCreator::OnStart() {
    if (objTemplates.empty()) return;
    const int index = GetWorld().GetRandom().Range(0, static_cast<int>(objTemplates.size()));
    GetWorld().Instantiate(objTemplates[static_cast<size_t>(index)], GetObject());
}

} // namespace game
