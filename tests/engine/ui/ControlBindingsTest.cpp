// Keys that work on-screen controls: press and release edges, held controls shared by two keys,
// the first shown control of a list, and controls that are hidden, covered or gone.

#include "UiTestWorld.hpp"

#include "engine/ui/ControlBindings.hpp"

#include <gtest/gtest.h>

using namespace sr;
using namespace sr::test;
using ui::BindingAction;

namespace {

/// A world whose key bindings run before the UI routes, as in the game.
struct BindingWorld : TestWorld {
    explicit BindingWorld(ui::BindingTable table)
        : bindings(world.AddSystem(std::make_unique<ui::ControlBindings>(std::move(table)))) {}

    ui::ControlBindings& bindings;
    ui::UiSystem& ui = world.AddSystem(std::make_unique<ui::UiSystem>(world));
    Object& hud = MakeCanvas();

    Object& MakeCanvas() {
        Object& o = world.CreateObject("hud");
        o.AddComponent<ui::Canvas>();
        return o;
    }
    Object& Box(std::string name, float x) {
        Object& o = world.CreateObject(std::move(name), &hud);
        o.AddComponent<ui::ScreenRect>(ui::ScreenRectDef{.anchorMin = {0, 0},
                                                         .anchorMax = {0, 0},
                                                         .pivot = {0, 0},
                                                         .anchoredPosition = {x, 0},
                                                         .size = {200, 200}});
        o.AddComponent<ui::Image>();
        return o;
    }
    HoldRecorder& Holdable(std::string name, float x) {
        return Box(std::move(name), x).AddComponent<HoldRecorder>();
    }
    Object& Clickable(std::string name, float x, int& clicks) {
        Object& o = Box(std::move(name), x);
        o.AddComponent<ui::Button>().AddListener([&clicks] { ++clicks; });
        return o;
    }
    void Key(const char* key, bool down) { world.GetInput().SetKey(key, down); }
};

std::string Down(const Object& o) {
    return "down" + std::to_string(ui::UiSystem::ScriptPointerId(o));
}
std::string Up(const Object& o) {
    return "up" + std::to_string(ui::UiSystem::ScriptPointerId(o));
}

TEST(ControlBindings, HoldKeysPressOnTheirPressAndReleaseWithTheLastKeyUp) {
    BindingWorld t({.bindings = {{"Space", BindingAction::Hold, {"power"}},
                                 {"GamepadA", BindingAction::Hold, {"power"}}}});
    HoldRecorder& power = t.Holdable("power", 0);
    const Object& o = power.GetObject();
    using Journal = std::vector<std::string>;

    t.Key("Space", true);
    t.Frames(1);
    EXPECT_EQ(power.journal, Journal{Down(o)}) << "pressed in the frame the key went down";
    EXPECT_EQ(t.ui.PressedControl(ui::UiSystem::ScriptPointerId(o)), &o);
    t.Frames(1);
    t.Key("GamepadA", true); // a second key on the held control does not press it again
    t.Frames(1);
    t.Key("Space", false);
    t.Frames(1);
    EXPECT_EQ(power.journal, Journal{Down(o)}) << "still held by the pad";
    t.Key("GamepadA", false);
    t.Frames(1);
    EXPECT_EQ(power.journal, (Journal{Down(o), Up(o)}));

    // Down and up between two frames: a tap, pressed and released in that frame.
    t.Key("Space", true);
    t.Key("Space", false);
    t.Frames(1);
    EXPECT_EQ(power.journal, (Journal{Down(o), Up(o), Down(o), Up(o)}));
    EXPECT_EQ(t.ui.PressedControl(ui::UiSystem::ScriptPointerId(o)), nullptr);
}

TEST(ControlBindings, HiddenCoveredOrMissingControlsTakeNothing) {
    BindingWorld t(
        {.bindings = {{"Space", BindingAction::Hold, {"power"}}, {"J", BindingAction::Click, {"jump"}}}});
    HoldRecorder& power = t.Holdable("power", 0);
    int jumps = 0;
    Object& jump = t.Clickable("jump", 300, jumps);

    power.GetObject().SetActive(false);
    jump.GetComponent<ui::Image>()->SetShown(false);
    t.Key("Space", true);
    t.Key("J", true);
    t.Frames(1);
    power.GetObject().SetActive(true); // shown while the key is held: only a new press counts
    jump.GetComponent<ui::Image>()->SetShown(true);
    t.Frames(1);
    t.Key("Space", false);
    t.Key("J", false);
    t.Frames(1);
    EXPECT_TRUE(power.journal.empty());
    EXPECT_EQ(jumps, 0);

    // A panel over the controls covers them from keys as from fingers.
    Object& panel = t.Box("panel", 0);
    panel.GetComponent<ui::ScreenRect>()->size = {1920, 1080};
    t.Key("Space", true);
    t.Key("J", true);
    t.Frames(1);
    t.Key("Space", false);
    t.Key("J", false);
    t.Frames(1);
    EXPECT_TRUE(power.journal.empty());
    EXPECT_EQ(jumps, 0);
    panel.SetActive(false);

    // A control hidden while held still hears its release, as from a finger.
    const int64_t id = ui::UiSystem::ScriptPointerId(power.GetObject());
    t.Key("Space", true);
    t.Frames(1);
    power.GetObject().GetComponent<ui::Image>()->SetShown(false);
    t.Key("Space", false);
    t.Frames(1);
    EXPECT_EQ(power.journal.size(), 2u);
    power.GetObject().GetComponent<ui::Image>()->SetShown(true);
    // A whole panel hidden while held: its handlers are off, but the press does not stay stuck.
    t.Key("Space", true);
    t.Frames(1);
    power.GetObject().SetActive(false);
    t.Key("Space", false);
    t.Frames(1);
    EXPECT_EQ(t.ui.PressedControl(id), nullptr);
    // One destroyed while held: the release finds nothing and nothing breaks.
    power.GetObject().SetActive(true);
    t.Key("Space", true);
    t.Frames(1);
    t.world.Destroy(power.GetObject());
    t.Frames(1);
    t.Key("Space", false);
    t.Frames(1);
}

TEST(ControlBindings, AKeyWorksTheFirstOfItsControlsThatIsShown) {
    BindingWorld t({.bindings = {{"GamepadA", BindingAction::Hold, {"power"}},
                                 {"GamepadA", BindingAction::Click, {"start", "next"}},
                                 {"Enter", BindingAction::Click, {"start", "next"}}}});
    int starts = 0, nexts = 0;
    Object& start = t.Clickable("start", 0, starts);
    Object& next = t.Clickable("next", 300, nexts);
    HoldRecorder& power = t.Holdable("power", 600);
    power.GetObject().SetActive(false);

    auto tap = [&](const char* key) {
        t.Key(key, true);
        t.Frames(1);
        t.Key(key, false);
        t.Frames(1);
    };
    tap("Enter");
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(nexts, 0) << "one control a press";
    start.SetActive(false);
    tap("Enter");
    EXPECT_EQ(nexts, 1);
    tap("GamepadA"); // no power button shown: the pad's A works the panel
    EXPECT_EQ(nexts, 2);
    next.SetActive(false);
    power.GetObject().SetActive(true);
    tap("GamepadA");
    EXPECT_EQ(power.journal.size(), 2u);
    EXPECT_EQ(nexts, 2);
}

TEST(ControlBindings, BackKeysReadOnlyInTheFrameTheyWentDown) {
    BindingWorld t({.backKeys = {"GamepadBack"}});
    InputState& input = t.world.GetInput();
    EXPECT_FALSE(t.bindings.BackKeyPressed(input));
    t.Key("GamepadBack", true);
    EXPECT_TRUE(t.bindings.BackKeyPressed(input));
    t.Frames(1);
    EXPECT_FALSE(t.bindings.BackKeyPressed(input)) << "held is not pressed again";
}

TEST(ControlBindings, TheBackKeyGoesBackFromAnOpenScreenBeforeItIsTheDevicesBackKey) {
    BindingWorld t({.backKeys = {"Escape"}, .backControls = {"inner-back", "outer-back"}});
    int inner = 0, outer = 0;
    Object& innerBack = t.Clickable("inner-back", 0, inner);
    Object& outerBack = t.Clickable("outer-back", 300, outer);
    EXPECT_TRUE(t.bindings.TakeBackKey(t.world));
    t.Frames(1);
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(outer, 0) << "one way back a press";
    innerBack.SetActive(false);
    EXPECT_TRUE(t.bindings.TakeBackKey(t.world));
    t.Frames(1);
    EXPECT_EQ(outer, 1);
    // Covered by another screen, a way back cannot be pressed either.
    t.Box("cover", 250);
    EXPECT_FALSE(t.bindings.TakeBackKey(t.world));
    outerBack.SetActive(false);
    EXPECT_FALSE(t.bindings.TakeBackKey(t.world));
    t.Frames(1);
    EXPECT_EQ(outer, 1);
}

TEST(ControlBindings, ASceneChangeForgetsWhatKeysHeld) {
    BindingWorld t({.bindings = {{"Space", BindingAction::Hold, {"power"}}}});
    HoldRecorder* next = nullptr;
    t.world.RegisterScene(1, [&](World& w) {
        Object& canvas = w.CreateObject("hud");
        canvas.AddComponent<ui::Canvas>();
        Object& o = w.CreateObject("power", &canvas);
        o.AddComponent<ui::Image>();
        next = &o.AddComponent<HoldRecorder>();
    });
    HoldRecorder& power = t.Holdable("power", 0);
    t.Key("Space", true);
    t.Frames(1);
    ASSERT_EQ(power.journal.size(), 1u);
    t.world.LoadScene(1);
    t.Frames(1);
    ASSERT_NE(next, nullptr);
    // The key held over the change neither releases the new control nor has pressed it.
    t.Key("Space", false);
    t.Frames(1);
    EXPECT_TRUE(next->journal.empty());
    t.Key("Space", true);
    t.Frames(1);
    EXPECT_EQ(next->journal.size(), 1u) << "the next press takes the new scene's control";
}

// Focus: every control a finger could reach is reached by keys too, bound or not: the focus key
// steps a highlight in reading order (skipping what a panel covers), its press key clicks it in
// place of its own binding, and a finger takes the highlight away.
TEST(ControlBindings, TheFocusStepsThroughEveryReachableControlAndPressesIt) {
    BindingWorld t(ui::BindingTable{.bindings = {{"Enter", BindingAction::Click, {"b"}}},
                                    .focusNextKeys = {"Tab"},
                                    .focusPrevKeys = {"GamepadLeftShoulder"},
                                    .focusPressKeys = {"Enter"}});
    int a = 0, b = 0, c = 0;
    t.Clickable("c", 500, c); // made first, but to the right
    t.Clickable("a", 0, a);
    t.Clickable("b", 250, b);
    Object& cover = t.Box("cover", 500); // a panel over c
    t.Frames(1);
    auto press = [&](const char* key) {
        t.world.GetInput().SetKey(key, true);
        t.Frames(1);
        t.world.GetInput().SetKey(key, false);
        t.Frames(1);
    };
    press("Enter");
    EXPECT_EQ(b, 1) << "no focus: Enter does its own work";
    press("Tab");
    ASSERT_TRUE(t.bindings.Focused());
    EXPECT_EQ(t.bindings.Focused()->Name(), "a");
    press("Tab");
    EXPECT_EQ(t.bindings.Focused()->Name(), "b");
    press("Tab");
    EXPECT_EQ(t.bindings.Focused()->Name(), "a") << "round again: c is covered";
    press("GamepadLeftShoulder");
    EXPECT_EQ(t.bindings.Focused()->Name(), "b");
    press("GamepadLeftShoulder");
    press("Enter");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1) << "the press went to the highlighted control only";
    cover.SetActive(false);
    press("GamepadLeftShoulder");
    EXPECT_EQ(t.bindings.Focused()->Name(), "c");
    t.world.GetInput().PushPointer(
        {.pointerId = 0, .phase = PointerReport::Phase::Down, .x = 5000, .y = 5000});
    t.Frames(1);
    EXPECT_FALSE(t.bindings.Focused()) << "a finger takes the focus away";
}

} // namespace
