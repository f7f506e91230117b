#pragma once
/// The rival's probe: a small body with a trigger volume, pushed along the rival's aiming line.
/// It tells its rival when it enters a rival's catch box (Elevator1) and goes, and hands that box
/// the rival, whose band then follows him; one that has met none after 2 seconds tells the rival
/// so and goes. A probe whose rival is gone tells nobody.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace game {

class AISpider;

class LookForSwing : public sr::Component {
public:
    /// A probe older than this that has found nothing is a miss.
    static constexpr float kLifeTime = 2.0f;

    sr::Ref<AISpider> aISpider; ///< the rival that threw it
    bool isFinded = false;      ///< it met a building
    float timer = 0;            ///< its age, seconds

    void FindAISpider(AISpider& ais);

protected:
    void OnUpdate() override;
    void OnTriggerEnter(sr::Collider& other) override;
};

} // namespace game
