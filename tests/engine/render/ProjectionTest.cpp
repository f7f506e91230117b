#include "engine/render/Projection.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace sr;

namespace {

constexpr float kTan30 = 0.57735027f;

TEST(Projection, CameraSpaceIsNotMirrored) {
    // Camera at the origin, unturned: looks along +z, +x right, +y up, on a 1280 x 720 screen.
    CameraView cam;
    struct Case {
        const char* what;
        Vec3 world;
        float x, y, z;
    };
    const float aspect = 1280.0f / 720.0f;
    const Case cases[] = {
        {"straight ahead", {0, 0, 10}, 640, 360, 10},
        {"top edge of the field of view", {0, 10 * kTan30, 10}, 640, 720, 10},
        {"right edge", {10 * kTan30 * aspect, 0, 10}, 1280, 360, 10},
        {"left and low", {-5 * kTan30 * aspect, -5 * kTan30, 10}, 320, 180, 10},
    };
    for (const Case& c : cases) {
        Vec3 s = WorldToScreen(cam, c.world, 1280, 720);
        EXPECT_NEAR(s.x, c.x, 0.05f) << c.what;
        EXPECT_NEAR(s.y, c.y, 0.05f) << c.what;
        EXPECT_NEAR(s.z, c.z, 1e-4f) << c.what;
    }
    EXPECT_LT(WorldToScreen(cam, {0, 0, -5}, 1280, 720).z, 0) << "behind the camera";
}

TEST(Projection, FollowsTheCamerasPlacement) {
    // The street's side view: camera on the +x side looking toward -x (yaw 270), so the street's
    // +z runs to the right of the picture and +y stays up.
    CameraView cam{.position = {40, 5, 20}, .rotation = Quat::Euler(0, 270, 0)};
    Vec3 centre = WorldToScreen(cam, {30, 5, 20}, 1280, 720);
    EXPECT_NEAR(centre.x, 640, 0.05f);
    EXPECT_NEAR(centre.y, 360, 0.05f);
    EXPECT_NEAR(centre.z, 10, 1e-4f);
    EXPECT_GT(WorldToScreen(cam, {30, 5, 22}, 1280, 720).x, 640)
        << "ahead along the street shows on the right";
    EXPECT_GT(WorldToScreen(cam, {30, 7, 20}, 1280, 720).y, 360) << "up shows up";

    // Pitched down by 30 degrees (a positive turn about x takes +y toward +z): a point below the
    // camera along its view direction lands in the centre.
    CameraView down{.position = {0, 10, 0}, .rotation = Quat::Euler(30, 0, 0)};
    Vec3 p = WorldToScreen(down, {0, 10 - 5, 5 * std::sqrt(3.0f)}, 1280, 720);
    EXPECT_NEAR(p.x, 640, 0.05f);
    EXPECT_NEAR(p.y, 360, 0.05f);
    EXPECT_NEAR(p.z, 10, 1e-3f);
}

TEST(Projection, LetterboxedViewports) {
    // Viewports that fit a 16:9 picture on a wider and a narrower screen (bars left and right,
    // or above and below); the projection keeps 16:9 inside them.
    struct Case {
        const char* what;
        int w, h;
        ViewportRect rect;
        PixelRect pixels;
    };
    const float wide = (16.0f / 9.0f) / (2340.0f / 1080.0f); // 16 / 19.5 of the width
    const Case cases[] = {
        {"19.5:9", 2340, 1080, {(1 - wide) / 2, 0, wide, 1}, {210, 0, 1920, 1080}},
        {"4:3", 1440, 1080, {0, 0.125f, 1, 0.75f}, {0, 135, 1440, 810}},
        {"16:9", 1920, 1080, {0, 0, 1, 1}, {0, 0, 1920, 1080}},
    };
    for (const Case& c : cases) {
        CameraView cam{.viewport = c.rect};
        EXPECT_EQ(ViewportPixels(c.rect, c.w, c.h), c.pixels) << c.what;
        Vec3 mid = WorldToScreen(cam, {0, 0, 10}, c.w, c.h);
        EXPECT_NEAR(mid.x, c.w / 2.0f, 0.05f) << c.what;
        EXPECT_NEAR(mid.y, c.h / 2.0f, 0.05f) << c.what;
        // The top right corner of the field of view meets the viewport's corner.
        Vec3 corner = WorldToScreen(cam, {10 * kTan30 * 16 / 9, 10 * kTan30, 10}, c.w, c.h);
        EXPECT_NEAR(corner.x, float(c.pixels.x + c.pixels.width), 0.1f) << c.what;
        EXPECT_NEAR(corner.y, float(c.pixels.y + c.pixels.height), 0.1f) << c.what;
    }
}

TEST(Projection, ViewportPixelsShareEdgesAndClamp) {
    // Three side-by-side thirds of 1000 pixels cover it without gap or overlap.
    PixelRect a = ViewportPixels({0, 0, 1 / 3.0f, 1}, 1000, 10);
    PixelRect b = ViewportPixels({1 / 3.0f, 0, 1 / 3.0f, 1}, 1000, 10);
    PixelRect c = ViewportPixels({2 / 3.0f, 0, 1 / 3.0f, 1}, 1000, 10);
    EXPECT_EQ(a.x + a.width, b.x);
    EXPECT_EQ(b.x + b.width, c.x);
    EXPECT_EQ(c.x + c.width, 1000);
    EXPECT_EQ(ViewportPixels({-0.5f, 0.5f, 2, 2}, 100, 100), (PixelRect{0, 50, 100, 50}));
    EXPECT_EQ(ViewportPixels({0.2f, 0.2f, -1, 0.1f}, 100, 100).width, 0);
}

TEST(Projection, PointerPositionsCountFromTheTop) {
    Vec3 p = ScreenToPointer({100, 700, 3}, 720);
    EXPECT_FLOAT_EQ(p.x, 100);
    EXPECT_FLOAT_EQ(p.y, 20);
    EXPECT_FLOAT_EQ(p.z, 3);
}

} // namespace
