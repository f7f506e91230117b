#pragma once
/// A car of the traffic: drives along its own -x axis at 5 units per second in a random body
/// colour, and jumps back to `bornAgainPosZ` when it enters an end marker (CarEndTrigger). Its
/// collider stays off for a second after the jump so that it does not meet the marker again.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Color.hpp"

#include <cstdint>
#include <vector>

namespace sr {
class BoxCollider;
class MeshRenderer;
} // namespace sr

namespace game {

class MoveCar : public sr::Component {
public:
    static constexpr float kSpeed = 5.0f;          ///< units per second
    static constexpr float kColliderOffFor = 1.0f; ///< seconds after a loop-back

    std::vector<sr::Color> colors;          ///< designer: body colours to choose from
    sr::Ref<sr::MeshRenderer> meshRenderer; ///< the car's own, found at creation
    float bornAgainPosZ = 0;                ///< world z of the loop-back; set by CarManager
    sr::Ref<sr::BoxCollider> boxCollider;   ///< the car's own, found at creation

    void EnableCollider();

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerEnter(sr::Collider& other) override;

private:
    // Its world rotation and whether its parents are plain (a move is then a local one), worked
    // out again only when a turn on its chain changes them, and the frame's move along it, again
    // only when the rotation or the frame's time changes.
    sr::Quat turn_{};
    bool parentsPlain_ = false;
    uint64_t turnSeen_ = UINT64_MAX;
    float stepTime_ = -1;
    sr::Vec3 step_{};
};

/// Marks an end of the traffic stretch; a trigger volume on the same object does the rest.
class CarEndTrigger : public sr::Component {};

} // namespace game
