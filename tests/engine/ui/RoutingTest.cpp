/*
 * Checks which control a pointer reaches and which events follow from it, for real fingers and for
 * presses made by name. Each test builds canvases and boxes in a fresh UiTestWorld, queues pointer
 * reports and runs a frame, since reports take effect in the frame's input stage. Results are read
 * from click counters, a HoldRecorder journal or the UI system's own queries. Those queries answer
 * at once, without a frame, so a test may change the scene and ask again directly.
 */
#include "UiTestWorld.hpp"

#include "engine/ui/Listener.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>

using namespace sr;
using namespace sr::test;
using Phase = sr::PointerReport::Phase;

namespace {

// Reference layout on the default 1920 x 1080 screen, so units are pixels.
TEST(UiRouting, TopmostControlTakesThePointer) {
    UiTestWorld t;
    // Made first but sorted above the base canvas.
    Object& top = t.MakeCanvas("popup", 5);
    Object& base = t.MakeCanvas("hud", 0);
    // One counter for each button, so a click that lands on the wrong one shows up as well as a
    // click that is missing.
    int a = 0, c = 0, popup = 0;
    Object& buttonA = t.MakeButton(base, "a", {0, 0}, {1000, 1000}, a);
    t.MakeButton(base, "c", {800, 0}, {400, 400}, c); // later sibling, over a
    t.MakeButton(top, "popup", {0, 800}, {400, 400}, popup);
    t.MakeBox(top, "panel", {1500, 0}, {400, 400}); // an image without a control
    // The label has no ScreenRect, so it fills button a, and its text catches the pointer. A tap
    // at (100, 100) therefore hits the label first and must still count for the button above it in
    // the tree.
    Object& label = t.world.CreateObject("label", &buttonA);
    label.AddComponent<ui::Text>(ui::TextDef{.text = "A", .raycastTarget = true});

    struct Tap {
        float x, y;
        int* counter; // expected to rise, or null when nothing may click
    };
    // The point (900, 100) is inside both a and c, and the later sibling c wins. At (100, 900) the
    // popup lies over a. The point (1600, 100) hits the plain panel, and (1100, 500) is right of a
    // and below c, so neither clicks.
    for (const Tap& tap : {Tap{100, 100, &a}, Tap{900, 100, &c}, Tap{100, 900, &popup},
                           Tap{1600, 100, nullptr}, Tap{1100, 500, nullptr}}) {
        int before[] = {a, c, popup};
        t.Tap(tap.x, tap.y);
        int after[] = {a, c, popup};
        // Comparing addresses picks out the one counter that may rise by 1. With a null counter
        // none matches, so all three differences must be 0.
        int* counters[] = {&a, &c, &popup};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(after[i] - before[i], counters[i] == tap.counter ? 1 : 0)
                << "tap " << tap.x << "," << tap.y;
    }

    top.SetActive(false); // the popup canvas hides: its button no longer covers a
    t.Tap(100, 900);
    // The first click on a came from the tap at (100, 100) in the loop, and this is the second.
    EXPECT_EQ(a, 2);

    auto* image = buttonA.GetComponent<ui::Image>();
    // The label has to go too, or its text would go on catching the pointer for the button while
    // the image is hidden.
    label.SetActive(false);
    image->SetShown(false); // a hidden image catches nothing
    t.Tap(100, 100);
    EXPECT_EQ(a, 2);
    image->SetShown(true);
    buttonA.GetComponent<ui::Button>()->interactable = false; // still covers, never clicks
    t.Tap(100, 100);
    EXPECT_EQ(a, 2);
    // The disabled button is still what the ray finds, so it shields whatever lies beneath it.
    EXPECT_EQ(t.ui.Raycast({100, 100}).control, &buttonA);
}

TEST(UiRouting, OneFingerHoldsWhileAnotherTaps) {
    UiTestWorld t;
    Object& hud = t.MakeCanvas("hud", 0);
    Object& power = t.MakeBox(hud, "power", {1500, 700}, {300, 300});
    auto& hold = power.AddComponent<HoldRecorder>();
    int jumps = 0;
    t.MakeButton(hud, "jump", {100, 700}, {300, 300}, jumps);

    // The frame delivers this press before the second finger arrives, so pointer 1 already holds
    // power when pointer 2 taps jump.
    t.Report(1, Phase::Down, 1600, 800);
    t.Frames(1);
    t.Tap(200, 800, 2);
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(hold.journal, (std::vector<std::string>{"down1"}));
    EXPECT_EQ(t.ui.PressedControl(1), &power);

    // Move and release are queued together and handled in one frame. The journal gains just the
    // release, since HoldRecorder notes no moves.
    t.Report(1, Phase::Move, 10, 10);
    t.Report(1, Phase::Up, 10, 10); // released off the control: it still hears the release
    t.Frames(1);
    EXPECT_EQ(hold.journal, (std::vector<std::string>{"down1", "up1"}));

    // A click needs the same pointer down and up on the button.
    t.Report(3, Phase::Down, 200, 800);
    // Pointer 4 lifts over the button without having pressed. Pointer 3 pressed it but lifts
    // elsewhere, and pointer 5 pressed elsewhere but lifts on it. None of the three makes a click,
    // so the count stays at 1.
    t.Report(4, Phase::Up, 200, 800);
    t.Report(3, Phase::Up, 900, 100);
    t.Report(5, Phase::Down, 900, 100);
    t.Report(5, Phase::Up, 200, 800);
    t.Frames(1);
    EXPECT_EQ(jumps, 1);
}

TEST(UiRouting, ControlsPressedByNameGoThroughTheInputStage) {
    UiTestWorld t;
    struct Hud : Component {
        int jumps = 0;
        void JumpButton() { ++jumps; }
    };
    Object& canvas = t.MakeCanvas("hud", 0);
    auto& hud = canvas.AddComponent<Hud>();
    auto& hold = t.MakeBox(canvas, "power", {1500, 700}, {300, 300}).AddComponent<HoldRecorder>();
    Object& jump = t.MakeBox(canvas, "jump", {100, 700}, {300, 300});
    jump.AddComponent<ui::Button>().AddListener(ui::Bind(hud, &Hud::JumpButton));
    Object& pause = t.world.CreateObject("pausePanel", &canvas);
    pause.AddComponent<ui::Image>(); // fills the screen, over everything
    pause.SetActive(false);

    ASSERT_TRUE(t.ui.Press("power"));
    EXPECT_TRUE(hold.journal.empty()) << "queued until the input stage";
    t.Frames(1);
    // The return value tells at once whether the control can be reached, while the click itself
    // waits for the next frame.
    ASSERT_TRUE(t.ui.Click("jump"));
    t.Frames(1);
    EXPECT_EQ(hud.jumps, 1);
    EXPECT_EQ(hold.journal.size(), 1u) << "the held control is not released by the tap";

    pause.SetActive(true);
    EXPECT_FALSE(t.ui.Click("jump")) << "covered";
    jump.SetActive(false);
    EXPECT_FALSE(t.ui.Click("jump")) << "hidden";
    EXPECT_FALSE(t.ui.Press("nothing"));
    // A release goes by the press still held, not by what lies on top now, so the pause panel that
    // blocks a click does not block it.
    EXPECT_TRUE(t.ui.Release("power")); // its press still counts under the panel
    t.Frames(1);
    EXPECT_EQ(hud.jumps, 1);
    // The pointer id belongs to the control pressed by name, so the press and the release carry
    // the same number, and the tap on jump used another.
    EXPECT_EQ(hold.journal,
              (std::vector<std::string>{"down" + std::to_string(t.ui.ScriptPointerId(hold.GetObject())),
                                        "up" + std::to_string(t.ui.ScriptPointerId(hold.GetObject()))}));
    EXPECT_FALSE(t.ui.Release("power")) << "nothing held any more";
}

// The bot finds all its controls in one walk; each must be the one FindControl gives, and it is
// kept as reachable exactly when a finger at its centre would land on it.
TEST(UiRouting, ControlsFoundTogetherAreTheOnesFoundOneByOne) {
    UiTestWorld t;
    int clicks = 0;
    Object& popup = t.MakeCanvas("popup", 5);
    Object& hud = t.MakeCanvas("hud", 0);
    t.MakeButton(popup, "next", {0, 0}, {100, 100}, clicks);
    t.MakeButton(hud, "next", {0, 0}, {100, 100}, clicks); // under the popup's
    Object& outer = t.MakeButton(hud, "jump", {0, 0}, {300, 300}, clicks);
    t.MakeButton(outer, "jump", {10, 10}, {50, 50}, clicks); // the child comes first
    t.MakeBox(hud, "power", {0, 0}, {100, 100});             // a picture, not a control
    t.MakeButton(hud, "kick", {0, 0}, {100, 100}, clicks).SetActive(false);
    Object& trick = t.MakeButton(hud, "trick", {400, 400}, {100, 100}, clicks);
    Object& label = t.world.CreateObject("label", &trick); // catches the pointer for its button
    label.AddComponent<ui::Text>(ui::TextDef{.text = "T", .raycastTarget = true});
    Object& fly = t.MakeButton(hud, "fly", {800, 0}, {0, 100}, clicks); // no area to press
    t.MakeButton(hud, "give-up", {1000, 0}, {100, 100}, clicks);
    Object& cover = t.MakeBox(hud, "cover", {1000, 0}, {60, 60}); // a later sibling over its centre
    Object& inner = t.world.CreateObject("inner", &hud);          // a canvas inside the hud's tree
    inner.AddComponent<ui::Canvas>(ui::CanvasDef{.sortingOrder = 9});
    t.MakeButton(inner, "lesson-next", {1500, 800}, {200, 100}, clicks);
    // The name "next" stands at index 0 and again at 6, to check that a repeated name gets an
    // answer in both places. "missing" belongs to no object and must give null.
    const std::vector<std::string> names = {"next",    "jump", "power", "kick",    "trick",
                                            "missing", "next", "fly",   "give-up", "lesson-next"};

    // The changes add up: they are applied to the same world one after another, so each reachable
    // set describes the scene after that step and those before it.
    struct Case {
        const char* what;
        std::function<void()> change;
        std::set<std::string> reachable;
    };
    // The name jump is in none of the sets. It finds the inner button, whose centre (35, 35) lies
    // under the popup's button and, with the popup gone, under the power picture. The hud's own
    // next, centred at (50, 50), is covered by power in the same way.
    const Case cases[] = {
        {"as built", [] {}, {"next", "trick", "lesson-next"}},
        {"without the popup", [&] { popup.SetActive(false); }, {"trick", "lesson-next"}},
        {"the label hidden", [&] { label.SetActive(false); }, {"trick", "lesson-next"}},
        {"the cover made clear",
         [&] { cover.GetComponent<ui::Image>()->raycastTarget = false; },
         {"trick", "give-up", "lesson-next"}},
        {"the fly button sized",
         [&] {
             // With no width the button had no area to press. Now it spans 800 to 900 across, and
             // nothing lies over its centre (850, 50).
             fly.GetComponent<ui::ScreenRect>()->size = {100, 100};
         },
         {"trick", "fly", "give-up", "lesson-next"}},
        {"the cover hidden as well",
         [&] { cover.GetComponent<ui::Image>()->SetShown(false); },
         {"trick", "fly", "give-up", "lesson-next"}},
        {"the trick button moved and scaled",
         [&] {
             trick.GetTransform().SetLocalPosition({550, 0, 0});
             trick.GetTransform().SetLocalScale({2, 0.5f, 1});
         },
         {"trick", "fly", "give-up", "lesson-next"}},
        {"the popup back",
         [&] { popup.SetActive(true); },
         {"next", "trick", "fly", "give-up", "lesson-next"}},
        {"on a larger screen",
         [&] { t.ui.SetScreenSize(2560, 1440); },
         {"next", "trick", "fly", "give-up", "lesson-next"}},
    };
    for (const Case& c : cases) {
        c.change();
        // No frame runs between the change and these calls, so they have to take the new layout
        // into account by themselves.
        const std::vector<Object*> found = t.ui.FindControls(names);
        const std::vector<Object*> reachable = t.ui.ReachableControls(names);
        ASSERT_EQ(found.size(), names.size());
        ASSERT_EQ(reachable.size(), names.size());
        for (size_t i = 0; i < names.size(); ++i) {
            Object* one = t.ui.FindControl(names[i]);
            EXPECT_EQ(found[i], one) << names[i] << ", " << c.what;
            std::optional<ui::Rect> rect = one ? t.ui.PixelRect(*one) : std::nullopt;
            // Works out the expected answer the slow way: the control needs an area, and a ray
            // through its centre must come back with that same control. Hitting a namesake does
            // not count.
            const bool reaches =
                rect && rect->width > 0 && rect->height > 0 && t.ui.Raycast(rect->Center()).control == one;
            EXPECT_EQ(reachable[i], reaches ? one : nullptr) << names[i] << ", " << c.what;
            EXPECT_EQ(reachable[i] != nullptr, c.reachable.count(names[i]) != 0)
                << names[i] << ", " << c.what;
        }
    }
    // Guards against a pass in which both ways of searching find nothing. The popup is shown again
    // by now, so next exists, while power stays null because it has no control.
    EXPECT_NE(t.ui.FindControls(names)[0], nullptr);
    EXPECT_EQ(t.ui.FindControls(names)[2], nullptr);
}

} // namespace
