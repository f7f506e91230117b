// The 3D picture's render scale: the player's choice, lowered while frames run late, raised back
// to that choice (never above it) once they are on time, and left alone when not automatic.
#include "engine/render/RenderScale.hpp"

#include <gtest/gtest.h>

using sr::RenderScale;

namespace {

// About 16.67 ms per frame, so the 16.0 ms used below fits and 17.5 ms does not.
constexpr double kTarget = 1000.0 / 60.0;

// Feeds whole windows of equal times, so that each window's median is simply `ms` and the tests
// can count steps in windows.
void Frames(RenderScale& s, double ms, size_t windows) {
    for (size_t i = 0; i < windows * RenderScale::kWindow; ++i)
        s.NoteFrame(ms, kTarget);
}

/// The frames that judge a step down.
void Trial(RenderScale& s, double ms) {
    // Has to come straight after a step down, since the outcome is expected on exactly this many
    // frames.
    for (size_t i = 0; i < RenderScale::kTrialFrames; ++i)
        s.NoteFrame(ms, kTarget);
}

/// Frames whose work follows the pixels drawn: `fullMs` at a scale of 1.
void FillFrames(RenderScale& s, double fullMs, size_t windows) {
    // The time is worked out from Current() for each frame, so a step down pays off at once: 80 ms
    // at scale 1 is 20 ms at 0.5.
    for (size_t i = 0; i < windows * RenderScale::kWindow; ++i)
        s.NoteFrame(fullMs * s.Current() * s.Current(), kTarget);
}

TEST(RenderScale, LateFramesLowerItAndOnTimeOnesBringItBackToTheChoice) {
    RenderScale s;
    s.SetChosen(0.9f);
    Frames(s, 16.0, 3);
    EXPECT_FLOAT_EQ(s.Current(), 0.9f) << "work that fits the frame, with little room: no change";
    Frames(s, 17.5, 1);
    EXPECT_FLOAT_EQ(s.Current(), 0.9f * RenderScale::kStepDown) << "work that no longer fits";
    // Setting the choice again starts from 0.9, so one late window is expected to give one step,
    // however late its frames are.
    s.SetChosen(0.9f);
    Frames(s, 30.0, 1);
    EXPECT_FLOAT_EQ(s.Current(), 0.9f * RenderScale::kStepDown);
    // The work has to shrink with the picture here, or the steps would be taken back. 80 ms fits
    // the target only below a scale of about 0.46.
    FillFrames(s, 80.0, 50);
    EXPECT_FLOAT_EQ(s.Current(), RenderScale::kMin) << "never below the floor";
    Frames(s, 8.0, 50);
    EXPECT_FLOAT_EQ(s.Current(), 0.9f) << "back to the choice, never above it";
}

TEST(RenderScale, ASpikeInAWindowIsNotALateWindow) {
    RenderScale s;
    // One frame in five takes 60 ms: the mean is about 24 ms, which is late, but the median is 15
    // ms.
    for (size_t i = 0; i < RenderScale::kWindow; ++i)
        s.NoteFrame(i % 5 == 0 ? 60.0 : 15.0, kTarget);
    EXPECT_FLOAT_EQ(s.Current(), 1.0f) << "judged by the median";
}

TEST(RenderScale, TheChoiceIsClampedAndAFixedScaleStays) {
    RenderScale s;
    s.SetChosen(3.0f);
    EXPECT_FLOAT_EQ(s.Chosen(), 1.0f);
    s.SetChosen(0.1f);
    EXPECT_FLOAT_EQ(s.Chosen(), RenderScale::kMin);
    s.SetChosen(0.75f);
    s.SetAutomatic(false);
    Frames(s, 50.0, 5);
    EXPECT_FLOAT_EQ(s.Current(), 0.75f);
}

// Walks through one long history, so each block depends on the scale and hold left by the one
// before.
TEST(RenderScale, AStepDownThatDoesNotLightenTheWorkIsTakenBackAndTriedAgainLessOften) {
    RenderScale s;
    Frames(s, 30.0, 1);
    ASSERT_FLOAT_EQ(s.Current(), RenderScale::kStepDown);
    // 29 ms after 30 ms is too small a gain to count as lighter work.
    Trial(s, 29.0);
    EXPECT_FLOAT_EQ(s.Current(), 1.0f) << "the smaller picture cost as much: back to where it was";
    Frames(s, 30.0, RenderScale::kHoldWindows - 1);
    EXPECT_FLOAT_EQ(s.Current(), 1.0f) << "and held there for a while";
    Frames(s, 30.0, 1);
    ASSERT_FLOAT_EQ(s.Current(), RenderScale::kStepDown) << "then tried again";
    Trial(s, 29.0);
    ASSERT_FLOAT_EQ(s.Current(), 1.0f);
    Frames(s, 30.0, 2 * RenderScale::kHoldWindows - 1);
    EXPECT_FLOAT_EQ(s.Current(), 1.0f) << "a second step that did not help: held twice as long";
    Frames(s, 30.0, 1);
    ASSERT_FLOAT_EQ(s.Current(), RenderScale::kStepDown);
    Trial(s, 20.0);
    EXPECT_FLOAT_EQ(s.Current(), RenderScale::kStepDown * RenderScale::kStepDown)
        << "a step that helps is kept, and the next one taken while frames are still too slow";
    // 20 ms again, the same as before this second step, so only that step is undone and the first
    // one stays.
    Trial(s, 20.0);
    ASSERT_FLOAT_EQ(s.Current(), RenderScale::kStepDown) << "that one did not help";
    Frames(s, 30.0, RenderScale::kHoldWindows - 1);
    ASSERT_FLOAT_EQ(s.Current(), RenderScale::kStepDown);
    Frames(s, 30.0, 1);
    EXPECT_FLOAT_EQ(s.Current(), RenderScale::kStepDown * RenderScale::kStepDown)
        << "after a step that helped, the hold starts short again";
}

} // namespace
