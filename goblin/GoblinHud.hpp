#pragma once
/// The chase display on the HUD: the distance left to the finish, and a bomb warning over the
/// bomber from each throw, long enough to react to.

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
    float warningTime = 0.15f;                    ///< designer: seconds (scaled) the warning shows
    std::string distanceLabel;                    ///< designer: the words after the distance's number

    /// The chase has started: the distance follows `sp` toward `fn` from now on.
    void StartGameOn(sr::Transform& sp, sr::Transform& fn);
    /// Shows the distance display.
    void ShowFinishDis();
    /// Shows the bomb warning for `warningTime`.
    void ThrowingBomb();
    /// A run starts over: no distance (the old one would stand on the new start panel) and no
    /// warning until the new chase begins.
    void ResetForNewRun();

    /// The distance text for `distance` units: rounded, a half to the even neighbour.
    static std::string DistanceText(float distance);

protected:
    /// The display update.
    void OnPhysicsStep() override;
};

} // namespace game
