/*
 * Changes of value, bound or rounding mode all go through Apply, which rounds, clamps, stores and
 * then notifies.
 */
#include "engine/ui/Slider.hpp"

#include "engine/core/Numbers.hpp"

#include <algorithm>

namespace sr::ui {

Slider::Slider(SliderDef def)
    : Selectable(def.interactable), min_(def.minValue), max_(def.maxValue), value_(def.value),
      whole_(def.wholeNumbers) {
    Apply(def.value);
}

void Slider::Apply(float value) {
    float v = whole_ ? static_cast<float>(RoundHalfEven(value)) : value;
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    // Clamping comes last: 2.6 rounds to 3, then a maximum of 2.5 brings it to 2.5.
    v = std::clamp(v, lo, hi);
    if (v == value_) return;
    value_ = v;
    // Looping over a copy lets a listener add or remove listeners without invalidating the loop.
    auto listeners = listeners_;
    for (auto& l : listeners)
        l(value_);
}

void Slider::SetValue(float value) {
    Apply(value);
}

void Slider::SetMinValue(float value) {
    min_ = value;
    Apply(value_);
}

void Slider::SetMaxValue(float value) {
    max_ = value;
    Apply(value_);
}

void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Apply(value_);
}

float Slider::NormalizedValue() const {
    return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_);
}

void Slider::SetNormalizedValue(float t) {
    // Reversed bounds work too: minimum 10, maximum 0 and t 0.25 give 7.5.
    Apply(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
}

} // namespace sr::ui
