/*
 * Runs a test world for a set number of frames and checks what its clock, physics steps, delayed
 * calls and sequences did. A frame's real length is capped at 1/3 s and then scaled; scaled time
 * feeds the step accumulator, the delayed calls and the timed waits, except for calls made with
 * the unscaled flag. Within a frame the updates come first, then the calls that are due, then
 * resuming sequences, then late updates, which the tests read back from a journal. Frames given no
 * length last 1/60 s, and the expected counts rest on that.
 */
#include "CoreTestWorld.hpp"

#include <gtest/gtest.h>

#include <utility>

using namespace sr;
using namespace sr::test;

namespace {

// frame is the real length in seconds before the cap; steps is the total expected after all the
// frames, not per frame.
struct StepCase {
    double frame;
    float scale;
    int frames;
    int steps;
};

class StepsPerFrame : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepsPerFrame, AccumulatorRunsWholeSteps) {
    const StepCase c = GetParam();
    CoreTestWorld t;
    auto& journal = t.journal;
    auto& rec = t.world.CreateObject("o").AddComponent<Recorder>(journal, "r");
    t.world.SetTimeScale(c.scale);
    t.Frames(c.frames, c.frame);
    EXPECT_EQ(rec.steps, c.steps);
    // The cap applies before the scale. Three frames of 0.5 s at scale 2 give 1/3 * 2 * 3 = 2 s,
    // which is 100 steps of 0.02 s; scaling first and then capping would give only 1 s.
    EXPECT_NEAR(t.world.GetTime().time, std::min(c.frame, 1.0 / 3.0) * c.scale * c.frames, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Table, StepsPerFrame,
                         ::testing::Values(StepCase{1.0 / 60, 1.0f, 60, 50},  // one second of 60 fps
                                           StepCase{1.0 / 60, 0.0f, 60, 0},   // paused: no steps
                                           StepCase{1.0 / 60, 0.5f, 60, 25},  // half speed
                                           StepCase{1.0 / 60, 2.0f, 60, 100}, // double speed
                                           StepCase{0.02, 1.0f, 10, 10},      // one step a frame
                                           StepCase{0.5, 1.0f, 1, 16},        // capped at 1/3 s
                                           StepCase{0.5, 2.0f, 3, 100}),      // capped, then scaled
                         [](const ::testing::TestParamInfo<StepCase>& p) {
                             // GoogleTest wants unique names made of letters, digits and
                             // underscores, so the fractions become whole numbers: 1/60 s at scale
                             // 0.5 for 60 frames is "16ms_scale5_60frames". A new row must differ
                             // from the others after this truncation.
                             const StepCase& c = p.param;
                             return std::to_string(static_cast<int>(c.frame * 1000)) + "ms_scale" +
                                    std::to_string(static_cast<int>(c.scale * 10)) + "_" +
                                    std::to_string(c.frames) + "frames";
                         });

TEST(Time, DeltaTimeIsTheStepInsidePhysicsAndUnscaledIgnoresScale) {
    CoreTestWorld t;
    struct Probe : Component {
        // Starting at -1, a value no delta takes here, makes a hook that never ran fail the test.
        float inStep = -1, inUpdate = -1;
        void OnPhysicsStep() override { inStep = GetWorld().GetTime().DeltaTime(); }
        void OnUpdate() override { inUpdate = GetWorld().GetTime().DeltaTime(); }
    };
    auto& p = t.world.CreateObject("p").AddComponent<Probe>();
    t.world.SetTimeScale(0.5f);
    // Each 0.05 s frame is 0.025 s of scaled time, so the update sees 0.025 while a step still
    // sees its fixed 0.02. Unscaled time adds up to 10 * 0.05 = 0.5 s.
    t.Frames(10, 0.05);
    EXPECT_FLOAT_EQ(p.inStep, 0.02f);
    EXPECT_FLOAT_EQ(p.inUpdate, 0.025f);
    EXPECT_FLOAT_EQ(t.world.GetTime().unscaledDelta, 0.05f);
    EXPECT_NEAR(t.world.GetTime().unscaledTime, 0.5, 1e-9);
    EXPECT_EQ(t.world.GetTime().frameCount, 10u);
}

TEST(DelayedCalls, CountScaledTimeUnlessUnscaledAndRunWhileInactive) {
    CoreTestWorld t;
    struct Caller : Component {
        int scaled = 0, unscaled = 0;
        void Scaled() { ++scaled; }
        void Unscaled() { ++unscaled; }
    };
    Object& o = t.world.CreateObject("o");
    auto& c = o.AddComponent<Caller>();
    c.Invoke(&Caller::Scaled, 0.5f);
    c.Invoke(&Caller::Unscaled, 0.5f, true);
    t.world.SetTimeScale(0);
    t.Frames(40); // 0.67 s of real time, none of scaled time
    EXPECT_EQ(c.scaled, 0);
    EXPECT_EQ(c.unscaled, 1);
    EXPECT_TRUE(c.IsInvoking());
    o.SetActive(false);
    t.world.SetTimeScale(1);
    // Time gathered while paused was zero, so the full 0.5 s is still to run: 30 frames reach it
    // on paper, and one more absorbs rounding.
    t.Frames(31);
    EXPECT_EQ(c.scaled, 1) << "delayed calls still run while the object is inactive";
    EXPECT_FALSE(c.IsInvoking());
}

TEST(DelayedCalls, DroppedWithTheObjectAndByCancel) {
    CoreTestWorld t;
    // A member function of a local class can't use the test's automatic variables, hence the
    // static. It is reset below so that repeating the test in one process starts from zero.
    static int calls = 0;
    calls = 0;
    struct Caller : Component {
        void Op() { ++calls; }
    };
    Object& a = t.world.CreateObject("a");
    a.AddComponent<Caller>().Invoke(&Caller::Op, 0.1f);
    auto& b = t.world.CreateObject("b").AddComponent<Caller>();
    b.Invoke(&Caller::Op, 0.1f);
    t.world.Destroy(a);
    b.CancelInvokes();
    // 30 frames are 0.5 s, well past the 0.1 s delay, so a call that was still pending would have
    // run.
    t.Frames(30);
    EXPECT_EQ(calls, 0);
}

TEST(DelayedCalls, RunAfterTheUpdatesAndBeforeSequencesAndLateUpdates) {
    // A call that falls due sees what this frame's updates did, and a sequence resuming in the
    // same frame sees what the call did.
    CoreTestWorld t;
    struct Order : Component {
        std::vector<std::string>* journal = nullptr;
        void OnUpdate() override { journal->push_back("update"); }
        void OnLateUpdate() override { journal->push_back("late"); }
        void Call() { journal->push_back("call"); }
        Sequence EveryFrame() {
            for (;;) {
                // The wait comes before the write, so starting the sequence, which runs it to its
                // first wait at once, adds nothing to the journal.
                co_await NextFrame{};
                journal->push_back("sequence");
            }
        }
    };
    auto& o = t.world.CreateObject("o").AddComponent<Order>();
    o.journal = &t.journal;
    o.StartSequence(o.EveryFrame());
    o.Invoke(&Order::Call, 0.1f);
    // The journal is emptied before each frame, so once the call has run and ended the loop, only
    // that frame's entries are left. The limit of 30 keeps a call that never runs from looping
    // forever.
    for (int i = 0; i < 30 && o.IsInvoking(); ++i) {
        t.journal.clear();
        t.Frames(1);
    }
    EXPECT_FALSE(o.IsInvoking());
    EXPECT_EQ(t.journal, (std::vector<std::string>{"update", "call", "sequence", "late"}));
}

TEST(DelayedCalls, OfZeroSecondsFromAnUpdateRunThatFrameAndFromACallTheNext) {
    // A call of 0 s is due at once: made in an update it runs in the same frame's call stage; made
    // by a call that is running, it waits for the next frame's.
    CoreTestWorld t;
    struct Caller : Component {
        std::vector<std::string>* journal = nullptr;
        bool asked = false;
        void OnUpdate() override {
            journal->push_back("update");
            // exchange returns the old value, so only the first update makes the call; otherwise
            // the second frame would queue another First.
            if (!std::exchange(asked, true)) Invoke(&Caller::First, 0);
        }
        void First() {
            journal->push_back("first");
            Invoke(&Caller::Second, 0);
        }
        void Second() { journal->push_back("second"); }
    };
    auto& c = t.world.CreateObject("o").AddComponent<Caller>();
    // The hooks use the pointer unchecked, so it has to be set before the first frame runs.
    c.journal = &t.journal;
    t.Frames(1);
    EXPECT_EQ(t.journal, (std::vector<std::string>{"update", "first"}));
    t.Frames(1);
    EXPECT_EQ(t.journal, (std::vector<std::string>{"update", "first", "update", "second"}));
}

TEST(DelayedCalls, DueInOneFrameTheyRunInDueOrderAndTiesInTheOrderMade) {
    CoreTestWorld t;
    struct Caller : Component {
        std::vector<std::string>* journal = nullptr;
        void A() { journal->push_back("a"); }
        void B() { journal->push_back("b"); }
        void C() { journal->push_back("c"); }
        void D() { journal->push_back("d"); }
    };
    auto& c = t.world.CreateObject("o").AddComponent<Caller>();
    c.journal = &t.journal;
    // All fall due within one frame of 1/3 s: d first by its time, then c, a, b as they were made.
    c.Invoke(&Caller::C, 0.2f);
    c.Invoke(&Caller::A, 0.2f);
    c.Invoke(&Caller::B, 0.2f);
    c.Invoke(&Caller::D, 0.1f);
    // 1/3 s is the longest frame the cap leaves whole, and it passes both the 0.1 s and the 0.2 s
    // delays at once.
    t.Frames(1, 1.0 / 3.0);
    EXPECT_EQ(t.journal, (std::vector<std::string>{"d", "c", "a", "b"}));
}

TEST(Sequences, WaitSecondsUntilAndFrame) {
    CoreTestWorld t;
    struct Seq : Component {
        std::vector<std::string> log;
        bool ready = false;
        Sequence Run() {
            log.push_back("begin");
            co_await NextFrame{};
            log.push_back("frame");
            co_await WaitSeconds{0.5f};
            log.push_back("seconds");
            co_await WaitUntil{[this] { return ready; }};
            log.push_back("until");
        }
    };
    auto& s = t.world.CreateObject("s").AddComponent<Seq>();
    s.StartSequence(s.Run());
    EXPECT_EQ(s.log, (std::vector<std::string>{"begin"})) << "runs to its first wait at once";
    t.Frames(1);
    EXPECT_EQ(s.log.size(), 2u);
    // The wait began during the first frame, so 29 more give about 0.483 s, just short of 0.5.
    t.Frames(29);
    EXPECT_EQ(s.log.size(), 2u);
    t.world.SetTimeScale(0);
    t.Frames(60);
    EXPECT_EQ(s.log.size(), 2u) << "scaled wait holds while paused";
    t.world.SetTimeScale(1);
    // The wait goes on from where the pause held it: 29 + 2 frames are about 0.517 s, which ends
    // it.
    t.Frames(2);
    EXPECT_EQ(s.log.size(), 3u);
    t.Frames(5);
    EXPECT_EQ(s.log.size(), 3u);
    s.ready = true;
    t.Frames(1);
    EXPECT_EQ(s.log.back(), "until");
}

TEST(Sequences, StopAllDeactivationAndSelfStop) {
    CoreTestWorld t;
    struct Seq : Component {
        int ticks = 0;
        Sequence Tick() {
            for (;;) {
                ++ticks;
                co_await NextFrame{};
            }
        }
        Sequence StopSelfAfter(int n) {
            for (int i = 0; i < n; ++i)
                co_await NextFrame{};
            // Stopping from inside doesn't cut the running code short; it goes on to its next wait
            // and is not resumed from there. The sequence's state therefore has to outlive this
            // call.
            StopAllSequences();
            co_await NextFrame{};
            ++ticks; // never reached: stopped before it resumes again
        }
    };
    Object& o = t.world.CreateObject("o");
    auto& s = o.AddComponent<Seq>();
    s.StartSequence(s.Tick());
    t.Frames(3);
    // One tick comes from the start itself, which runs to the first wait, and three from the
    // frames.
    EXPECT_EQ(s.ticks, 4);
    s.StopAllSequences();
    t.Frames(3);
    EXPECT_EQ(s.ticks, 4);

    // This start adds the fifth tick at once. Reactivating the object doesn't revive the sequence,
    // so the count stays at 5.
    s.StartSequence(s.Tick());
    o.SetActive(false);
    o.SetActive(true);
    t.Frames(3);
    EXPECT_EQ(s.ticks, 5) << "deactivation stops sequences for good";

    s.StartSequence(s.StopSelfAfter(2));
    t.Frames(5);
    EXPECT_EQ(s.ticks, 5);
}

} // namespace
