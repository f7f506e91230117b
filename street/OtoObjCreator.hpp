#pragma once
/// A prop spawner: before the first frame it places one randomly chosen prop as its own child,
/// at the prop template's own local placement.
///
/// The name is kept from the game's design; docs/glossary.md says what it means.

#include "engine/core/Component.hpp"
#include "engine/core/Template.hpp"

#include <vector>

namespace game {

class OtoObjCreator : public sr::Component {
public:
    std::vector<sr::ObjectTemplate> objTemplates; ///< designer: the props to choose from

protected:
    void OnStart() override;
};

} // namespace game
