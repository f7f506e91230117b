#pragma once
/// Draws its object toward a target point at 11 units per second, stopping on it, and shrinks it
/// to half size on the way. Nothing in the game's code calls SetTarget; designer data may.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace sr {
class Transform;
}

namespace game {

class FixWeb : public sr::Component {
public:
    static constexpr float kSpeed = 11.0f;
    /// Scale lost per physics step while the x scale is above kSmallest.
    static constexpr float kShrinkPerStep = 0.02f;
    static constexpr float kSmallest = 0.5f;

    bool isActive = false;
    sr::Ref<sr::Transform> webTopTra; ///< the point to move to

    void SetTarget(sr::Transform& fixPosTra);

protected:
    void OnPhysicsStep() override;
};

} // namespace game
