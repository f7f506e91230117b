#pragma once
/// A value between a minimum and a maximum, shown as a filled bar; dragging along it (left to
/// right) sets the value while it is interactable.

#include "engine/ui/Controls.hpp"

#include <functional>
#include <vector>

namespace sr::ui {

struct SliderDef {
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    /// Values are rounded to whole numbers (a half to the even neighbour).
    bool wholeNumbers = false;
    bool interactable = true;
};

class Slider : public Selectable {
public:
    using Listener = std::function<void(float)>;

    explicit Slider(SliderDef def = {});

    float Value() const { return value_; }
    /// Rounded when whole numbers are on, then clamped into [minimum, maximum] (bounds taken in
    /// either order; a fractional bound wins over the rounding).
    void SetValue(float value);
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    /// Changing a bound clamps the value again.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool WholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool on);
    /// Where the value lies between minimum (0) and maximum (1); 0 when they are equal.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    /// Called with the new value whenever it changes, by code or by a drag.
    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }

private:
    void Apply(float value);

    float min_, max_, value_;
    bool whole_;
    std::vector<Listener> listeners_;
};

} // namespace sr::ui
