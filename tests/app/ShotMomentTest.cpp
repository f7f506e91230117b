// When --screenshot takes its picture: from the start, or from a game event.

#include "app/ShotMoment.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"

#include <gtest/gtest.h>

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Frames until the moment is due, with the event traced in frame `eventFrame` (-1: never).
int FramesUntilDue(app::ShotMoment& moment, sr::World& world, int eventFrame, int limit = 600) {
    for (int frame = 0; frame < limit; ++frame) {
        // The world's clock moves before the events are traced and Due is asked, so in frame n Due
        // sees (n + 1) / 60 s.
        world.Frame(kFrame);
        if (frame == eventFrame) sr::Trace::Event(world, "bomb thrown");
        if (frame == eventFrame + 1) sr::Trace::Event(world, "strand stuck");
        if (moment.Due(world)) return frame;
    }
    return -1;
}

TEST(ShotMoment, CountsFromTheStartOrFromTheFirstEventOfItsName) {
    {
        sr::World world;
        app::ShotMoment moment(0.5, "");
        EXPECT_TRUE(moment.Counting());
        // Frames count from 0, so frame 29 is the thirtieth and ends at 30/60 = 0.5 s.
        EXPECT_EQ(FramesUntilDue(moment, world, -1), 29) << "the frame whose clock reaches 0.5 s";
    }
    {
        sr::World world;
        app::ShotMoment moment(0.5, "strand stuck");
        // "strand stuck" is traced one frame after the given 100, and 0.5 s is 30 frames more:
        // 131.
        EXPECT_EQ(FramesUntilDue(moment, world, 100), 101 + 30);
        EXPECT_FALSE(sr::Trace::InMemory()) << "the events it kept are dropped once it has seen one";
        EXPECT_EQ(moment.Describe(), "0.5 s after strand stuck");
    }
    {
        sr::World world;
        app::ShotMoment moment(0, "failure panel shown");
        EXPECT_EQ(FramesUntilDue(moment, world, 10), -1);
        EXPECT_FALSE(moment.Counting());
    }
    // Checked once all three moments are gone, the last of them without having seen its event.
    EXPECT_FALSE(sr::Trace::InMemory());
    EXPECT_TRUE(sr::Trace::Events().empty());
}

TEST(ShotMoment, LeavesEventsKeptByOthersInPlace) {
    sr::Trace::KeepInMemory(true);
    {
        sr::World world;
        app::ShotMoment moment(0, "bomb thrown");
        EXPECT_EQ(FramesUntilDue(moment, world, 3), 3);
    }
    EXPECT_TRUE(sr::Trace::InMemory());
    EXPECT_EQ(sr::Trace::EventsNamed("bomb thrown").size(), 1u);
    // The trace store is shared by the whole process; left switched on, it would break the
    // InMemory checks of the test above.
    sr::Trace::KeepInMemory(false);
    sr::Trace::ClearEvents();
}

} // namespace
