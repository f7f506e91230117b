#pragma once
/// Keeps a stretch of traffic around the player on a street longer than the stretch: once the
/// followed target has passed the stretch's middle, the traffic's root moves ahead so that the
/// target stands just inside its start again, and the car manager lays its cars anew. The cars
/// stay a fixed hundred or so whatever the stage's length; the relay happens about every half
/// stretch.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace sr {
class Transform;
}

namespace game {

class CarManager;

class TrafficFollow : public sr::Component {
public:
    sr::Ref<sr::Transform> target; ///< what the traffic keeps up with (the camera)
    sr::Ref<CarManager> cars;      ///< the traffic's manager, on this object or below it
    float keepBehind = 60.0f;      ///< how far the stretch's start stays behind the target

protected:
    void OnUpdate() override;
};

} // namespace game
