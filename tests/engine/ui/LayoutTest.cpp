#include "UiTestWorld.hpp"

#include "engine/animation/AnimationSystem.hpp"
#include "engine/animation/Animator.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace sr;
using namespace sr::test;
using ui::Rect;
using ui::Vec2;

namespace {

// The scale can be irrational, as with the square root below, so edges are compared to within a
// hundredth of a pixel.
void ExpectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
    EXPECT_NEAR(got.width, want.width, 0.01f);
    EXPECT_NEAR(got.height, want.height, 0.01f);
}

// A 200 x 100 button held 20 units off the bottom-right corner, and a bar stretched across the top
// with 40 units kept free at each side; on screens of other sizes and shapes.
TEST(UiLayout, AnchoredRectanglesFollowTheScreen) {
    struct Case {
        Vec2 screen;
        bool fit;
        float match;
        float scale;
    };
    const float blend = std::sqrt(1.25f); // 2400 x 1080: width ratio 1.25, height ratio 1
    // Fitting (the default) scales by the smaller ratio: the height's on wide screens, the width's
    // on 4:3 and on a phone held upright, so the whole reference layout is on screen.
    for (const Case& c :
         {Case{{1920, 1080}, false, 1, 1}, Case{{960, 540}, false, 1, 0.5f}, Case{{2400, 1080}, false, 1, 1},
          Case{{2400, 1080}, false, 0, 1.25f}, Case{{2400, 1080}, false, 0.5f, blend},
          Case{{2400, 1080}, true, 0, 1}, Case{{1024, 768}, true, 1, 1024 / 1920.0f},
          Case{{720, 1280}, true, 1, 720 / 1920.0f}}) {
        SCOPED_TRACE(testing::Message()
                     << c.screen.x << "x" << c.screen.y << " fit " << c.fit << " match " << c.match);
        UiTestWorld t;
        t.ui.SetScreenSize(c.screen.x, c.screen.y);
        Object& canvas = t.MakeCanvas("hud", 0);
        canvas.GetComponent<ui::Canvas>()->fit = c.fit;
        canvas.GetComponent<ui::Canvas>()->matchWidthOrHeight = c.match;
        Object& corner = t.world.CreateObject("power", &canvas);
        corner.AddComponent<ui::ScreenRect>(ui::ScreenRectDef{.anchorMin = {1, 1},
                                                              .anchorMax = {1, 1},
                                                              .pivot = {1, 1},
                                                              .anchoredPosition = {-20, -20},
                                                              .size = {200, 100}});
        Object& bar = t.world.CreateObject("bar", &canvas);
        bar.AddComponent<ui::ScreenRect>(ui::ScreenRectDef{.anchorMin = {0, 0},
                                                           .anchorMax = {1, 0},
                                                           .pivot = {0.5f, 0},
                                                           .anchoredPosition = {0, 10},
                                                           .size = {-80, 60}});
        Object& label = t.world.CreateObject("label", &corner); // no ScreenRect: fills its parent

        float s = c.scale, w = c.screen.x, h = c.screen.y;
        ExpectRect(*t.ui.PixelRect(corner), {w - 220 * s, h - 120 * s, 200 * s, 100 * s});
        ExpectRect(*t.ui.PixelRect(label), {w - 220 * s, h - 120 * s, 200 * s, 100 * s});
        ExpectRect(*t.ui.PixelRect(bar), {40 * s, 10 * s, w - 80 * s, 60 * s});
    }
}

// A notch and a system bar: canvases lay out in what is left, and the scale fits that.
TEST(UiLayout, CanvasesLayOutInTheSafeArea) {
    UiTestWorld t;
    t.ui.SetScreenSize(2400, 1180);
    t.ui.SetSafeInsets({.left = 240, .top = 0, .right = 240, .bottom = 100});
    Object& canvas = t.MakeCanvas("hud", 0);
    Object& corner = t.world.CreateObject("power", &canvas);
    corner.AddComponent<ui::ScreenRect>(ui::ScreenRectDef{.anchorMin = {1, 1},
                                                          .anchorMax = {1, 1},
                                                          .pivot = {1, 1},
                                                          .anchoredPosition = {-20, -20},
                                                          .size = {200, 100}});
    Object& fill = t.world.CreateObject("shade", &canvas); // no ScreenRect: fills the safe area
    ExpectRect(t.ui.SafeArea(), {240, 0, 1920, 1080});
    ExpectRect(*t.ui.PixelRect(corner), {2160 - 220, 1080 - 120, 200, 100});
    ExpectRect(*t.ui.PixelRect(fill), {240, 0, 1920, 1080});
    // Insets larger than the screen leave nothing, never a negative size.
    t.ui.SetSafeInsets({.left = 3000, .top = 0, .right = 0, .bottom = 0});
    EXPECT_EQ(t.ui.SafeArea().width, 0);
}

TEST(UiLayout, NestedStretchAndPlacingAtAScreenPoint) {
    UiTestWorld t;
    t.ui.SetScreenSize(960, 540);
    Object& canvas = t.MakeCanvas("hud", 0);
    Object& panel = t.MakeBox(canvas, "panel", {100, 100}, {800, 400});
    Object& inset = t.world.CreateObject("inset", &panel);
    inset.AddComponent<ui::ScreenRect>(
        ui::ScreenRectDef{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {-20, -40}});
    // The scale is 0.5, so the panel covers {50, 50, 400, 200} in pixels. The inset is 20 by 40
    // units smaller, which leaves 390 x 180 centred inside it, 5 and 10 pixels in from the edges.
    ExpectRect(*t.ui.PixelRect(inset), {55, 60, 390, 180});

    // A marker over a world point that a camera projected to window pixel (300, 200).
    Object& marker = t.world.CreateObject("marker", &panel);
    marker.AddComponent<ui::ScreenRect>(
        ui::ScreenRectDef{.anchorMin = {1, 0}, .anchorMax = {1, 0}, .size = {40, 40}});
    // The marker is anchored to the panel's top-right corner, pixel (450, 50), so the call must
    // turn the window point into an offset from there: 300 units left and 300 down. Its 40 units
    // are 20 pixels, centred on the point.
    ASSERT_TRUE(t.ui.PlaceAtScreenPoint(marker, {300, 200}));
    ExpectRect(*t.ui.PixelRect(marker), {290, 190, 20, 20});

    Object& outside = t.world.CreateObject("outside");
    // Without a canvas above it there is no scale or parent area to lay out in, hence no
    // rectangle.
    EXPECT_FALSE(t.ui.PixelRect(outside).has_value());
}

// The HUD's "showNext": a clip scales the next button in; it takes taps only where it has grown.
TEST(UiLayout, AnimatedScaleMovesTheHitArea) {
    UiTestWorld t;
    t.world.AddSystem(std::make_unique<AnimationSystem>());
    Object& hud = t.MakeCanvas("hud", 0);
    int clicks = 0;
    Object& next = t.world.CreateObject("next", &hud);
    next.AddComponent<ui::ScreenRect>(ui::ScreenRectDef{
        .anchorMin = {0, 0}, .anchorMax = {0, 0}, .anchoredPosition = {900, 450}, .size = {200, 100}});
    next.AddComponent<ui::Image>();
    next.AddComponent<ui::Button>().AddListener([&] { ++clicks; });
    // At zero scale the button has no area, so even a tap on its centre must miss.
    next.GetTransform().SetLocalScale({0, 0, 1});
    // The animator sits on the hud, and the track's path names the child to scale. The button must
    // stay at full size after the half-second clip for the last tap to count.
    auto& animator = hud.AddComponent<Animator>(AnimatorController::Create({
        .clips = {{.name = "showNext",
                   .length = 0.5f,
                   .tracks = {{.path = "next",
                               .property = TrackProperty::Scale,
                               .keys = {{0, {0, 0, 1}}, {0.5f, {1, 1, 1}}}}}}},
        .layers = {{.name = "base",
                    .states = {{.name = "Idle"}, {.name = "Show", .clip = "showNext", .hold = true}},
                    .transitions = {{.to = "Show", .trigger = "showNext"}}}},
    }));

    t.Tap(900, 450);
    EXPECT_EQ(clicks, 0);
    animator.SetTrigger("showNext");
    for (int i = 0; i < 15; ++i)
        t.Frames(1); // a quarter second: half grown
    // This point is 80 units left of the centre. Full size reaches 100 and half size only 50, so
    // the tap misses now and hits once the scale has passed 0.8.
    t.Tap(820, 450);
    EXPECT_EQ(clicks, 0);
    t.Tap(900, 450);
    EXPECT_EQ(clicks, 1);
    // Together with the first 15 frames this makes at least three quarters of a second, well past
    // the end of the clip.
    for (int i = 0; i < 30; ++i)
        t.Frames(1);
    t.Tap(820, 450);
    EXPECT_EQ(clicks, 2);
}

} // namespace
