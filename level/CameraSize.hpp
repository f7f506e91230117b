#pragma once
/// Fits the camera's picture to a 16:9 frame on any screen, once before the first frame: bars
/// above and below on screens narrower than 16:9, left and right on wider ones.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace sr {
class Camera;
}

namespace game {

class CameraSize : public sr::Component {
public:
    float targetAspect = 0;  ///< 16/9, set before the first frame
    float windowAspect = 0;  ///< screen width over height
    float scaleHeight = 0;   ///< windowAspect over targetAspect
    sr::Ref<sr::Camera> cam; ///< the camera of its own object

protected:
    void OnStart() override;
};

} // namespace game
