#pragma once
/// A bomb of the bomber: it rides in the hand with gravity off, is thrown with an impulse, and
/// explodes on the hero (a shield or a knock-out), on an obstacle (which breaks), or harmlessly
/// two seconds after the throw. Its collider is a trigger volume that reacts to nothing else.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Template.hpp"

namespace sr {
class Object;
class RigidBody;
} // namespace sr

namespace game {

class Spider;
class Triggerer;

class GoblinBomb : public sr::Component {
public:
    /// Seconds from the throw to the empty explosion.
    static constexpr float kFuse = 2.0f;
    /// The impulse of a throw is this many times its forces.
    static constexpr float kImpulsePerForce = 2.0f;

    sr::Ref<sr::RigidBody> rigid;          ///< designer: gravity off until the throw
    sr::Ref<sr::Object> trailO;            ///< designer: inactive until the throw
    sr::ObjectTemplate explodeEffect;      ///< designer: on the hero or an obstacle
    sr::ObjectTemplate emptyExplodeEffect; ///< designer: when the fuse runs out
    sr::Ref<Triggerer> triggerer;          ///< marker of the body last met, if any
    sr::Ref<Spider> spider;                ///< hero on the body last met, if any
    bool throwed = false;
    float timer = 0;                   ///< seconds since the throw
    sr::ObjectTemplate hitBombSound;   ///< designer: sound object of a hit
    sr::ObjectTemplate emptyBombSound; ///< designer: sound object of the fuse's end

    /// Leaves the hand: detached (world placement kept), gravity on, an impulse of
    /// (0, 2 * yForce, 2 * zForce), the trail shown.
    void ThrowBomb(float yForce, float zForce);
    /// The effect (the empty one when `isEmpty`) where the bomb is; the bomb is destroyed.
    void Explode(bool isEmpty);

protected:
    void OnUpdate() override;
    void OnTriggerEnter(sr::Collider& other) override;

private:
    void Spawn(const sr::ObjectTemplate& tpl);
    bool exploded_ = false;
};

} // namespace game
