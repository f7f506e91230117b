#pragma once
/// Fits the camera's picture to a 16:9 frame on any screen: bars above and below on screens
/// narrower than 16:9, left and right on wider ones. Worked out before the first frame and again
/// whenever the screen's size changes (a resize of the window, fullscreen on or off).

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
    void OnUpdate() override;

private:
    void Fit();
    int fittedWidth_ = -1, fittedHeight_ = -1;
};

} // namespace game
