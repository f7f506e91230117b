/*
 * Follows the button's state at each update: a change in charging starts or stops the tone, and
 * power at the threshold or above drives the slider's fill.
 */
#include "level/PowerFeel.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/SliderLook.hpp"
#include "level/PowerButton.hpp"

#include <cmath>

namespace game {

void PowerFeel::OnStart() {
    if (sliderLook) baseColor_ = sliderLook->fill;
}

void PowerFeel::OnUpdate() {
    const PowerButton* button = power.Get();
    const bool charging = button && button->pressed && button->value > 0;
    // Acting only on a change keeps Play from being called again on every held frame.
    if (charging != charging_) {
        charging_ = charging;
        if (sr::AudioSource* sound = chargeSound.Get()) {
            if (charging)
                sound->Play();
            else
                sound->Stop();
        }
    }
    const bool full = charging && button->value >= fullPower;
    if (!full) {
        // Must come before the reset below, which makes Pulsing() false.
        if (Pulsing() && sliderLook) sliderLook->fill = baseColor_;
        pulseTime_ = -1;
        return;
    }
    // Starts at 0, where k is 1 (bright); at pulseRate 2, k is 0 after 0.25 s, the slider's own
    // colour.
    pulseTime_ = Pulsing() ? pulseTime_ + GetWorld().GetTime().unscaledDelta : 0;
    if (sr::ui::SliderLook* look = sliderLook.Get()) {
        // From the slider's own colour to the bright one and back, starting bright.
        const float k = 0.5f + 0.5f * std::cos(pulseTime_ * pulseRate * 6.2831853f);
        look->fill = {
            baseColor_.r + (fullColor.r - baseColor_.r) * k, baseColor_.g + (fullColor.g - baseColor_.g) * k,
            baseColor_.b + (fullColor.b - baseColor_.b) * k, baseColor_.a + (fullColor.a - baseColor_.a) * k};
    }
}

} // namespace game
