#pragma once
/// Scenery that turns by a fixed amount every frame, so its turning speed follows the frame rate.

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace game {

class RotateObj : public sr::Component {
public:
    sr::Vec3 rotateVector{}; ///< designer: degrees added to the Euler angles every frame

protected:
    void OnUpdate() override;

private:
    // The angles last given and the rotation they made: while the transform still holds that
    // rotation, the next angles follow from these instead of being read back from it.
    sr::Vec3 angles_{};
    sr::Quat given_{};
    bool known_ = false;
};

} // namespace game
