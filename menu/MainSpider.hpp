#pragma once
/// A menu hero's display pose, taken each time the hero is shown: which one is set per hero by
/// `pos` in the main menu scene's data.
///
/// | `pos`     | trigger | world position          | rotation (degrees)  |
/// | 2         | "3"     | unchanged               | unchanged           |
/// | 1         | "3"     | (-0.82, -0.22, -8.5)    | (0, 177, 0)         |
/// | any other | "0"     | (0.02, 0.03, -8.4)      | (2.8, 103.3, -5.3)  |

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <cstdint>

namespace sr {
class Animator;
}

namespace game {

class MainSpider : public sr::Component {
public:
    /// Triggers of the two display states of the menu heroes' state machine.
    static constexpr const char* kStandTrigger = "0";
    static constexpr const char* kPoseTrigger = "3";

    sr::Ref<sr::Animator> animator; ///< the hero's state machine, looked up at creation
    int32_t pos = 0;                ///< which display pose

    /// Takes the display pose of `pos`.
    void RandomPose();

protected:
    void OnCreate() override;
    void OnEnable() override;
};

} // namespace game
