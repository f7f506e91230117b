#pragma once
/// Scenery that drifts at a constant velocity, per second of scaled time.

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace game {

class MoveObj : public sr::Component {
public:
    sr::Vec3 moveVector{}; ///< designer: units per second

protected:
    void OnUpdate() override;
};

} // namespace game
