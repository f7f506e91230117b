/*
 * Checks the render system without a graphics context, along with the camera's projection and the
 * fog formula it works beside. The first two tests build a RenderTestWorld, whose world owns the
 * system. One loads a scene and runs frames to see what is drawn and which settings survive, while
 * the other asks a camera for a screen point directly. The fog test needs no world: it passes
 * settings and a distance to FogFactor.
 */
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderSettings.hpp"
#include "tests/engine/render/RenderTestWorld.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace sr;

namespace {

TEST(RenderSystem, HeadlessFramesDrawNothingAndSceneChangesResetTheSettings) {
    test::RenderTestWorld t;
    t.world.RegisterScene(1, [](World& w) {
        Object& cam = w.CreateObject("cam");
        cam.AddComponent<Camera>();
        w.CreateObject("box").AddComponent<MeshRenderer>(std::make_shared<const Mesh>(meshes::Box()),
                                                         Material());
    });
    t.world.LoadScene(1);
    t.Frames(3);
    EXPECT_FALSE(t.render.HasContext());
    EXPECT_EQ(t.render.LastFrame().drawCalls, 0);

    // Both values differ from the defaults, so the checks after the reload can tell a reset from
    // settings left alone.
    t.render.Settings().fog = true;
    t.render.Settings().fogColor = {1, 0, 0, 1};
    t.world.LoadScene(1);
    t.Frames(1);
    EXPECT_FALSE(t.render.Settings().fog);
    EXPECT_EQ(t.render.Settings().fogColor, RenderSettings{}.fogColor);
}

TEST(RenderSystem, CameraProjectsOnTheDeviceScreen) {
    test::RenderTestWorld t;
    t.device.width = 2340;
    t.device.height = 1080;
    Object& o = t.At("cam", {0, 0, -10});
    Camera& cam = o.AddComponent<Camera>();
    // The origin lies 10 units straight ahead of the camera, so it lands at half of 2340 x 1080
    // with a depth of 10.
    Vec3 p = cam.WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(p.x, 1170, 0.05f);
    EXPECT_NEAR(p.y, 540, 0.05f);
    EXPECT_NEAR(p.z, 10, 1e-4f);
}

TEST(Fog, FactorByMode) {
    struct Case {
        const char* what;
        RenderSettings s;
        float distance, factor;
    };
    // Linear fog is (30 - 20) / (30 - 10) = 0.5 halfway; exponential is exp(-0.1 * 10), and
    // squared is exp(-(0.1 * 20)^2) = exp(-4).
    const Case cases[] = {
        {"off", {.fog = false}, 500, 1},
        {"linear halfway", {.fog = true, .fogMode = FogMode::Linear, .fogStart = 10, .fogEnd = 30}, 20, 0.5f},
        {"linear before start",
         {.fog = true, .fogMode = FogMode::Linear, .fogStart = 10, .fogEnd = 30},
         5,
         1},
        {"linear past end", {.fog = true, .fogMode = FogMode::Linear, .fogStart = 10, .fogEnd = 30}, 40, 0},
        {"exponential",
         {.fog = true, .fogMode = FogMode::Exponential, .fogDensity = 0.1f},
         10,
         std::exp(-1.0f)},
        {"squared",
         {.fog = true, .fogMode = FogMode::ExponentialSquared, .fogDensity = 0.1f},
         20,
         std::exp(-4.0f)},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(FogFactor(c.s, c.distance), c.factor, 1e-5f) << c.what;
}

} // namespace
