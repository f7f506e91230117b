#include "menu/FamilyOutfit.hpp"

#include "engine/core/Object.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/GameManager.hpp"
#include "menu/Shown.hpp"

namespace game {

void FamilyOutfit::OnStart() {
    Dress();
}

void FamilyOutfit::OnEnable() {
    Dress();
}

void FamilyOutfit::Dress() {
    CustomChar* materials = customChar.Get();
    // Heroes made without a game (in tests of their own) keep the gear they were built with.
    if (!materials || !GameManager::manager) return;
    const CustomChar::Family family = CustomChar::FamilyOf(GameManager::manager->selectedChar);
    for (size_t i = 0; i < gear.size(); ++i)
        SetShown(gear[i].root, i == static_cast<size_t>(family));
    const Gear& worn = gear[static_cast<size_t>(family)];
    if (worn.body && worn.joints) materials->FindRightMat(*worn.body, *worn.joints);
}

} // namespace game
