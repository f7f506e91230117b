#pragma once
/// The power button: held to build up swing power, released to swing.
///
/// While armed its power rises every frame (4.3 on the first frame, then 0.3 a frame up to 10.3)
/// and the HUD shows it on the power slider and the web-angle indicator. Presses and releases
/// count only `swingRate` seconds (scaled) after the last swing, and only while the HUD allows a
/// swing; a release that does not count leaves the button armed.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Controls.hpp"

namespace game {

class Hud;
class Spider;

class PowerButton : public sr::Component, public sr::ui::PointerHandler {
public:
    /// Power reached on the first frame after arming, the rise per frame, and the top.
    static constexpr float kStartPower = 4.3f;
    static constexpr float kPowerStep = 0.3f;
    static constexpr float kRampCap = 10.0f; ///< the rise stops once the power is past this

    float value = 0;          ///< power built up; 0 whenever the button is not armed
    float swingRate = 0;      ///< designer: least scaled seconds from one swing to the next press or release
    bool pressed = false;     ///< armed: power is building up
    bool coilDisable = false; ///< swinging blocked while a coil swing runs
    sr::Ref<Hud> hud;         ///< the HUD on this object or its nearest parent, found before the first frame
    sr::Ref<Spider> spider;   ///< the hero, registered by FindSpider
    float timer = 0;          ///< scaled seconds since the last swing

    void FindSpider(Spider& spi);

    void OnPointerDown(const sr::ui::PointerEvent& event) override;
    void OnPointerUp(const sr::ui::PointerEvent& event) override;

protected:
    void OnStart() override;
    /// The power ramp.
    void OnUpdate() override;
};

} // namespace game
