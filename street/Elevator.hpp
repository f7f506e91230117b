#pragma once
/// The catch box of a building, to which the hero's strands fasten (Web).
///
/// Before the first frame it sets its building (its parent) up: rotation, and when the designer
/// asks, its world x and y; it then finds the building's "Top" marker. Every frame while it knows
/// the hero it keeps its box between 12 units above him and the top marker. The level driver and
/// the street segments hand it the hero (FindSpider).
///
/// The name is kept from the game's design; docs/glossary.md says what it means.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"

namespace sr {
class Transform;
class BoxCollider;
} // namespace sr

namespace game {

class Elevator : public sr::Component {
public:
    sr::Ref<sr::Transform> spider; ///< the hero; the box follows him only once this is set
    sr::Ref<sr::Transform> top;    ///< the building's direct child "Top"
    float playerY = 0;             ///< world y of the box's lower edge
    float topY = 0;                ///< height of the box
    float zPos = 0;                ///< world z of the building before the first frame
    float topDot = 0;              ///< world y of `top` before the first frame: the box's upper edge
    sr::Ref<sr::BoxCollider> box;  ///< the elevator's own box
    sr::Vec3 parentRot{};          ///< designer: world Euler angles given to the building, degrees
    float parentXPos = 0;          ///< designer: when not 0, the building's world x
    float parentYPos = 0;          ///< designer: when not 0, the building's world y

    void FindSpider(sr::Transform& spi);

protected:
    /// The building set-up.
    void OnStart() override;
    /// The box update.
    void OnUpdate() override;
};

} // namespace game
