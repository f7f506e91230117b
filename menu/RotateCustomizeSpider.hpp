#pragma once
/// The turntable of the customize screen: a touch area over the preview hero that turns him about
/// the vertical axis at 100 degrees a second while a finger, the mouse or a key holds it, and
/// leaves him where he is on release.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Controls.hpp"

namespace sr {
class Transform;
}

namespace game {

class RotateCustomizeSpider : public sr::Component, public sr::ui::PointerHandler {
public:
    static constexpr float kDegreesPerSecond = 100;

    bool pressed = false;
    sr::Ref<sr::Object> customizeSp; ///< the preview hero, whose transform turns

    void OnPointerDown(const sr::ui::PointerEvent& event) override;
    void OnPointerUp(const sr::ui::PointerEvent& event) override;

protected:
    void OnUpdate() override;
    /// A hold that the screen's closing cut off ends with it.
    void OnDisable() override;
};

} // namespace game
