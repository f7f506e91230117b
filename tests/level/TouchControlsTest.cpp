/*
 * Tests the touch controls of the level HUD, above all the power button: press, ramp and release.
 * While pressed, the button raises its value once per frame and passes it to the HUD, which shows
 * it on the slider and the web-angle indicator if a hero is registered. Whether a press or release
 * counts depends on the button's timer and coilDisable and on the HUD's canSwi, which the tests
 * set by hand. The last tests cover the flight buttons and how the controls fade or change colour.
 */
#include "LevelTestWorld.hpp"

#include "content/level/LevelHud.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/UiSystem.hpp"
#include "hero/Spider.hpp"
#include "level/FlyControlBut.hpp"
#include "level/Hud.hpp"
#include "level/PowerButton.hpp"

#include <gtest/gtest.h>

using namespace game;
using namespace game::test;

namespace {

/// The HUD of the level scene with its power button, a web-angle indicator and, when asked, a
/// registered hero that is never created (so no swing runs: these tests look at the button).
struct ButtonFixture : LevelTestWorld {
    Hud* hud = nullptr;
    PowerButton* button = nullptr;
    sr::Object* indicator = nullptr;

    explicit ButtonFixture(bool withHero = true) {
        hud = &content::level::BuildLevelHud(world);
        button = hud->powerButton.Get();
        indicator = &world.CreateObject("webAngle");
        // Starts hidden, so that its appearing can be put down to a press.
        indicator->SetActive(false);
        hud->webAngleO = indicator;
        if (withHero) {
            sr::Object& o = world.CreateObject("IdleHero");
            o.SetActive(false);
            hud->spider = &o.AddComponent<Spider>();
        }
        // Shown by hand because StartLevel, which would show the group, is not called here.
        hud->buttons->SetActive(true);
        Frames(1);
        // While this is false the button ignores both presses and releases, so the fixture leaves
        // it on.
        hud->canSwi = true;
    }
    // Both call the button's handlers directly, so a panel lying over the button makes no
    // difference, unlike a press through the UI system.
    void Down() { button->OnPointerDown({}); }
    void Up() { button->OnPointerUp({}); }
};

TEST(PowerRamp, RisesByFramesToItsTop) {
    ButtonFixture t;
    t.Down();
    EXPECT_TRUE(t.indicator->ActiveSelf());
    EXPECT_EQ(t.button->value, 0.0f); // no frame has ramped it yet
    std::vector<float> seen;
    for (int i = 0; i < 24; ++i) {
        t.Frames(1);
        seen.push_back(t.button->value);
    }
    // The first frame gives 4.3 and each later one adds 0.3, so frame 20 shows 10.0. Frame 21
    // reaches 10.3, the top, and the value stays there.
    for (int i = 0; i < 20; ++i)
        EXPECT_NEAR(seen[i], 4.3f + 0.3f * i, 1e-4f) << "frame " << i + 1;
    for (int i = 20; i < 24; ++i)
        EXPECT_NEAR(seen[i], 10.3f, 1e-4f) << "frame " << i + 1;
    // Frames, not seconds: a long frame raises it by one step only.
    ButtonFixture slow;
    slow.Down();
    // Two frames of a quarter second each: 4.3, then 4.6. A ramp measured in seconds would have
    // climbed much further in that half second.
    slow.Frames(2, 0.25);
    EXPECT_NEAR(slow.button->value, 4.6f, 1e-4f);
    // The HUD shows the power: slider value and the indicator at 4 degrees per unit.
    EXPECT_NEAR(t.hud->pSlider->Value(), 10.3f, 1e-4f);
    // 10.3 units at 4 degrees each.
    EXPECT_NEAR(t.indicator->GetTransform().EulerAngles().x, 41.2f, 1e-2f);
}

TEST(PowerRamp, RunsWithoutAHeroButTheHudShowsNothing) {
    ButtonFixture t(false);
    t.Down();
    t.Frames(3);
    // The third frame of the ramp: 4.3, 4.6, 4.9. The button counts by itself, and only the
    // display needs a hero.
    EXPECT_NEAR(t.button->value, 4.9f, 1e-4f);
    EXPECT_EQ(t.hud->pSlider->Value(), 0.0f);
    EXPECT_EQ(t.indicator->GetTransform().Rotation().w, 1.0f);
}

TEST(PowerRamp, IdleButtonHoldsNoPower) {
    ButtonFixture t;
    // A value left on a button that is not pressed is wiped by the next frame.
    t.button->value = 7;
    t.Frames(1);
    EXPECT_EQ(t.button->value, 0.0f);
    // The timer has run for two frames: the one in the fixture's constructor and the one above.
    EXPECT_NEAR(t.button->timer, 2.0f / 60.0f, 1e-5f);
}

TEST(PowerButtonRules, PressAndReleaseCountOnlyWhenAllowed) {
    enum class Act { Press, Release };
    struct Case {
        const char* name;
        Act act;
        bool armed;  // pressed before the act
        float timer; // seconds since the last swing
        bool canSwi;
        bool coilDisable;
        bool armedAfter; // pressed after the act
        bool swung;      // the release went through: timer restarted
    };
    const float rate = 0.5f;
    // The swing rate is an inclusive limit: at 0.5 seconds a press counts, at 0.49 it does not. A
    // coil swing treats the two acts differently, since a press still arms the button while a
    // release is ignored and leaves it armed.
    const Case cases[] = {
        {"press allowed", Act::Press, false, 0.5f, true, false, true, false},
        {"press too soon", Act::Press, false, 0.49f, true, false, false, false},
        {"press while swinging is locked", Act::Press, false, 1, false, false, false, false},
        {"press during a coil swing", Act::Press, false, 1, true, true, true, false},
        {"release allowed", Act::Release, true, 0.5f, true, false, false, true},
        {"release too soon", Act::Release, true, 0.2f, true, false, true, false},
        {"release while swinging is locked", Act::Release, true, 1, false, false, true, false},
        {"release during a coil swing", Act::Release, true, 1, true, true, true, false},
        {"release of an idle button", Act::Release, false, 1, true, false, false, false},
    };
    for (const Case& c : cases) {
        ButtonFixture t;
        t.button->swingRate = rate;
        // The flag, indicator, value and slider are set together to look like a press under way;
        // 6.1 is what the ramp shows on its seventh frame.
        t.button->pressed = c.armed;
        t.indicator->SetActive(c.armed);
        t.button->value = c.armed ? 6.1f : 0.0f;
        t.button->timer = c.timer;
        t.button->coilDisable = c.coilDisable;
        t.hud->canSwi = c.canSwi;
        t.hud->pSlider->SetValue(c.armed ? 6.1f : 0.0f);
        // No frame runs between the setup and the checks, so the timer cannot move on and can be
        // compared exactly.
        c.act == Act::Press ? t.Down() : t.Up();
        EXPECT_EQ(t.button->pressed, c.armedAfter) << c.name;
        EXPECT_EQ(t.indicator->ActiveSelf(), c.armedAfter) << c.name;
        EXPECT_EQ(t.button->timer, c.swung ? 0.0f : c.timer) << c.name;
        // The slider drops to 0 only when a release goes through. An ignored one leaves it at 6.1.
        EXPECT_EQ(t.hud->pSlider->Value(), c.swung ? 0.0f : (c.armed ? 6.1f : 0.0f)) << c.name;
    }
}

TEST(PowerButtonRules, IgnoredReleaseKeepsTheButtonArmed) {
    ButtonFixture t;
    t.Down();
    t.Frames(2);
    t.hud->canSwi = false;
    t.Up();
    // The ramp goes on after the ignored release although canSwi is false, and 30 more frames are
    // enough to reach the top.
    t.Frames(30);
    EXPECT_TRUE(t.button->pressed);
    EXPECT_TRUE(t.indicator->ActiveSelf());
    EXPECT_NEAR(t.button->value, 10.3f, 1e-4f);
    t.hud->canSwi = true;
    // The button waits for a release that is allowed, so a second one is needed to let go.
    t.Up();
    EXPECT_FALSE(t.button->pressed);
    EXPECT_FALSE(t.indicator->ActiveSelf());
}

TEST(PowerButton, FindsItsHudAndTheHeroThroughIt) {
    ButtonFixture t(false);
    EXPECT_EQ(t.button->hud.Get(), t.hud);
    sr::Object& o = t.world.CreateObject("IdleHero");
    o.SetActive(false);
    Spider& hero = o.AddComponent<Spider>();
    // Registering the hero passes him on to the power button and the flight buttons and brings up
    // the start panel.
    t.hud->FindSpider(hero);
    EXPECT_EQ(t.button->spider.Get(), &hero);
    for (const auto& fly : t.hud->flyControl)
        EXPECT_EQ(fly->spider.Get(), &hero);
    EXPECT_TRUE(t.hud->startLevel->ActiveSelf());
}

TEST(FlightButtons, EachHoldsItsOwnFlag) {
    ButtonFixture t;
    Spider& hero = *t.hud->spider;
    // The fixture sets the HUD's spider field directly. This call also hands the hero to the
    // flight buttons, which need him to set his flags.
    t.hud->FindSpider(hero);
    t.hud->startLevel->SetActive(false); // the start panel covers the screen until play starts
    t.hud->flyPanel->SetActive(true);
    auto& ui = *t.world.GetSystem<sr::ui::UiSystem>();
    ASSERT_TRUE(ui.Press("fly-up"));
    ASSERT_TRUE(ui.Press("fly-down"));
    t.Frames(1);
    EXPECT_TRUE(hero.upFly);
    EXPECT_TRUE(hero.downFly);
    // Both buttons are held, and letting go of one must leave the other's flag standing.
    ASSERT_TRUE(ui.Release("fly-up"));
    t.Frames(1);
    EXPECT_FALSE(hero.upFly);
    EXPECT_TRUE(hero.downFly);
    ASSERT_TRUE(ui.Release("fly-down"));
    t.Frames(1);
    EXPECT_FALSE(hero.downFly);
}

} // namespace

namespace {

TEST(TouchButtons, GoOutOfSightWhileKeysOrAGamepadPlayAndComeBackAtATouch) {
    ButtonFixture t;
    const auto opacity = [&](const sr::Ref<sr::Object>& group) {
        return group->GetComponent<sr::ui::Opacity>()->alpha;
    };
    struct Step {
        const char* press;
        float buttons;
    };
    sr::InputState& input = t.world.GetInput();
    // The order matters: each input follows one with the opposite effect, so every step after the
    // first has to change the opacity. Key hides, touch shows, gamepad hides, mouse shows.
    for (const Step& s :
         {Step{"none", t.hud->touchOpacity}, Step{"key", 0}, Step{"touch", t.hud->touchOpacity},
          Step{"gamepad", 0}, Step{"mouse", t.hud->touchOpacity}}) {
        SCOPED_TRACE(s.press);
        const std::string press = s.press;
        if (press == "key") input.SetKey("Space", true);
        if (press == "gamepad") input.SetKey("GamepadA", true, sr::InputKind::Gamepad);
        if (press == "touch" || press == "mouse")
            input.PushPointer(
                {.pointerId = press == "touch" ? 3 : 0, .phase = sr::PointerReport::Phase::Down});
        t.Frames(1);
        // Releases are sent in every step, even where nothing was pressed. After a touch they must
        // not count as key play and hide the buttons again, and after a key the buttons must stay
        // hidden once it is up.
        input.SetKey("Space", false);
        input.SetKey("GamepadA", false, sr::InputKind::Gamepad);
        t.Frames(1);
        EXPECT_FLOAT_EQ(opacity(t.hud->buttons), s.buttons);
        EXPECT_FLOAT_EQ(opacity(t.hud->flyPanel), s.buttons);
    }
    EXPECT_GT(t.hud->touchOpacity, 0.5f);
    EXPECT_LT(t.hud->touchOpacity, 1.0f) << "the street shows through a thumb's button";
}

} // namespace

namespace {

TEST(TouchButtons, PowerAndKickLookRefusedWhileAPressOfThemWouldBe) {
    ButtonFixture t;
    const auto power = [&] { return t.hud->powerImg->color; };
    // The HUD sets its colours during a frame, so each change below is followed by one before the
    // colour is read.
    t.Frames(1);
    EXPECT_EQ(power(), t.hud->powerReady);
    t.hud->canSwi = false; // the bomber shot, or the hero not started
    t.Frames(1);
    EXPECT_EQ(power(), t.hud->powerRefused);
    // Each lock is lifted before the next is set, so every refusal has a single cause.
    t.hud->canSwi = true;
    t.button->coilDisable = true; // the lock after a coil's bounce
    t.Frames(1);
    EXPECT_EQ(power(), t.hud->powerRefused);
    t.button->coilDisable = false;
    t.world.SetTimeScale(0); // a freeze: the bomber shot
    t.Frames(1);
    EXPECT_EQ(power(), t.hud->powerRefused);
    t.world.SetTimeScale(1);
    // A fight marks just the kick button as busy. The power button stays ready, as a swing is
    // still allowed.
    t.hud->spider->fighting = true;
    t.Frames(1);
    EXPECT_EQ(power(), t.hud->powerReady);
    EXPECT_EQ(t.hud->kickImg->color, t.hud->kickBusy);
    // With equal colours the checks above would pass without proving anything.
    EXPECT_NE(t.hud->powerReady, t.hud->powerRefused);
}

} // namespace
