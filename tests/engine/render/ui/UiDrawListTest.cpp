// The UI's quad list, built headless from the UI model: where each graphic lands, in which order,
// with which part of which atlas, and how held controls and sliders look.

#include "../../ui/UiTestWorld.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/ui/SpriteAtlas.hpp"
#include "engine/render/ui/UiArt.hpp"
#include "engine/render/ui/UiDrawList.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/SliderLook.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace sr;
using namespace sr::test;
using uidraw::QuadTexture;
using uidraw::UiQuad;

namespace {

// A UI world together with the builder under test. Of and First read the quads of the latest
// Build, so a test must build again after changing the UI before it looks at the result.
struct UiDraw : UiTestWorld {
    const uidraw::UiArt& art = uidraw::SharedUiArt();
    // Initialised from art, which therefore has to be declared first. The font pointer is null on
    // a machine without a UI font; the label test skips itself then.
    uidraw::UiDrawBuilder builder{art.sprites, art.font.get()};
    std::vector<UiQuad> quads;

    // Layouts are given in units of a 1920 x 1080 reference, so at this size one unit is 2/3 of a
    // pixel.
    UiDraw() { ui.SetScreenSize(1280, 720); }
    // Each call replaces the earlier quads. The reference returned is to the member and so shows
    // the newest build.
    const std::vector<UiQuad>& Build() {
        builder.Build(ui, quads);
        return quads;
    }
    // Copies the quads in drawing order, so a result stays usable after the next Build.
    std::vector<UiQuad> Of(const Object& o) const {
        std::vector<UiQuad> out;
        for (const UiQuad& q : quads)
            if (q.source == &o) out.push_back(q);
        return out;
    }
    /// Index of the first quad of `o`, or -1.
    long First(const Object& o) const {
        auto it = std::find_if(quads.begin(), quads.end(), [&](const UiQuad& q) { return q.source == &o; });
        return it == quads.end() ? -1 : long(it - quads.begin());
    }
    Object& Sprite(Object& parent, std::string name, ui::Vec2 corner, ui::Vec2 size, std::string sprite) {
        Object& o = MakeBox(parent, std::move(name), corner, size);
        o.GetComponent<ui::Image>()->sprite = std::move(sprite);
        return o;
    }
};

// The smallest rectangle around all the quads. It starts inside out, so the first quad sets every
// side; an empty list would give a width of -2e9, which is why callers first assert that there are
// quads.
ui::Rect Bounds(const std::vector<UiQuad>& quads) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const UiQuad& q : quads) {
        x0 = std::min(x0, q.rect.x);
        y0 = std::min(y0, q.rect.y);
        x1 = std::max(x1, q.rect.x + q.rect.width);
        y1 = std::max(y1, q.rect.y + q.rect.height);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void ExpectRect(const ui::Rect& got, const ui::Rect& want, float tolerance = 0.01f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.width, want.width, tolerance);
    EXPECT_NEAR(got.height, want.height, tolerance);
}

// Touching edges count as inside, since the outer slices reach the edge of the sprite's cell.
bool Inside(const uidraw::UvRect& inner, const uidraw::UvRect& outer) {
    return inner.u0 >= outer.u0 && inner.v0 >= outer.v0 && inner.u1 <= outer.u1 && inner.v1 <= outer.v1;
}

TEST(UiDrawList, ImagesLieOnTheirPixelRectanglesInDrawingOrder) {
    UiDraw t;
    // Made first, sorted above: drawn last.
    Object& popup = t.MakeCanvas("popup", 5);
    Object& hud = t.MakeCanvas("hud", 0);
    Object& back = t.MakeBox(hud, "back", {0, 0}, {1920, 200});
    int clicks = 0;
    Object& play = t.MakeButton(hud, "play", {1500, 700}, {300, 300}, clicks);
    play.GetComponent<ui::Image>()->sprite = "circle";
    play.GetTransform().SetLocalPosition({-40, 10, 0}); // an animation's offset counts
    Object& panel = t.Sprite(popup, "panel", {600, 300}, {700, 400}, "panel");
    Object& inner = t.MakeBox(panel, "inner", {50, 50}, {100, 100});

    const auto& quads = t.Build();
    ASSERT_EQ(t.Of(back).size(), 1u);
    // The expected place comes from the UI model itself, so the drawn rectangle and the one the
    // model reports must agree.
    ExpectRect(t.Of(back)[0].rect, *t.ui.PixelRect(back));
    EXPECT_EQ(t.Of(back)[0].uv, t.art.sprites.White()) << "no sprite: a plain rectangle";
    EXPECT_EQ(t.Of(back)[0].texture, QuadTexture::Solid) << "with no texture to read";
    ASSERT_EQ(t.Of(play).size(), 1u);
    ExpectRect(t.Of(play)[0].rect, *t.ui.PixelRect(play));
    EXPECT_EQ(t.Of(play)[0].uv, t.art.sprites.Find("circle")->uv);

    // A panel is nine-sliced: its shape's edge falls on the rectangle, the quads reach past it by
    // the distance field's margin.
    std::vector<UiQuad> slices = t.Of(panel);
    // The slices come row by row, so index 4 is the middle one.
    ASSERT_EQ(slices.size(), 9u);
    const uidraw::Sprite& sprite = *t.art.sprites.Find("panel");
    ui::Rect px = *t.ui.PixelRect(panel);
    // Converts reference units to pixels: 720 / 1080 is 2/3, which makes the panel of 700 x 400
    // units about 467 x 267 pixels.
    float corner = sprite.cornerUnits * (720.0f / 1080.0f);
    float margin = corner * sprite.marginRatio;
    ExpectRect(Bounds(slices), {px.x - margin, px.y - margin, px.width + 2 * margin, px.height + 2 * margin});
    // The middle is set in by a corner on each side. The margin affects only the outer slices.
    ExpectRect(slices[4].rect, {px.x + corner, px.y + corner, px.width - 2 * corner, px.height - 2 * corner});
    // Its middle is opaque white in the atlas, so it goes out as a solid quad.
    ASSERT_TRUE(sprite.solidMiddle);
    EXPECT_EQ(slices[4].texture, QuadTexture::Solid);
    for (size_t i = 0; i < slices.size(); ++i)
        if (i != 4) {
            EXPECT_EQ(slices[i].texture, QuadTexture::Sprites);
            EXPECT_TRUE(Inside(slices[i].uv, sprite.uv));
        }

    // Canvases by sorting order, parents before children, earlier siblings first.
    EXPECT_LT(t.First(back), t.First(play));
    // The popup canvas was made before the hud, so this holds only if the sorting order outranks
    // the order of creation.
    EXPECT_LT(t.First(play), t.First(panel));
    EXPECT_LT(t.First(panel), t.First(inner));
    // The child of the panel in the topmost canvas, hence the last quad of the whole list.
    EXPECT_EQ(quads.back().source, &inner);
}

TEST(UiDrawList, HiddenEmptyAndClearGraphicsAddNothing) {
    UiDraw t;
    Object& hud = t.MakeCanvas("hud", 0);
    Object& hidden = t.MakeBox(hud, "hidden", {0, 0}, {100, 100});
    hidden.GetComponent<ui::Image>()->SetShown(false);
    Object& inactive = t.MakeBox(hud, "inactive", {0, 0}, {100, 100});
    Object& child = t.MakeBox(inactive, "child", {0, 0}, {50, 50});
    // The child stays active itself and must vanish through its parent.
    inactive.SetActive(false);
    Object& shrunk = t.MakeBox(hud, "shrunk", {0, 0}, {100, 100});
    shrunk.GetTransform().SetLocalScale({0, 0, 1}); // a button still to grow in
    Object& clear = t.MakeBox(hud, "clear", {0, 0}, {100, 100});
    clear.GetComponent<ui::Image>()->color.a = 0;
    Object& shown = t.MakeBox(hud, "shown", {0, 0}, {100, 100});
    Object& off = t.MakeCanvas("off", 1);
    t.MakeBox(off, "onOffCanvas", {0, 0}, {100, 100});
    // Turning the canvas off has to take its box along.
    off.GetComponent<ui::Canvas>()->SetEnabled(false);

    t.Build();
    for (const Object* o : {&hidden, &inactive, &child, &shrunk, &clear})
        EXPECT_TRUE(t.Of(*o).empty()) << o->Name();
    // Counting the whole list also covers the box on the disabled canvas, which no variable refers
    // to.
    ASSERT_EQ(t.quads.size(), 1u);
    EXPECT_EQ(t.quads[0].source, &shown);
}

TEST(UiDrawList, OpacityFadesAWholeGroupAndAtNoneDrawsItButItsControlsStillTakePresses) {
    UiDraw t;
    Object& hud = t.MakeCanvas("hud", 0);
    Object& group = t.MakeBox(hud, "group", {0, 0}, {800, 400});
    group.GetComponent<ui::Image>()->color = {1, 1, 1, 0.8f};
    // Kept by reference so that the same group can be faded out completely further down.
    auto& opacity = group.AddComponent<ui::Opacity>(0.5f);
    Object& inner = t.MakeBox(group, "inner", {0, 0}, {400, 400});
    inner.AddComponent<ui::Opacity>(0.5f);
    int clicks = 0;
    Object& button = t.MakeButton(inner, "jump", {0, 0}, {200, 200}, clicks);
    Object& beside = t.MakeBox(hud, "beside", {1000, 0}, {100, 100});

    t.Build();
    // The image's own alpha times the group's opacity: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(t.Of(group).at(0).color.a, 0.4f);
    EXPECT_FLOAT_EQ(t.Of(inner).at(0).color.a, 0.25f) << "opacities multiply down the tree";
    // The button has no Opacity of its own and takes the product of its ancestors, 0.5 * 0.5. The
    // group's image alpha of 0.8 isn't passed down.
    EXPECT_FLOAT_EQ(t.Of(button).at(0).color.a, 0.25f);
    EXPECT_FLOAT_EQ(t.Of(beside).at(0).color.a, 1.0f) << "a sibling keeps its own";

    opacity.alpha = 0;
    t.Build();
    // Zero at the top of the group removes the quads of everything below it, whatever the
    // opacities further down.
    for (const Object* o : {&group, &inner, &button})
        EXPECT_TRUE(t.Of(*o).empty()) << o->Name();
    EXPECT_EQ(t.Of(beside).size(), 1u);
    ASSERT_TRUE(t.ui.Click("jump")) << "out of sight, still there for a key";
    t.Frames(1);
    EXPECT_EQ(clicks, 1);
}

TEST(UiDrawList, AHeldControlIsDarkerUntilLetGo) {
    UiDraw t;
    Object& hud = t.MakeCanvas("hud", 0);
    int clicks = 0;
    Object& button = t.MakeButton(hud, "jump", {0, 0}, {300, 300}, clicks);
    button.GetComponent<ui::Image>()->color = {1, 0.5f, 0.2f, 0.9f};
    Object& power = t.MakeBox(hud, "power", {600, 0}, {300, 300});
    power.AddComponent<HoldRecorder>();
    auto colourOf = [&](const Object& o) { return t.Of(o).at(0).color; };

    // The button covers 200 x 200 pixels at this screen size, so the point (100, 100) is its
    // centre.
    t.Report(0, PointerReport::Phase::Down, 100, 100); // the mouse holds the button
    ASSERT_TRUE(t.ui.Press("power"));                  // a key binding holds the power control
    t.Frames(1);
    t.Build();
    // The shade multiplies red, green and blue but leaves alpha alone, so a held control doesn't
    // turn more see-through.
    const float k = uidraw::kPressedShade;
    EXPECT_EQ(colourOf(button), (ui::Color{k, 0.5f * k, 0.2f * k, 0.9f}));
    EXPECT_EQ(colourOf(power), (ui::Color{k, k, k, 1}));

    t.Report(0, PointerReport::Phase::Up, 100, 100);
    ASSERT_TRUE(t.ui.Release("power"));
    t.Frames(1);
    // Quads keep the colours of the build that made them, so the release shows only after another
    // one.
    t.Build();
    EXPECT_EQ(colourOf(button), (ui::Color{1, 0.5f, 0.2f, 0.9f}));
    EXPECT_EQ(colourOf(power), (ui::Color{1, 1, 1, 1}));
    // Pressing and letting go over the button still counts as one click, and the hold on the other
    // control adds none to it.
    EXPECT_EQ(clicks, 1);
}

TEST(UiDrawList, SliderFillsToItsValueAndShowsAHandleOnlyWhenInteractable) {
    UiDraw t;
    t.ui.SetScreenSize(1920, 1080); // reference units are pixels
    Object& hud = t.MakeCanvas("hud", 0);
    Object& volume = t.MakeBox(hud, "volume", {100, 100}, {400, 40});
    volume.GetComponent<ui::Image>()->color = {0.1f, 0.1f, 0.1f, 1};
    // A value of 2 in a range of 0 to 8 is a quarter, so the fill covers 100 of the 400 pixels and
    // ends at x = 200, where the handle is centred.
    auto& slider = volume.AddComponent<ui::Slider>(ui::SliderDef{.minValue = 0, .maxValue = 8, .value = 2});
    Object& meter = t.MakeBox(hud, "meter", {100, 300}, {400, 40});
    meter.GetComponent<ui::Image>()->sprite = "bar";
    meter.AddComponent<ui::Slider>(ui::SliderDef{.value = 0.5f, .interactable = false});
    const ui::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    // Two colours found nowhere else in the meter, so that its quads can be told apart by colour.
    // Their number isn't fixed in advance, because the bar sprite is sliced.
    meter.AddComponent<ui::SliderLook>(ui::SliderLookDef{.fill = red, .handle = blue});

    t.Build();
    std::vector<UiQuad> v = t.Of(volume);
    ASSERT_EQ(v.size(), 3u) << "background, fill, handle";
    ExpectRect(v[0].rect, {100, 100, 400, 40});
    ExpectRect(v[1].rect, {100, 100, 100, 40}); // a quarter of the way
    // This slider has no SliderLook, so it is drawn with that definition's default colours.
    EXPECT_EQ(v[1].color, ui::SliderLookDef{}.fill);
    ui::Vec2 handleCentre = v[2].rect.Center();
    EXPECT_NEAR(handleCentre.x, 200, 0.01f);
    EXPECT_NEAR(handleCentre.y, 120, 0.01f);
    EXPECT_EQ(v[2].uv, t.art.sprites.Find("circle")->uv);

    // A display bar: background and fill share the round-ended sprite, no handle.
    std::vector<UiQuad> m = t.Of(meter);
    std::vector<UiQuad> fill;
    for (const UiQuad& q : m) {
        EXPECT_NE(q.color, blue) << "no handle";
        if (q.color == red) fill.push_back(q);
    }
    ASSERT_FALSE(fill.empty());
    // The bar's corner size is far larger than the meter, so the corner is held to half the
    // height, 40 / 2 = 20 pixels, and the margin scales with that.
    float margin = 20 * t.art.sprites.Find("bar")->marginRatio; // round ends: corners of half the height
    // Half of the 400 pixels is filled, and the sliced quads reach past this area by the margin on
    // every side.
    ExpectRect(Bounds(fill), {100 - margin, 300 - margin, 200 + 2 * margin, 40 + 2 * margin});

    slider.SetValue(0);
    t.Build();
    // The background and the handle remain.
    EXPECT_EQ(t.Of(volume).size(), 2u) << "an empty slider has no fill";
}

TEST(UiDrawList, UnknownSpriteIsAPlainRectangleLoggedOnce) {
    UiDraw t;
    Object& hud = t.MakeCanvas("hud", 0);
    Object& odd = t.Sprite(hud, "odd", {0, 0}, {100, 100}, "no-such-sprite");
    // The log is shared, so lines left by earlier tests would otherwise be counted below.
    Log::Clear();
    t.Build();
    // The second build uses the same builder, which must not report the missing sprite again.
    t.Build();
    ASSERT_EQ(t.Of(odd).size(), 1u);
    EXPECT_EQ(t.Of(odd)[0].uv, t.art.sprites.White());
    EXPECT_EQ(std::count(Log::Lines().begin(), Log::Lines().end(),
                         "no sprite 'no-such-sprite'; drawn as a plain rectangle"),
              1);
}

TEST(UiDrawList, LabelsAreGlyphsCentredInTheirControl) {
    UiDraw t;
    if (!t.art.font) GTEST_SKIP() << "no UI font on this machine";
    Object& hud = t.MakeCanvas("hud", 0);
    int clicks = 0;
    Object& start = t.MakeButton(hud, "start", {600, 400}, {600, 200}, clicks);
    Object& label = t.world.CreateObject("label", &start);
    const ui::Color ink{0.05f, 0.05f, 0.1f, 1};
    label.AddComponent<ui::Text>(ui::TextDef{.text = "START", .color = ink, .fontSize = 60});

    t.Build();
    std::vector<UiQuad> glyphs = t.Of(label);
    // One quad for each letter of START.
    ASSERT_EQ(glyphs.size(), 5u);
    ui::Rect px = *t.ui.PixelRect(start);
    ui::Rect ink_ = Bounds(glyphs);
    EXPECT_NEAR(ink_.Center().x, px.Center().x, 4.0f);
    // Looser than the horizontal check, because the ink of capitals need not sit at the middle of
    // the line. The button is about 133 pixels high, which allows some 27 pixels.
    EXPECT_NEAR(ink_.Center().y, px.Center().y, 0.2f * px.height);
    for (const UiQuad& q : glyphs) {
        EXPECT_EQ(q.texture, QuadTexture::Glyphs);
        EXPECT_EQ(q.color, ink);
    }
    EXPECT_LT(t.First(start), t.First(label)) << "the button's image lies under its label";

    // The font size counts in reference units: on a screen half as high the text is half as wide.
    float wide = ink_.width;
    t.ui.SetScreenSize(640, 360);
    t.Build();
    // Both sides of the screen are halved, so the scale drops from 2/3 to 1/3. The tolerance
    // leaves room for glyphs being placed on whole pixels.
    EXPECT_NEAR(Bounds(t.Of(label)).width, wide / 2, 2.0f);
}

} // namespace
