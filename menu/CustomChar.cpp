/*
 * Turns the manager's stored family and outfit numbers into a body and a joint material, and lets
 * buttons change those numbers. FamilyOf and SelectedOutfit are the shared lookup behind both
 * dressing and stepping. The buttons only store and save, so a model keeps its old look until
 * FindRightMat is called for it again.
 */
#include "menu/CustomChar.hpp"

#include "engine/render/MeshRenderer.hpp"
#include "game/GameManager.hpp"

#include <algorithm>

namespace game {
namespace {

const sr::Material& At(const std::vector<sr::Material>& materials, int32_t outfit) {
    // Static, so the returned reference stays valid after the call.
    static const sr::Material kPlain;
    if (materials.empty()) return kPlain;
    if (outfit < 0 || static_cast<size_t>(outfit) >= materials.size()) return materials.front();
    return materials[static_cast<size_t>(outfit)];
}

} // namespace

CustomChar::Family CustomChar::FamilyOf(int32_t selectedChar) {
    if (selectedChar <= 0) return kPolice;
    return selectedChar == 1 ? kGhost : kLight;
}

// Returns a reference into the manager, so OutfitButton's assignment changes the stored number
// itself.
int32_t& CustomChar::SelectedOutfit(GameManager& m) {
    switch (FamilyOf(m.selectedChar)) {
    case kPolice:
        return m.polisOutfit;
    case kGhost:
        return m.ghostOutfit;
    case kLight:
        break;
    }
    return m.lightOutfit;
}

void CustomChar::FindRightMat(sr::MeshRenderer& alphaM, sr::MeshRenderer& joM) {
    GameManager* manager = GameManager::Shared("CustomChar::FindRightMat");
    if (!manager) return;
    const int32_t outfit = SelectedOutfit(*manager);
    switch (FamilyOf(manager->selectedChar)) {
    case kPolice:
        alphaMat = At(polisAM, outfit);
        // The joint list is looked up on its own: if it is shorter than the body list, the joints
        // fall back to their first material while the body keeps its outfit.
        jointMat = At(polisJM, outfit);
        break;
    case kGhost:
        alphaMat = At(ghostAM, outfit);
        jointMat = At(ghostJM, outfit);
        break;
    case kLight:
        alphaMat = At(lightAM, outfit);
        jointMat = At(lightJM, outfit);
        break;
    }
    alphaM.material = alphaMat;
    joM.material = jointMat;
}

int32_t CustomChar::OutfitCount(Family family) const {
    switch (family) {
    case kPolice:
        return static_cast<int32_t>(polisAM.size());
    case kGhost:
        return static_cast<int32_t>(ghostAM.size());
    case kLight:
        break;
    }
    return static_cast<int32_t>(lightAM.size());
}

void CustomChar::FamilyButton(int32_t num) {
    GameManager* shared = GameManager::Shared("CustomChar::FamilyButton");
    if (!shared) return;
    GameManager& m = *shared;
    // Out-of-range numbers are pulled to the nearest family: -1 becomes 0 and 7 becomes 2.
    m.selectedChar = std::clamp<int32_t>(num, kPolice, kLight);
    m.Save();
}

void CustomChar::OutfitButton(int32_t step) {
    GameManager* shared = GameManager::Shared("CustomChar::OutfitButton");
    if (!shared) return;
    GameManager& m = *shared;
    const int32_t count = OutfitCount(FamilyOf(m.selectedChar));
    int32_t& outfit = SelectedOutfit(m);
    if (count > 0) {
        // A stored number outside the list steps from 0, the outfit that At shows for it.
        const int32_t from = outfit >= 0 && outfit < count ? outfit : 0;
        // The second modulo handles negative steps: with 3 outfits, 0 - 1 gives -1 % 3 = -1, then
        // (-1 + 3) % 3 = 2.
        outfit = ((from + step) % count + count) % count;
    }
    m.Save();
}

} // namespace game
