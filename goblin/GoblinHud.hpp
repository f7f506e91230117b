#pragma once
/// The chase display on the HUD: the distance left to the finish, and a bomb warning that flashes
/// over the bomber for an instant.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"

#include <string>

namespace sr {
class Object;
class Transform;
class Camera;
namespace ui {
class ScreenRect;
class Text;
} // namespace ui
} // namespace sr

namespace game {

class GoblinHud : public sr::Component {
public:
    /// The warning image shows this long (seconds, scaled) after ThrowingBomb.
    static constexpr float kWarningTime = 0.15f;

    sr::Ref<sr::ui::ScreenRect> bombIndicatorImg; ///< the warning image; inactive unless showing
    sr::Ref<sr::Transform> goblinTr;              ///< the bomber, set by the level driver
    sr::Ref<sr::Transform> spiderTr;              ///< the hero, set by StartGameOn
    sr::Ref<sr::Transform> finishTr;              ///< the finish object, set by StartGameOn
    sr::Ref<sr::Object> finishDisO;               ///< the distance display; inactive until ShowFinishDis
    sr::Ref<sr::Camera> cam;                      ///< places the warning over the bomber
    bool throwing = false;                        ///< the warning is showing
    bool gameOn = false;                          ///< the chase has started
    float timer = 0;                              ///< seconds since the warning was shown
    sr::Vec3 offset{};                            ///< from the bomber to the warning's point, world units
    sr::Ref<sr::ui::Text> finishT;                ///< whole units left to the finish

    /// The chase has started: the distance follows `sp` toward `fn` from now on.
    void StartGameOn(sr::Transform& sp, sr::Transform& fn);
    /// Shows the distance display.
    void ShowFinishDis();
    /// Flashes the bomb warning.
    void ThrowingBomb();

    /// The distance text for `distance` units: rounded, a half to the even neighbour.
    static std::string DistanceText(float distance);

protected:
    /// The display update.
    void OnPhysicsStep() override;
};

} // namespace game
