#pragma once
/// Draws its object toward a target point at 11 units per second, stopping on it, and shrinks it
/// to half size on the way (a strand's end weight drawn to where it was let go). No scene or
/// template of the game adds it and nothing calls SetTarget; its test keeps what it does.
///
/// The name is kept from the game's design; docs/glossary.md says what it means.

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
    sr::Ref<sr::Transform> webTopTra; ///< the point to move to (docs/glossary.md)

    void SetTarget(sr::Transform& fixPosTra);

protected:
    void OnPhysicsStep() override;
};

} // namespace game
