#pragma once
/// The rule that dresses a hero model: the hero family (police, ghost or light, from the game
/// manager's `selectedChar`) and that family's outfit number pick the material of the model's body
/// renderer and of its joint renderer.
///
/// The family and outfit choice is offered on the customize screen: its buttons call
/// FamilyButton and OutfitButton, which store the choice and save; the scene's data then dresses
/// its heroes again with FindRightMat.
///
/// The name is kept from the game's design; docs/glossary.md says what it means.

#include "engine/core/Component.hpp"
#include "engine/render/Material.hpp"

#include <cstdint>
#include <vector>

namespace sr {
class MeshRenderer;
}

namespace game {

class GameManager;

class CustomChar : public sr::Component {
public:
    enum Family : int32_t { kPolice = 0, kGhost = 1, kLight = 2 };
    static constexpr int32_t kFamilyCount = 3;

    /// Body and joint materials of each family, indexed by outfit number.
    std::vector<sr::Material> polisAM, polisJM, ghostAM, ghostJM, lightAM, lightJM;
    /// The body and joint material chosen last.
    sr::Material alphaMat, jointMat;

    /// The family of a `selectedChar`: 0 or less police, 1 ghost, anything greater light.
    static Family FamilyOf(int32_t selectedChar);

    /// Gives `alphaM` the body material and `joM` the joint material of the selected family and
    /// outfit. An outfit number the family has no material for (a save file may hold any number)
    /// takes the family's first.
    void FindRightMat(sr::MeshRenderer& alphaM, sr::MeshRenderer& joM);

    /// Chooses family `num` (as `selectedChar`) and saves.
    void FamilyButton(int32_t num);
    /// Steps the selected family's outfit by `step` (wrapping over its outfits) and saves.
    void OutfitButton(int32_t step);
    /// Outfits of a family: the length of its body materials.
    int32_t OutfitCount(Family family) const;
    /// The selected family's outfit number, as `manager` holds it.
    static int32_t& SelectedOutfit(GameManager& manager);
};

} // namespace game
