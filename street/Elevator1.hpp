#pragma once
/// The catch box of the rival's strands (Web1): the same box as Elevator's, without the building
/// set-up. Nothing hands it a hero, so in play it keeps the box the designer gave it.
///
/// The name is kept from the game's design; docs/glossary.md says what it means.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace sr {
class Transform;
class BoxCollider;
} // namespace sr

namespace game {

class Elevator1 : public sr::Component {
public:
    float playerY = 0;            ///< world y of the box's lower edge
    float topY = 0;               ///< height of the box
    float zPos = 0;               ///< world z of the building before the first frame
    float topDot = 0;             ///< world y of the top marker before the first frame
    sr::Ref<sr::BoxCollider> box; ///< the elevator's own box

    void FindSpider(sr::Transform& spi);

protected:
    /// Finds the top marker, the box, and the building's z and top height.
    void OnStart() override;
    void OnUpdate() override;

private:
    sr::Ref<sr::Transform> spider;
    sr::Ref<sr::Transform> top;
};

} // namespace game
