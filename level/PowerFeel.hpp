#pragma once
/// How the power button feels while it is held: a tone that rises with the power (it starts as
/// the button arms and stops as it lets go; the clip's rise is timed to the power's ramp), and,
/// once the power is full, the power slider's fill pulsing between its own colour and a bright
/// one, so a player sees that holding longer adds nothing.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/UiTypes.hpp"

namespace sr {
class AudioSource;
}
namespace sr::ui {
class SliderLook;
}

namespace game {

class PowerButton;

class PowerFeel : public sr::Component {
public:
    sr::Ref<PowerButton> power;             ///< designer: the button felt
    sr::Ref<sr::AudioSource> chargeSound;   ///< designer: plays the rising tone
    sr::Ref<sr::ui::SliderLook> sliderLook; ///< designer: the power slider's fill
    sr::ui::Color fullColor{};              ///< designer: the bright end of the pulse
    float pulseRate = 0;                    ///< designer: pulses a second at full power
    float fullPower = 0;                    ///< designer: the power from which the slider pulses

    /// Whether the slider is pulsing now.
    bool Pulsing() const { return pulseTime_ >= 0; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    bool charging_ = false;
    float pulseTime_ = -1; // real seconds at full power; -1 while not full
    sr::ui::Color baseColor_{};
};

} // namespace game
