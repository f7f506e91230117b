/*
 * Checks how a slider settles its value, first directly through its setters and then through
 * pointer drags in a UI world. In both, the value stays within the bounds and listeners hear only
 * real changes.
 */
#include "UiTestWorld.hpp"

#include "engine/ui/Slider.hpp"

#include <gtest/gtest.h>

using namespace sr;
using namespace sr::test;

namespace {

TEST(UiSlider, ValuesAreClampedAndRounded) {
    struct Case {
        ui::SliderDef def;
        float set, want;
    };
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The bound wins over
    // rounding: 9.9 would round to 10 but ends at 9.5, which is not whole.
    for (const Case& c : {
             Case{{.minValue = 0, .maxValue = 10}, 12, 10},
             Case{{.minValue = 0, .maxValue = 10}, -1, 0},
             Case{{.minValue = 4.3f, .maxValue = 10.3f}, 7.25f, 7.25f},
             Case{{.minValue = 10, .maxValue = 0}, 12, 10}, // bounds in either order
             Case{{.minValue = 0, .maxValue = 10, .wholeNumbers = true}, 2.5f, 2},
             Case{{.minValue = 0, .maxValue = 10, .wholeNumbers = true}, 3.5f, 4},
             Case{{.minValue = 0, .maxValue = 9.5f, .wholeNumbers = true}, 9.9f, 9.5f},
         }) {
        ui::Slider s(c.def);
        s.SetValue(c.set);
        EXPECT_FLOAT_EQ(s.Value(), c.want) << c.def.minValue << ".." << c.def.maxValue << " set " << c.set;
    }

    ui::Slider s({.minValue = 0, .maxValue = 10, .value = 8});
    std::vector<float> seen;
    s.AddListener([&](float v) { seen.push_back(v); });
    // The value falls from 8 to 5 and is reported.
    s.SetMaxValue(5); // a new bound clamps the value
    s.SetValue(5);    // no change, no call
    s.SetValue(1);
    s.SetMinValue(2);
    EXPECT_EQ(seen, (std::vector<float>{5, 1, 2}));
}

TEST(UiSlider, DraggingSetsTheValueWhileInteractable) {
    UiTestWorld t;
    Object& canvas = t.MakeCanvas("menu", 0);
    Object& o = t.MakeBox(canvas, "volume", {100, 100}, {400, 50});
    auto& slider =
        o.AddComponent<ui::Slider>(ui::SliderDef{.minValue = 0, .maxValue = 8, .wholeNumbers = true});
    // (200 - 100) / 400 is 0.25, and 0.25 of 8 is 2.
    t.Report(1, PointerReport::Phase::Down, 200, 120); // a quarter along
    t.Frames(1);
    EXPECT_EQ(slider.Value(), 2);
    t.Report(1, PointerReport::Phase::Move, 900, 120); // dragged past the end
    t.Report(1, PointerReport::Phase::Up, 900, 120);
    t.Frames(1);
    EXPECT_EQ(slider.Value(), 8);

    slider.interactable = false;
    // This tap would give 2 if it were heard.
    t.Tap(200, 120);
    EXPECT_EQ(slider.Value(), 8);
}

} // namespace
