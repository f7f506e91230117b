// SDL events, pushed into SDL's own queue, come out of the pump as the world's input.

#include "engine/window/EventPump.hpp"
#include "engine/input/Input.hpp"
#include "engine/window/FramePacer.hpp"
#include "tests/window/TestDisplay.hpp"

#include <SDL.h>

#include <functional>

using namespace sr;

namespace {

using Phase = PointerReport::Phase;

// Pushes hand-built events into SDL's own queue, has an EventPump turn them into an InputState,
// and checks that state and the returned PumpResult. The Push helpers only queue an event; the
// input state changes when Pump runs. A test frame is therefore push, Pump, check, EndFrame, and
// EndFrame clears the pressed and released edges and the pointer reports so they don't count again
// in the next frame. The frame pacing test at the end needs no window and works on made-up times.
void PushKey(SDL_Keycode key, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&e);
}
void PushMouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so the coordinates must go into the member that matches the type. The
    // motion event's own button mask stays zero, so a drag has to be recognised from the button
    // press before it.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}
// SDL gives finger positions as fractions of the window, 0 to 1, not as pixels like the mouse.
void PushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

// GoogleTest builds a new fixture for each test, so held keys, fingers and the last kind of press
// start over. SDL's queue is shared by the whole process, which is why SetUp pumps it once.
class Pump : public test::WindowTest {
protected:
    void SetUp() override {
        test::WindowTest::SetUp();
        // A skip or fatal failure in the base SetUp ends only that function, so without this
        // return the next line could dereference a window that was not made.
        if (IsSkipped() || HasFatalFailure()) return;
        pump = std::make_unique<EventPump>(*window);
        pump->Pump(input); // whatever the window system sent at opening
        input.EndFrame();
    }
    InputState input;
    std::unique_ptr<EventPump> pump;
};

TEST_F(Pump, KeysByNameWithEdgesAndTheBackKey) {
    PushKey(SDLK_SPACE, true);
    PushKey(SDLK_a, true);
    PushKey(SDLK_ESCAPE, true);
    PushKey(SDLK_LEFT, true);
    PushKey(SDLK_LEFT, false);
    pump->Pump(input);
    EXPECT_TRUE(input.KeyHeld("Space"));
    EXPECT_TRUE(input.KeyPressed("A"));
    EXPECT_TRUE(EventPump::BackKeyPressed(input));
    EXPECT_TRUE(input.KeyPressed("Left") && input.KeyReleased("Left") && !input.KeyHeld("Left"))
        << "a tap inside one frame still shows";
    input.EndFrame();

    // Space was not released in the first frame, so it is still held here, while its pressed edge
    // went with EndFrame.
    PushKey(SDLK_SPACE, true, true); // held down: the system repeats it
    PushKey(SDLK_a, false);
    pump->Pump(input);
    EXPECT_FALSE(input.KeyPressed("Space")) << "key repeats are no new presses";
    EXPECT_TRUE(input.KeyHeld("Space"));
    EXPECT_TRUE(input.KeyReleased("A"));
    EXPECT_FALSE(EventPump::BackKeyPressed(input)) << "held Escape is pressed only in its first frame";
}

TEST_F(Pump, MouseAndFingersBecomePointerReports) {
    PushMouse(SDL_MOUSEMOTION, 5, 5); // no button held: no report
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    PushMouse(SDL_MOUSEMOTION, 110, 210);
    PushMouse(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_RIGHT); // only the left button points
    PushFinger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    PushFinger(SDL_FINGERDOWN, 8, 0.75f, 0.5f);
    PushFinger(SDL_FINGERUP, 7, 0.5f, 0.25f);
    PushFinger(SDL_FINGERMOTION, 99, 0.1f, 0.1f); // a finger never seen going down
    PushMouse(SDL_MOUSEBUTTONUP, 120, 220);
    pump->Pump(input);
    const auto& p = input.Pointers();
    // Nine events give six reports, in the order pushed: left down, drag, fingers 7 and 8 down,
    // finger 7 up, left up.
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(p[0].pointerId, 0);
    EXPECT_EQ(p[0].phase, Phase::Down);
    EXPECT_FLOAT_EQ(p[0].x, 100);
    EXPECT_FLOAT_EQ(p[0].y, 200);
    EXPECT_EQ(p[1].phase, Phase::Move);
    EXPECT_EQ(p[2].pointerId, 8) << "finger ids count from 1 up, apart from the mouse";
    // Fractions are scaled to the 1280 x 720 window: 0.5 * 1280 = 640 and 0.25 * 720 = 180.
    EXPECT_FLOAT_EQ(p[2].x, 640);
    EXPECT_FLOAT_EQ(p[2].y, 180);
    EXPECT_EQ(p[3].pointerId, 9);
    EXPECT_EQ(p[4].pointerId, 8);
    EXPECT_EQ(p[4].phase, Phase::Up);
    EXPECT_EQ(p[5].pointerId, 0);
    EXPECT_EQ(p[5].phase, Phase::Up);
}

TEST_F(Pump, TheLastKindOfPressFollowsTheHandAndNotTheReleases) {
    EXPECT_EQ(input.LastKind(), InputKind::None);
    struct Step {
        std::function<void()> push;
        InputKind after;
    };
    // The steps share one input state, so their order matters: the mouse button pressed in the
    // second step is released in the fourth, after Space has taken over as the last kind.
    const Step steps[] = {
        {[] { PushMouse(SDL_MOUSEMOTION, 5, 5); }, InputKind::None},
        {[] { PushMouse(SDL_MOUSEBUTTONDOWN, 10, 10); }, InputKind::Mouse},
        {[] { PushKey(SDLK_SPACE, true); }, InputKind::Key},
        {[] { PushMouse(SDL_MOUSEBUTTONUP, 10, 10); }, InputKind::Key},
        {[] { PushFinger(SDL_FINGERDOWN, 4, 0.5f, 0.5f); }, InputKind::Touch},
        {[] { PushKey(SDLK_SPACE, false); }, InputKind::Touch},
        {[] { PushKey(SDLK_a, true, true); }, InputKind::Touch}, // a repeat is no press
        {[] { PushKey(SDLK_a, true); }, InputKind::Key},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        steps[i].push();
        pump->Pump(input);
        input.EndFrame();
        EXPECT_EQ(input.LastKind(), steps[i].after) << "step " << i << "; the kind stays across frames";
    }
    // Set on the input state directly, without an SDL event.
    input.SetKey("GamepadA", true, InputKind::Gamepad);
    EXPECT_EQ(input.LastKind(), InputKind::Gamepad);
    EXPECT_TRUE(PlaysByKeys(input.LastKind()));
    SDL_Event lost{}; // losing the focus lets go of everything, and says nothing of the hand
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&lost);
    EXPECT_TRUE(pump->Pump(input).focusLost);
    EXPECT_EQ(input.LastKind(), InputKind::Gamepad);
}

TEST_F(Pump, LosingFocusOrMinimisingLetsGoOfEverythingAndSaysSo) {
    for (Uint8 event : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
        PushKey(SDLK_d, true);
        PushMouse(SDL_MOUSEBUTTONDOWN, 10, 20);
        PushFinger(SDL_FINGERDOWN, 3, 0.5f, 0.5f);
        // Pumped on its own so the presses belong to an earlier frame; after EndFrame, the reports
        // found below can only come from the focus loss.
        EXPECT_FALSE(pump->Pump(input).focusLost);
        input.EndFrame();
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
        EXPECT_TRUE(pump->Pump(input).focusLost);
        EXPECT_FALSE(input.KeyHeld("D"));
        // No key-up was pushed: the pump itself has to produce the release, or D would stay held
        // after the window lost the keyboard.
        EXPECT_TRUE(input.KeyReleased("D"));
        // One release for the mouse button and one for the finger. With nothing left down, the
        // second pass can press the same things again.
        ASSERT_EQ(input.Pointers().size(), 2u);
        for (const auto& r : input.Pointers())
            EXPECT_EQ(r.phase, Phase::Up);
        input.EndFrame();
    }
}

TEST_F(Pump, F11AndAltEnterSwitchFullscreenAndReachNoControl) {
    struct Case {
        SDL_Keycode key;
        Uint16 mod;
        bool toggles;
        const char* reaches; // the key the game sees, or null
    };
    const Case cases[] = {{SDLK_F11, KMOD_NONE, true, nullptr},
                          {SDLK_RETURN, KMOD_LALT, true, nullptr},
                          {SDLK_KP_ENTER, KMOD_RALT, true, nullptr},
                          {SDLK_RETURN, KMOD_NONE, false, "Enter"},
                          {SDLK_RETURN, KMOD_LCTRL, false, "Enter"}};
    for (const Case& c : cases) {
        // Both halves of the keystroke are sent: only the press may toggle, since a toggle on
        // release as well would switch straight back.
        for (bool down : {true, false}) {
            SDL_Event e{};
            e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
            e.key.keysym.sym = c.key;
            // PushKey leaves the modifiers at zero, so these events are built by hand.
            e.key.keysym.mod = c.mod;
            SDL_PushEvent(&e);
            PumpResult r = pump->Pump(input);
            EXPECT_EQ(r.toggleFullscreen, down && c.toggles) << SDL_GetKeyName(c.key) << " mod " << c.mod;
            if (down && c.reaches) {
                EXPECT_TRUE(input.KeyPressed(c.reaches));
            }
            if (!c.reaches) {
                EXPECT_FALSE(input.KeyPressed("Enter") || input.KeyPressed("F11"));
            }
            input.EndFrame();
        }
    }
}

TEST_F(Pump, QuitAndResize) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_TRUE(pump->Pump(input).quit);

    SDL_SetWindowSize(window->Handle(), 640, 480);
    PumpResult r;
    // Up to 5 s: a loaded X server may take a while to confirm the new size.
    for (int i = 0; i < 500 && !r.resized; ++i) {
        // Each Pump returns a new result, so the loop stops at the first one that reports the
        // resize and keeps its width and height.
        r = pump->Pump(input);
        if (!r.resized) SDL_Delay(10);
    }
    ASSERT_TRUE(r.resized);
    EXPECT_EQ(r.width, 640);
    EXPECT_EQ(r.height, 480);
}

TEST(FramePacer, SteadyScheduleWithoutCatchUpBursts) {
    using namespace std::chrono;
    // The times are plain values passed in, so nothing here sleeps or depends on the machine's
    // speed.
    FramePacer::Clock::time_point t0{};
    auto period = FramePacer::Period(50);
    EXPECT_EQ(duration_cast<milliseconds>(period).count(), 20);
    EXPECT_EQ(duration_cast<microseconds>(FramePacer::Period(0)).count(), 16666) << "no target: 60 a second";
    EXPECT_EQ(FramePacer::NextDue(t0, t0 + 5ms, period), t0 + 20ms) << "early: wait for the period";
    // 10 ms late is under one period, so the due time stays at 20 ms and the lateness does not
    // shift later frames.
    EXPECT_EQ(FramePacer::NextDue(t0, t0 + 30ms, period), t0 + 20ms) << "a little late: keep the schedule";
    // Keeping to the schedule here would leave the frames of 20, 40, 60 and 80 ms all overdue and
    // run them in a burst.
    EXPECT_EQ(FramePacer::NextDue(t0, t0 + 95ms, period), t0 + 95ms) << "a long stall: start afresh from now";
}

} // namespace
