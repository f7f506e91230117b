#pragma once
/// A breakable obstacle of the street (trigger number 4), drifting at a constant velocity.
///
/// Breaking turns its collider off, leaves broken pieces, an effect and a sound where it stood,
/// and removes it; a broken obstacle never breaks again. A blast only shows the hit effect.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Template.hpp"

namespace sr {
class CapsuleCollider;
}

namespace game {

class Obstacle : public sr::Component {
public:
    /// The hit effect of a blast appears this far above the obstacle.
    static constexpr float kBlastAbove = 1.0f;

    sr::Ref<sr::CapsuleCollider> collide; ///< designer: turned off when it breaks
    sr::ObjectTemplate breakParts;        ///< designer: the broken pieces
    sr::ObjectTemplate deathParticle;     ///< designer: effect of a hit and of a break
    sr::ObjectTemplate audioS;            ///< designer: sound object of a break
    bool obsBreaked = false;
    sr::Vec3 moveVector{}; ///< designer: units per second

    void BreakObstacle();
    void Blast();

protected:
    void OnUpdate() override;
};

} // namespace game
