#include "app/DesktopRunner.hpp"

#include <gtest/gtest.h>

namespace {

// A browser's animation frames, as the render scale sees them at 60 frames a second.
TEST(HostFrameCost, OnTimeFramesCountAsTheTargetAndLateOnesAsTheyAre) {
    const double target = 1000.0 / 60;
    struct Case {
        double intervalMs, cost;
    } cases[] = {
        {16.7, target}, // on time, read on a coarse clock: no step down for that
        {20.0, target}, // on time within the slack
        {target * app::kOnTimeSlack + 0.01, target * app::kOnTimeSlack + 0.01},
        {33.3, 33.3}, // every other display frame: late, and the scale must see it
        {8.3, 8.3},   // a 120 Hz display: room to spare
        {16.6, 16.6},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(app::HostFrameCost(c.intervalMs, target), c.cost) << c.intervalMs;
}

} // namespace
