#pragma once
/// The gear of the three hero families on one hero: the selected family's gear is worn, the others
/// are put away, and the family's outfit gives the gear's body and joint materials (CustomChar).
/// The hero is dressed each time he is shown, and again by Dress when the choice changes.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "menu/CustomChar.hpp"

#include <array>

namespace sr {
class MeshRenderer;
class Object;
} // namespace sr

namespace game {

class FamilyOutfit : public sr::Component {
public:
    struct Gear {
        sr::Ref<sr::Object> root;         ///< shown while its family is selected
        sr::Ref<sr::MeshRenderer> body;   ///< takes the family's body material
        sr::Ref<sr::MeshRenderer> joints; ///< takes the family's joint material
    };

    std::array<Gear, CustomChar::kFamilyCount> gear; ///< police, ghost, light
    sr::Ref<CustomChar> customChar;                  ///< the materials

    /// Wears the selected family's gear in its selected outfit.
    void Dress();

protected:
    /// Also before the first frame: a hero shown while his designer's data was still being made
    /// could not be dressed then.
    void OnStart() override;
    void OnEnable() override;
};

} // namespace game
