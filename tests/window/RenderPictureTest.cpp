// Pictures drawn on Mesa's software renderer, checked pixel by pixel against the scene's numbers.

#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "engine/render/Trail.hpp"
#include "tests/window/TestDisplay.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>

using namespace sr;

namespace {

struct Rgb {
    int r, g, b;
};

Rgb ToRgb(Color c) {
    return {int(std::lround(c.r * 255)), int(std::lround(c.g * 255)), int(std::lround(c.b * 255))};
}

/// The pixel under a screen point (pixels, origin bottom left).
Rgb PixelAt(const Image& img, Vec3 screen) {
    int x = std::clamp(int(screen.x), 0, img.width - 1);
    int y = std::clamp(img.height - 1 - int(screen.y), 0, img.height - 1);
    const uint8_t* p = img.At(x, y);
    return {p[0], p[1], p[2]};
}
Rgb PixelAtRow(const Image& img, int x, int row) {
    const uint8_t* p = img.At(x, row);
    return {p[0], p[1], p[2]};
}

::testing::AssertionResult Near(Rgb got, Rgb want, int tolerance = 3) {
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << got.r << ", " << got.g << ", " << got.b << "), expected (" << want.r << ", "
           << want.g << ", " << want.b << ")";
}

class RenderPicture : public test::WindowTest {
protected:
    /// Keeps the picture in the build folder for a person to look at.
    void Keep(const Image& img, const char* name) {
        std::filesystem::path dir = std::filesystem::path(SR_BINARY_DIR) / "window-test-output";
        std::filesystem::create_directories(dir);
        Result<> written = WritePng(img, dir / name);
        EXPECT_TRUE(written) << written.GetError().message;
    }
    Camera& MakeCamera(Vec3 position, Vec3 angles, Color background) {
        Object& o = world.CreateObject("camera");
        o.GetTransform().SetPosition(position);
        o.GetTransform().SetEulerAngles(angles);
        Camera& c = o.AddComponent<Camera>();
        c.backgroundColor = background;
        return c;
    }
    MeshRenderer& Add(MeshPtr mesh, Vec3 position, Color color, Shading shading = Shading::Unlit) {
        Object& o = world.CreateObject("thing");
        o.GetTransform().SetPosition(position);
        return o.AddComponent<MeshRenderer>(std::move(mesh), Material(color, shading));
    }
    MeshPtr box = std::make_shared<const Mesh>(meshes::Box());
    MeshPtr ball = std::make_shared<const Mesh>(meshes::Sphere(1, 32, 16));
};

TEST_F(RenderPicture, ObjectsAppearWhereTheCameraSaysAndUnmirrored) {
    const Color sky{0.2f, 0.4f, 0.6f, 1}, red{0.9f, 0.1f, 0.1f, 1}, green{0.1f, 0.8f, 0.2f, 1},
        blue{0.1f, 0.2f, 0.9f, 1};
    // The side view of the street: on the +x side looking toward -x; +z must run to the right.
    Camera& cam = MakeCamera({10, 0, 0}, {0, 270, 0}, sky);
    Add(box, {0, 0, 3}, red);      // ahead along the street: right half
    Add(box, {0, 0, -3}, green);   // behind: left half
    Add(ball, {0, 2.5f, 0}, blue); // above: top half
    Image img = Draw();
    Keep(img, "known-scene.png");
    ASSERT_EQ(img.width, 1280);
    ASSERT_EQ(img.height, 720);

    EXPECT_TRUE(Near(PixelAtRow(img, 2, 2), ToRgb(sky))) << "top left corner";
    EXPECT_TRUE(Near(PixelAtRow(img, 1277, 717), ToRgb(sky))) << "bottom right corner";
    Vec3 r = cam.WorldToScreenPoint({0, 0, 3}), g = cam.WorldToScreenPoint({0, 0, -3}),
         b = cam.WorldToScreenPoint({0, 2.5f, 0});
    EXPECT_GT(r.x, 640);
    EXPECT_LT(g.x, 640);
    EXPECT_GT(b.y, 360);
    EXPECT_TRUE(Near(PixelAt(img, r), ToRgb(red))) << "red box";
    EXPECT_TRUE(Near(PixelAt(img, g), ToRgb(green))) << "green box";
    EXPECT_TRUE(Near(PixelAt(img, b), ToRgb(blue))) << "blue ball";
    // The box's edge lands where the projection puts it: just inside is red, just outside is sky.
    // (A box's face towards the camera is at x = 0.5.)
    Vec3 edge = cam.WorldToScreenPoint({0.5f, 0, 3.5f});
    EXPECT_TRUE(Near(PixelAt(img, {edge.x - 3, edge.y, 0}), ToRgb(red))) << "inside the right edge";
    EXPECT_TRUE(Near(PixelAt(img, {edge.x + 3, edge.y, 0}), ToRgb(sky))) << "outside the right edge";
}

TEST_F(RenderPicture, LetterboxBarsStayBlack) {
    const Color sky{0.3f, 0.5f, 0.3f, 1}, red{1, 0, 0, 1};
    Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 0}, sky);
    cam.viewport = {0.1f, 0.125f, 0.8f, 0.75f}; // bars on all four sides
    Add(box, {0, 0, 5}, red);
    Image img = Draw();
    PixelRect px = cam.PixelViewport(1280, 720); // bottom-left origin
    ASSERT_EQ(px, (PixelRect{128, 90, 1024, 540}));
    int top = 720 - (px.y + px.height); // first row of the viewport from the top
    EXPECT_TRUE(Near(PixelAtRow(img, 640, top - 2), {0, 0, 0})) << "bar above";
    EXPECT_TRUE(Near(PixelAtRow(img, 640, top + 2), ToRgb(sky))) << "inside, top edge";
    EXPECT_TRUE(Near(PixelAtRow(img, 640, 720 - px.y + 2), {0, 0, 0})) << "bar below";
    EXPECT_TRUE(Near(PixelAtRow(img, px.x - 2, 360), {0, 0, 0})) << "bar left";
    EXPECT_TRUE(Near(PixelAtRow(img, px.x + px.width + 2, 360), {0, 0, 0})) << "bar right";
    EXPECT_TRUE(Near(PixelAt(img, cam.WorldToScreenPoint({0, 0, 5})), ToRgb(red)));
    EXPECT_NEAR(cam.WorldToScreenPoint({0, 0, 5}).x, 640, 0.5f) << "centred in the viewport";
}

TEST_F(RenderPicture, WhatPeeksOutFromBehindAWallIsDrawnWhereItShows) {
    // A wall near the eye hides the middle of two tall boxes behind it: their tops above it and
    // the one's side beside it still show, through a viewport off the picture's corner so that
    // the cells where they show must land on the right pixels.
    const Color sky{0.2f, 0.3f, 0.4f, 1}, wallColor{0.8f, 0.8f, 0.2f, 1}, tallColor{0.9f, 0.2f, 0.5f, 1},
        sideColor{0.2f, 0.8f, 0.9f, 1};
    Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 0}, sky);
    cam.viewport = {0.1f, 0.125f, 0.8f, 0.75f};
    Add(std::make_shared<const Mesh>(meshes::Box({8, 6, 1})), {0, 0, 10}, wallColor);
    Add(std::make_shared<const Mesh>(meshes::Box({2, 30, 1})), {0, 6, 30}, tallColor);
    Add(std::make_shared<const Mesh>(meshes::Box({8, 2, 1})), {10, 0, 25}, sideColor);
    Image img = Draw();
    Keep(img, "peeking-boxes.png");
    EXPECT_EQ(render.LastFrame().instances, 3u) << "both peek out, so neither is left out";
    EXPECT_TRUE(Near(PixelAt(img, cam.WorldToScreenPoint({0, 0, 9.5f})), ToRgb(wallColor))) << "the wall";
    EXPECT_TRUE(Near(PixelAt(img, cam.WorldToScreenPoint({0, 12, 29.5f})), ToRgb(tallColor))) << "the top";
    EXPECT_TRUE(Near(PixelAt(img, cam.WorldToScreenPoint({12, 0, 24.5f})), ToRgb(sideColor))) << "the side";
    EXPECT_TRUE(Near(PixelAt(img, cam.WorldToScreenPoint({-6, 12, 30})), ToRgb(sky))) << "the sky";
}

TEST_F(RenderPicture, LightShadesAndFogCovers) {
    const Color sky{0, 0, 0, 1}, white{1, 1, 1, 1}, fog{0.6f, 0.2f, 0.8f, 1};
    Camera& cam = MakeCamera({0, 0, 0}, {0, 0, 0}, sky);
    // Sun from the camera's right (shining toward -x), no ambient light.
    Object& sun = world.CreateObject("sun");
    sun.GetTransform().SetEulerAngles({0, 270, 0});
    sun.AddComponent<Light>();
    render.Settings().ambientLight = Color::Black();
    Add(ball, {0, 0, 6}, white, Shading::Lit);
    MeshRenderer& far = Add(box, {0, 5, 20}, {0, 1, 0, 1}); // above the ball, unlit
    Image lit = Draw();
    Rgb right = PixelAt(lit, cam.WorldToScreenPoint({0.7f, 0, 5.4f}));
    Rgb left = PixelAt(lit, cam.WorldToScreenPoint({-0.7f, 0, 5.4f}));
    EXPECT_GT(right.r, 150) << "the side facing the sun is bright";
    EXPECT_LT(left.r, 10) << "the side away from it is dark without ambient light";
    EXPECT_EQ(right.r, right.g) << "white light on a white ball stays grey";

    render.Settings().fog = true;
    render.Settings().fogColor = fog;
    render.Settings().fogMode = FogMode::Linear;
    render.Settings().fogStart = 0;
    render.Settings().fogEnd = 40;
    Image fogged = Draw();
    Vec3 at = cam.WorldToScreenPoint(far.GetTransform().Position() - Vec3{0, 0, 0.5f});
    float f = FogFactor(render.Settings(), Distance({}, far.GetTransform().Position() - Vec3{0, 0, 0.5f}));
    EXPECT_TRUE(Near(PixelAt(fogged, at), ToRgb(Lerp(fog, {0, 1, 0, 1}, f)), 4)) << "fog factor " << f;
    EXPECT_TRUE(Near(PixelAtRow(fogged, 3, 3), ToRgb(sky))) << "fog leaves the background alone";
}

TEST_F(RenderPicture, TrailsAndParticlesShow) {
    const Color sky{0.1f, 0.1f, 0.1f, 1};
    Camera& cam = MakeCamera({0, 0, -10}, {0, 0, 0}, sky);
    Object& bomb = world.CreateObject("bomb");
    Trail& trail = bomb.AddComponent<Trail>();
    trail.time = 2;
    trail.startWidth = trail.endWidth = 0.5f;
    trail.startColor = trail.endColor = {1, 0.5f, 0, 1};
    for (int i = 0; i <= 10; ++i) {
        bomb.GetTransform().SetPosition({-4 + 0.4f * float(i), 2, 0});
        Draw(0.02);
    }
    Object& spark = world.CreateObject("spark");
    spark.GetTransform().SetPosition({2, -2, 0});
    ParticleEffect& fx = spark.AddComponent<ParticleEffect>(ParticleSettings{.burst = 200,
                                                                             .lifetime = 5,
                                                                             .speed = 0.5f,
                                                                             .startSize = 0.3f,
                                                                             .endSize = 0.3f,
                                                                             .startColor = {0, 1, 1, 1},
                                                                             .endColor = {0, 1, 1, 1}});
    fx.Play();
    Image img = Draw(0.02);
    Keep(img, "trail-and-sparks.png");
    EXPECT_TRUE(Near(PixelAt(img, cam.WorldToScreenPoint({-2, 2, 0})), {255, 128, 0})) << "along the trail";
    EXPECT_TRUE(Near(PixelAt(img, cam.WorldToScreenPoint({-2, 2.6f, 0})), ToRgb(sky))) << "beside the trail";
    EXPECT_TRUE(Near(PixelAt(img, cam.WorldToScreenPoint({2, -2, 0})), {0, 255, 255}))
        << "the burst's centre";
    EXPECT_EQ(render.LastFrame().drawCalls, 1) << "trails and particles share one call";
}

TEST_F(RenderPicture, TwoThousandInstancedBoxesInAFewCalls) {
    // The street's background: 2,000 alike boxes of varied colours, drawn instanced.
    const Color sky{0.5f, 0.7f, 0.9f, 1};
    Camera& cam = MakeCamera({0, 20, -40}, {20, 0, 0}, sky);
    Object& sun = world.CreateObject("sun");
    sun.GetTransform().SetEulerAngles({50, 30, 0});
    sun.AddComponent<Light>();
    MeshPtr building = std::make_shared<const Mesh>(meshes::Box({1.6f, 1, 1.6f}));
    std::vector<MeshRenderer*> boxes;
    for (int i = 0; i < 2000; ++i) {
        int row = i / 50, col = i % 50;
        float height = 1 + float((i * 7919) % 11);
        MeshRenderer& r =
            Add(building, {float(col - 25) * 2.2f, height / 2, float(row) * 2.5f},
                {0.3f + 0.05f * float(i % 9), 0.3f, 0.4f + 0.04f * float(i % 13), 1}, Shading::Unlit);
        r.GetTransform().SetLocalScale({1, height, 1});
        boxes.push_back(&r);
    }
    Image img = Draw();
    Keep(img, "instanced-boxes.png");
    // Alike boxes go out together: a few calls, each cut to the part of the picture where its
    // boxes are not hidden behind nearer ones.
    EXPECT_LE(render.LastFrame().drawCalls, 8);
    // The grid is wider than the picture: boxes wholly outside it are culled, the rest drawn.
    EXPECT_LT(render.LastFrame().instances, 2000u);
    EXPECT_GT(render.LastFrame().instances, 1500u);
    // A box of the nearest row, centred on screen, shows its own colour.
    MeshRenderer& front = *boxes[25];
    Vec3 face = front.GetTransform().Position() - Vec3{0, 0, 0.8f};
    EXPECT_TRUE(Near(PixelAt(img, cam.WorldToScreenPoint(face)), ToRgb(front.material.BaseColor())));
    std::set<int> colours;
    for (int y = 0; y < img.height; y += 4)
        for (int x = 0; x < img.width; x += 4) {
            const uint8_t* p = img.At(x, y);
            colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
        }
    EXPECT_GT(colours.size(), 50u) << "the boxes keep their own colours";

    // The figure for docs/performance.md.
    const double median = MedianFrameMs();
    std::printf("2,000 instanced boxes at 1280 x 720: median frame %.2f ms, %d draw call(s)\n", median,
                render.LastFrame().drawCalls);
}

} // namespace
