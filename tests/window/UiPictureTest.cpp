// The UI drawn over the 3D picture on Mesa's software renderer: images, sprites, a slider and a
// text checked pixel by pixel where the UI model puts them; and the time of a frame full of UI.

#include "engine/render/Camera.hpp"
#include "engine/render/gl/UiRenderer.hpp"
#include "engine/render/ui/SpriteAtlas.hpp"
#include "engine/render/ui/UiArt.hpp"
#include "engine/render/ui/UiDrawList.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ScreenRect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/SliderLook.hpp"
#include "engine/ui/UiSystem.hpp"
#include "tests/window/TestDisplay.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

using namespace sr;

namespace {

// An expected colour in the framebuffer's own scale, 0 to 255 a channel. Plain ints, so that Near
// can subtract without wrapping and print the values as numbers.
struct Rgb {
    int r, g, b;
};

// Rounds to the nearest step and drops the alpha: the sky's 0.35 green gives 89.25, so 89. For a
// see-through colour the result is not what the screen shows, as no blending is worked out here.
Rgb ToRgb(ui::Color c) {
    return {int(std::lround(c.r * 255)), int(std::lround(c.g * 255)), int(std::lround(c.b * 255))};
}

::testing::AssertionResult Near(const Image& img, ui::Vec2 at, Rgb want, int tolerance = 4) {
    // A point outside the picture is moved to the nearest edge pixel, so the read stays in bounds
    // but then tests that edge pixel. Fractions are cut off: 801.5 reads column 801.
    int x = std::clamp(int(at.x), 0, img.width - 1), y = std::clamp(int(at.y), 0, img.height - 1);
    const uint8_t* p = img.At(x, y);
    if (std::abs(p[0] - want.r) <= tolerance && std::abs(p[1] - want.g) <= tolerance &&
        std::abs(p[2] - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    // The message gives the pixel actually read, after clamping, which may not be the point asked
    // for.
    return ::testing::AssertionFailure()
           << "pixel (" << int(p[0]) << ", " << int(p[1]) << ", " << int(p[2]) << ") at " << x << "," << y
           << ", expected (" << want.r << ", " << want.g << ", " << want.b << ")";
}

// Brightness from 0 to 255 in whole numbers, with green weighted most. The ink of the text test,
// (13, 13, 26), gives 143 / 10 = 14, and the sky, (51, 89, 153), gives 84.
int Luma(const uint8_t* p) {
    return (p[0] * 3 + p[1] * 6 + p[2]) / 10;
}

// Adds a UI system, a canvas and a camera with a plain sky to the window test's world. The camera
// clears to a known colour, so a pixel the UI leaves free can be checked as exactly as one it
// covers.
class UiPicture : public test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A skip or a failed ASSERT in the base SetUp only returns from that function, so it has
        // to be asked about here. Without this the code below would go on with no window or
        // renderer attached.
        if (IsSkipped() || HasFatalFailure()) return;
        ui.SetScreenSize(float(render.DrawableWidth()), float(render.DrawableHeight()));
        Object& cam = world.CreateObject("camera");
        cam.AddComponent<Camera>().backgroundColor = {sky.r, sky.g, sky.b, 1};
        canvas.AddComponent<ui::Canvas>();
    }
    // Writes a picture under the build directory so a failed run can be looked at. A failed write
    // is an EXPECT, so the pixel checks that follow still run.
    void Keep(const Image& img, const char* name) {
        std::filesystem::path dir = std::filesystem::path(SR_BINARY_DIR) / "window-test-output";
        std::filesystem::create_directories(dir);
        Result<> written = WritePng(img, dir / name);
        EXPECT_TRUE(written) << written.GetError().message;
    }
    /// An image whose top-left corner lies `corner` reference units from the canvas's.
    Object& Box(Object& parent, std::string name, ui::Vec2 corner, ui::Vec2 size, ui::Color color,
                std::string sprite = {}) {
        Object& o = world.CreateObject(std::move(name), &parent);
        // Both anchors and the pivot sit at the parent's top-left corner, so the position is
        // measured from there and the size is taken as it stands, not added to a stretched parent.
        o.AddComponent<ui::ScreenRect>(ui::ScreenRectDef{.anchorMin = {0, 0},
                                                         .anchorMax = {0, 0},
                                                         .pivot = {0, 0},
                                                         .anchoredPosition = corner,
                                                         .size = size});
        o.AddComponent<ui::Image>(ui::ImageDef{.color = color, .sprite = std::move(sprite)});
        return o;
    }
    // Where the object lies in window pixels, the coordinates Near reads. Box works in reference
    // units, which can run past the window (x = 1500 on one 1280 wide), so checks must go through
    // here. The object needs a rectangle in the UI system.
    ui::Rect Px(const Object& o) const { return *ui.PixelRect(o); }

    const ui::Color sky{0.2f, 0.35f, 0.6f, 1};
    // These members are set up after the base class's world, which both need, and before SetUp,
    // which puts the Canvas component on the object.
    ui::UiSystem& ui = world.AddSystem(std::make_unique<ui::UiSystem>(world));
    Object& canvas = world.CreateObject("hud");
};

// Draws one frame and probes it at points worked out from each object's pixel rectangle, then
// presses the slider and probes a second frame.
TEST_F(UiPicture, ImagesSliderAndTextLandOnTheirRectangles) {
    const ui::Color paper{0.93f, 0.92f, 0.86f, 1}, ink{0.05f, 0.05f, 0.1f, 1}, red{0.9f, 0.1f, 0.1f, 1},
        green{0.1f, 0.8f, 0.3f, 1}, gold{1, 0.92f, 0.02f, 1}, track{0.35f, 0.35f, 0.4f, 1};
    Object& panel = Box(canvas, "panel", {150, 120}, {900, 300}, paper, "panel");
    Object& label = world.CreateObject("label", &panel);
    label.AddComponent<ui::Text>(ui::TextDef{.text = "Strandrunner 2048", .color = ink, .fontSize = 90});
    Object& plain = Box(canvas, "plain", {1200, 120}, {200, 200}, red);
    Object& circle = Box(canvas, "circle", {1500, 120}, {200, 200}, green, "circle");
    Object& star = Box(canvas, "star", {1200, 450}, {240, 240}, gold, "star");
    Object& bar = Box(canvas, "bar", {150, 600}, {900, 60}, track, "bar");
    // Half way, so the handle should sit at the bar's centre, with the fill to its left and bare
    // track to its right.
    bar.AddComponent<ui::Slider>(ui::SliderDef{.value = 0.5f});

    Image img = Draw();
    Keep(img, "ui-canvas.png");
    EXPECT_EQ(render.LastFrame().drawCalls, 3)
        << "over an empty scene, one call for each kind of quad, none of them overlapping another kind "
           "drawn after it: the sprites' edges, the plain parts (the panel's middle, the plain square, "
           "the insides of the shapes), the label over the panel";
    EXPECT_GT(render.LastFrame().uiQuads, 20u);

    // A plain rectangle: its colour up to its edges, the sky just outside them.
    ui::Rect p = Px(plain);
    EXPECT_TRUE(Near(img, p.Center(), ToRgb(red)));
    // The 1.5 keeps each probe off the edge pixel itself, where rounding could decide the colour.
    // With an edge at x = 800, the inside probe reads column 801 and the outside one column 798,
    // each the second from the edge.
    EXPECT_TRUE(Near(img, {p.x + 1.5f, p.y + 1.5f}, ToRgb(red))) << "inside the top-left corner";
    EXPECT_TRUE(Near(img, {p.x - 1.5f, p.Center().y}, ToRgb(sky))) << "left of it";
    EXPECT_TRUE(Near(img, {p.x + p.width + 1.5f, p.Center().y}, ToRgb(sky))) << "right of it";
    // Sprites: their shape's colour in the middle, the sky in the corners they leave free.
    ui::Rect c = Px(circle), s = Px(star);
    EXPECT_TRUE(Near(img, c.Center(), ToRgb(green)));
    // A tenth in from both sides is 0.4 widths from the centre each way, about 0.57 along the
    // diagonal, which is beyond the circle's radius of half a width.
    EXPECT_TRUE(Near(img, {c.x + 0.1f * c.width, c.y + 0.1f * c.height}, ToRgb(sky)));
    EXPECT_TRUE(Near(img, s.Center(), ToRgb(gold)));
    EXPECT_TRUE(Near(img, {s.x + 0.1f * s.width, s.y + 0.9f * s.height}, ToRgb(sky))) << "between two points";
    // Pixel rows count downwards, so a small share of the height is near the top.
    EXPECT_TRUE(Near(img, {s.Center().x, s.y + 0.16f * s.height}, ToRgb(gold))) << "the top point";
    // The panel's rounded corner leaves its very corner to the sky; its edge is still the panel.
    ui::Rect pn = Px(panel);
    EXPECT_TRUE(Near(img, {pn.x + 1.5f, pn.y + 1.5f}, ToRgb(sky)));
    // Probed at half height, away from the rounded corners, so the paper should reach almost to
    // the side.
    EXPECT_TRUE(Near(img, {pn.x + 3.5f, pn.Center().y}, ToRgb(paper)));
    EXPECT_TRUE(Near(img, {pn.x - 1.5f, pn.Center().y}, ToRgb(sky)));

    // The text: dark glyph pixels on the light panel, all inside the panel, across its middle.
    int dark = 0, darkOutside = 0, left = img.width, right = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // 60 lies between the ink's brightness of 14 and the sky's 84, the darkest of the
            // other colours this test names (red is 87, the track 90). A new colour in this scene
            // must stay above 60 or it counts as text.
            if (Luma(img.At(x, y)) > 60) continue;
            if (pn.Contains({float(x), float(y)})) {
                ++dark;
                left = std::min(left, x);
                right = std::max(right, x);
            } else {
                ++darkOutside;
            }
        }
    // The art can come without a font, and then there are no glyphs to measure. The other checks
    // still hold, so only these are left out.
    if (uidraw::SharedUiArt().font) {
        EXPECT_GT(dark, 2000) << "glyph strokes";
        EXPECT_EQ(darkOutside, 0);
        EXPECT_GT(right - left, pn.width * 0.6f) << "the line spans most of the panel";
        EXPECT_NEAR((left + right) / 2.0f, pn.Center().x, 6) << "centred";
        EXPECT_TRUE(Near(img, {pn.x + 20, pn.y + 20}, ToRgb(paper))) << "the panel around the text";
    }

    // The slider: filled to its middle, the track beyond, the handle on the value.
    ui::Rect b = Px(bar);
    // The expected fill comes from the look's own default, so a change to that default does not
    // break this check.
    EXPECT_TRUE(Near(img, {b.x + 0.25f * b.width, b.Center().y}, ToRgb(ui::SliderLookDef{}.fill)));
    EXPECT_TRUE(Near(img, {b.x + 0.75f * b.width, b.Center().y}, ToRgb(track)));
    EXPECT_TRUE(Near(img, b.Center(), {255, 255, 255})) << "the handle";

    // Held, the slider darkens, as every held control does.
    world.GetInput().PushPointer(
        {.pointerId = 1, .phase = PointerReport::Phase::Down, .x = b.x + 0.25f * b.width, .y = b.Center().y});
    Image held = Draw();
    const float k = uidraw::kPressedShade;
    // The shade multiplies each channel, so the track is expected at its colour times k and the
    // white handle at plain k. The handle is now looked for at a quarter, where the first picture
    // had the fill.
    EXPECT_TRUE(
        Near(held, {b.x + 0.75f * b.width, b.Center().y}, ToRgb({track.r * k, track.g * k, track.b * k, 1})));
    EXPECT_TRUE(Near(held, {b.x + 0.25f * b.width, b.Center().y}, ToRgb({k, k, k, 1})))
        << "the handle followed the finger";
}

// A loading picture over the whole screen hides the scene: the first frame shows it without the
// scene, the next draws the scene once behind it (its programs made ready), later ones skip it,
// and the scene is back the frame the picture goes.
TEST_F(UiPicture, APictureOverTheWholeScreenHidesTheScene) {
    const ui::Color cover{0.07f, 0.09f, 0.2f, 1};
    const ui::Vec2 screen = ui.ScreenSize();
    Object& loading = world.CreateObject("loading", &canvas);
    // Anchors at opposite corners stretch the rectangle with its parent, and the size is then
    // added to the parent's: zero covers the screen exactly. The reference is kept because the
    // size is changed further down.
    auto& stretched = loading.AddComponent<ui::ScreenRect>(
        ui::ScreenRectDef{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
    loading.AddComponent<ui::Image>(ui::ImageDef{.color = cover});
    const ui::Vec2 middle{screen.x / 2, screen.y / 2}, corner{screen.x - 2, screen.y - 2};
    std::vector<int> cameras;
    for (int frame = 0; frame < 3; ++frame) {
        Image img = Draw();
        // Counts the cameras drawn in that frame, which is how the test tells a skipped scene from
        // one drawn and then painted over. The pixels look the same either way.
        cameras.push_back(render.LastFrame().cameras);
        EXPECT_TRUE(Near(img, middle, ToRgb(cover))) << "frame " << frame;
        EXPECT_TRUE(Near(img, corner, ToRgb(cover))) << "frame " << frame;
    }
    EXPECT_EQ(cameras, (std::vector<int>{0, 1, 0}));
    loading.SetActive(false);
    Image img = Draw();
    EXPECT_EQ(render.LastFrame().cameras, 1);
    EXPECT_TRUE(Near(img, middle, ToRgb(sky)));
    // A cover that leaves a strip open, or lets the scene through, hides nothing.
    loading.SetActive(true);
    // A negative size on a stretched rectangle makes it smaller than its parent, here by 4 units
    // in height.
    stretched.size = {0, -4};
    Draw();
    EXPECT_EQ(render.LastFrame().cameras, 1);
    // The full size comes back first, so the alpha alone is what keeps the scene drawn in the next
    // frame.
    stretched.size = {0, 0};
    loading.GetComponent<ui::Image>()->color.a = 0.9f;
    Draw();
    EXPECT_EQ(render.LastFrame().cameras, 1);
}

// Draws one list of quads twice, whole and cut into pieces, and compares the two pictures channel
// by channel.
TEST_F(UiPicture, SpritesInPiecesDrawWhatTheWholeQuadsDraw) {
    // Every sprite at sizes from under a texel a pixel to well over, see-through and opaque, some
    // overlapping others and lettered over, so that both the pieces and their order show.
    const uidraw::UiArt& art = uidraw::SharedUiArt();
    const ui::Color tints[] = {{1, 1, 1, 0.72f}, {0.9f, 0.3f, 0.2f, 1}, {0.2f, 0.5f, 0.9f, 0.6f}};
    const ui::Vec2 sizes[] = {{170, 170}, {90, 130}, {260, 120}, {30, 30}, {400, 56}};
    float x = 10, y = 10, rowHeight = 0;
    int n = 0;
    for (const uidraw::Sprite& sprite : art.sprites.Sprites())
        for (const ui::Vec2& size : sizes) {
            // Starts a new row before a sprite would pass the right-hand side. If the tallest
            // sprite in the row was 170 high, the next row begins 136 lower and overlaps it by 34.
            if (x + size.x > 1900) {
                x = 10;
                y += rowHeight * 0.8f; // rows overlap a little
                rowHeight = 0;
            }
            // Tint and size fall out of step because there are three of one and five of the other:
            // the first sprite starts on tint 0, the second on 5 % 3 = 2. The count goes up here,
            // so the box names start at 1 and boxes 4, 8, 12 and so on get a label.
            const ui::Color tint = tints[n++ % 3];
            Object& o = Box(canvas, sprite.name + std::to_string(n), {x, y}, size, tint, sprite.name);
            if (n % 4 == 0) {
                Object& label = world.CreateObject("label", &o);
                label.AddComponent<ui::Text>(ui::TextDef{.text = "KICK", .fontSize = 30});
            }
            // A sprite 170 wide at x = 10 ends at 180, and the next one starts at 154.5.
            x += size.x * 0.85f; // each overlaps the one before it
            rowHeight = std::max(rowHeight, size.y);
        }
    std::vector<uidraw::UiQuad> quads;
    // Built once, straight from the UI model, and shared by both pictures, so any difference
    // between them comes from how the renderer draws and not from the layout.
    uidraw::UiDrawBuilder(art.sprites, art.font.get()).Build(ui, quads);
    Result<std::unique_ptr<gl::UiRenderer>> made = gl::UiRenderer::Create(art.sprites, art.font.get());
    ASSERT_TRUE(made) << made.GetError().message;
    // A renderer of the test's own, as Draw has to be called with the `whole` switch. It is local,
    // so it is gone before TearDown detaches the renderer and before the window and its context
    // go.
    std::unique_ptr<gl::UiRenderer> renderer = std::move(made.Value());
    const int w = render.DrawableWidth(), h = render.DrawableHeight();
    auto picture = [&](bool whole, int& calls) {
        glClearColor(sky.r, sky.g, sky.b, 1);
        // Both pictures must start from the same background, since the see-through sprites blend
        // with what is already there.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        calls = renderer->Draw(quads, float(w), float(h), w, h, whole);
        // Read before the swap: afterwards the contents of the back buffer are undefined.
        Image img = ReadFramebuffer(w, h);
        window->Swap();
        return img;
    };
    int wholeCalls = 0, pieceCalls = 0;
    const Image whole = picture(true, wholeCalls), pieces = picture(false, pieceCalls);
    Keep(pieces, "ui-pieces.png");
    int differ = 0, most = 0;
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px)
            for (int c = 0; c < 3; ++c) {
                const int d = std::abs(int(whole.At(px, py)[c]) - int(pieces.At(px, py)[c]));
                most = std::max(most, d);
                // Counts channel values, not pixels, so one pixel can add up to three.
                differ += d > 0 ? 1 : 0;
            }
    std::printf("sprites in pieces: %d channel values differ, by at most %d; %d calls against %d\n", differ,
                most, pieceCalls, wholeCalls);
    EXPECT_LE(most, 1) << "the pieces read the texels the whole quads read";
    // At 1280 x 720 the limit is 921 out of 2,764,800 channel values, about one in 3000.
    EXPECT_LT(differ, w * h / 1000) << "and only rounding tells them apart";
    EXPECT_LT(pieceCalls, wholeCalls) << "pieces of one kind that nothing covers share a call";
}

TEST_F(UiPicture, FrameFullOfControlsForThePerformanceNotes) {
    // A HUD and a pause menu at once: 48 buttons with labels, 8 sliders, a paragraph, over a sky.
    for (int i = 0; i < 48; ++i) {
        const int row = i / 8;
        // Eight to a row, six rows. The last button starts at (1650, 690) and ends at (1860, 800),
        // which leaves the sliders at y = 840 clear of them.
        ui::Vec2 corner{40 + float(i % 8) * 230, 40 + float(row) * 130};
        Object& b = Box(canvas, "button" + std::to_string(i), corner, {210, 110}, {0.95f, 0.8f, 0.2f, 0.95f},
                        i % 3 ? "button" : "button-round");
        b.AddComponent<ui::Button>();
        Object& label = world.CreateObject("label", &b);
        label.AddComponent<ui::Text>(ui::TextDef{.text = "BUTTON " + std::to_string(i), .fontSize = 34});
    }
    for (int i = 0; i < 8; ++i) {
        Object& s = Box(canvas, "slider" + std::to_string(i), {40 + float(i) * 230, 840}, {210, 28},
                        {0.1f, 0.1f, 0.12f, 0.7f}, "bar");
        // Spreads the values evenly from 0 for the first slider to 1 for the last, so both ends
        // and the steps between are drawn.
        s.AddComponent<ui::Slider>(ui::SliderDef{.value = float(i) / 7});
    }
    Object& text = world.CreateObject("paragraph", &canvas);
    text.AddComponent<ui::ScreenRect>(ui::ScreenRectDef{.anchorMin = {0, 0},
                                                        .anchorMax = {0, 0},
                                                        .pivot = {0, 0},
                                                        .anchoredPosition = {40, 900},
                                                        .size = {1800, 160}});
    text.AddComponent<ui::Text>(ui::TextDef{
        .text = "Hold Space to charge, let go to swing - J jump - L trick - K kick - W/S fly - P pause - "
                "Enter start - Esc back. Swing along the street, pick up coins, shields and coils, and "
                "reach the portal before the bomber catches you.",
        .color = {1, 1, 1, 1},
        .fontSize = 40,
        .alignment = ui::TextAlignment::UpperLeft});
    Image img = Draw();
    Keep(img, "ui-heavy.png");
    // On average more than four quads must share each call: 400 quads would have to take fewer
    // than 100.
    EXPECT_LT(size_t(render.LastFrame().drawCalls), render.LastFrame().uiQuads / 4)
        << "quads on one atlas share a call";

    // The figure for docs/performance.md.
    const double median = MedianFrameMs();
    std::printf("UI-heavy frame at 1280 x 720: median %.2f ms, %zu quads, %d draw call(s)\n", median,
                render.LastFrame().uiQuads, render.LastFrame().drawCalls);
}

} // namespace
