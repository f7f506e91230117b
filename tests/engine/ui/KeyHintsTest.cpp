// Key hints: the keys on the buttons while keys or a gamepad play, gone again for a finger.

#include "UiTestWorld.hpp"

#include "engine/ui/ControlBindings.hpp"
#include "engine/ui/KeyHints.hpp"

#include <gtest/gtest.h>

using namespace sr;
using namespace sr::test;
using ui::BindingAction;

namespace {

// Members are initialised in the order they are declared, so the bindings join the world before
// the UI system and the hints; the base class has already built the world they are added to.
struct HintWorld : TestWorld {
    // The back button has no entry among the bindings. It gets its key through backKeys and
    // backControls, so the test covers both ways a control can come by a tag.
    ui::ControlBindings& bindings = world.AddSystem(std::make_unique<ui::ControlBindings>(
        ui::BindingTable{.bindings = {{"J", BindingAction::Click, {"jump"}},
                                      {"GamepadX", BindingAction::Click, {"jump"}},
                                      {"Enter", BindingAction::Click, {"start", "next"}},
                                      {"GamepadDpadLeft", BindingAction::Click, {"left"}}},
                         .backKeys = {"Escape", "GamepadBack"},
                         .backControls = {"back"}}));
    ui::UiSystem& ui = world.AddSystem(std::make_unique<ui::UiSystem>(world));
    ui::KeyHints& hints = world.AddSystem(std::make_unique<ui::KeyHints>());
    Object& canvas = world.CreateObject("hud");

    HintWorld() { canvas.AddComponent<ui::Canvas>(); }
    Object& Button(const char* name) {
        Object& o = world.CreateObject(name, &canvas);
        o.AddComponent<ui::ScreenRect>();
        o.AddComponent<ui::Image>();
        o.AddComponent<ui::Button>();
        return o;
    }
    /// The text of the control's tag while it is shown, else "".
    static std::string Tag(Object& control) {
        // Looks at direct children named KeyHint and takes the first Text one level below. A
        // hidden tag is passed over, so it reads the same as no tag.
        for (Transform* child : control.GetTransform().Children()) {
            Object& tag = child->GetObject();
            if (tag.Name() != "KeyHint" || !tag.ActiveSelf()) continue;
            for (Transform* label : tag.GetTransform().Children())
                if (auto* text = label->GetObject().GetComponent<ui::Text>()) return text->text;
        }
        return "";
    }
    // Holds the key for one frame and lets it go for another, so the systems see both states
    // before the caller looks at a tag.
    void Press(const char* key, InputKind kind) {
        world.GetInput().SetKey(key, true, kind);
        Frames(1);
        world.GetInput().SetKey(key, false, kind);
        Frames(1);
    }
};

TEST(KeyHints, KeysShowOnTheirButtonsForTheHandInUse) {
    HintWorld t;
    Object& jump = t.Button("jump");
    Object& start = t.Button("start");
    Object& back = t.Button("back");
    Object& left = t.Button("left");
    t.Frames(1);
    EXPECT_EQ(HintWorld::Tag(jump), "") << "no key pressed yet";

    t.Press("K", InputKind::Key); // any key says the keyboard plays
    EXPECT_EQ(HintWorld::Tag(jump), "J");
    EXPECT_EQ(HintWorld::Tag(start), "Enter");
    EXPECT_EQ(HintWorld::Tag(back), "Esc");
    EXPECT_EQ(HintWorld::Tag(left), "") << "no keyboard key works it";

    // GamepadA is bound to nothing here, just like K. It still moves the tags to the gamepad: jump
    // goes from J to X, and left gains a tag it lacked.
    t.Press("GamepadA", InputKind::Gamepad);
    EXPECT_EQ(HintWorld::Tag(jump), "X");
    EXPECT_EQ(HintWorld::Tag(back), "Back");
    EXPECT_EQ(HintWorld::Tag(left), "D-pad Left");

    // A key chosen by the player is what the tag says.
    t.bindings.SetTable(t.world, ui::BindingTable{.bindings = {{"X", BindingAction::Click, {"jump"}}}});
    // The last press came from the gamepad, so a keyboard key is needed before keyboard tags can
    // be expected. The new table binds X alone, which is why start loses Enter.
    t.Press("K", InputKind::Key);
    EXPECT_EQ(HintWorld::Tag(jump), "X");
    EXPECT_EQ(HintWorld::Tag(start), "") << "no key works it now";

    // A finger: the tags go, also on a control hidden meanwhile and shown again.
    start.SetActive(false);
    // The point (5000, 5000) lies outside the 1920 x 1080 screen, so the touch lands on no button
    // and tells the hints just that a finger is in use.
    t.world.GetInput().PushPointer(
        {.pointerId = 1, .phase = PointerReport::Phase::Down, .x = 5000, .y = 5000});
    t.Frames(1);
    start.SetActive(true);
    t.Frames(1);
    EXPECT_EQ(HintWorld::Tag(jump), "");
    EXPECT_EQ(HintWorld::Tag(start), "");
}

} // namespace
