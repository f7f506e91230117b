#pragma once
/// Keeps the traffic around the camera on a street longer than the traffic's stretch, without a
/// car ever appearing or vanishing on screen: the stretch (as long as the car manager's, between
/// its start and end markers) rides along with the camera, from `keepBehind` units behind it, and
/// a car that falls out of it behind is moved one stretch ahead, a car that drives out of it ahead
/// one stretch back. Both ends lie out of the camera's sight, and a car is moved only while it is
/// out of sight before and after the move.
///
/// The stretch's own end markers would be left behind as it rides along; the follower takes over
/// their loop-back and switches their volumes off.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace sr {
class Camera;
class Transform;
} // namespace sr

namespace game {

class CarManager;

class TrafficFollow : public sr::Component {
public:
    sr::Ref<sr::Transform> target; ///< what the traffic keeps up with (the camera)
    sr::Ref<sr::Camera> view;      ///< that camera's lens, to move cars only out of its sight
    sr::Ref<CarManager> cars;      ///< the traffic's manager, on this object or below it
    float keepBehind = 60.0f;      ///< how far the stretch's start stays behind the target

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    bool InSight(const sr::Transform& car, float alongZ) const;
};

} // namespace game
