/*
 * Checks trails and particle effects by stepping a test world frame by frame and reading their
 * points, particles and generated vertices. Frame lengths are fixed, so ages and counts can be
 * worked out by hand. Simulation and geometry are separate stages: frames advance the state, then
 * AppendTrail or AppendParticles turns the current state into triangles in a vertex list supplied
 * by the caller.
 */
#include "engine/render/DrawList.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "engine/render/Trail.hpp"
#include "tests/engine/render/RenderTestWorld.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace sr;

namespace {

constexpr double kFrame = 1.0 / 50; // whole frames of 0.02 s keep the ages exact

TEST(Trail, RecordsMovesAgesOutAndStartsFreshWhenShownAgain) {
    test::RenderTestWorld t;
    Object& o = t.At("hero", {0, 0, 0});
    Trail& trail = o.AddComponent<Trail>();
    trail.time = 0.1f;
    trail.minVertexDistance = 0.5f;
    for (int i = 0; i < 10; ++i) {
        o.GetTransform().SetPosition({0, 0, float(i) * 0.25f});
        t.Frames(1, kFrame);
    }
    // Moves of 0.25 record every other frame; points live 0.1 s = 5 frames.
    ASSERT_EQ(trail.Points().size(), 3u);
    // Points were recorded at z 0, 0.5, 1, 1.5 and 2. After the last frame those at 1, 1.5 and 2
    // are 5, 3 and 1 frames old and remain; a point exactly as old as `time` still counts.
    EXPECT_FLOAT_EQ(trail.Points().back().position.z, 2.0f);

    trail.emitting = false;
    o.GetTransform().SetPosition({0, 0, 10});
    t.Frames(2, kFrame);
    EXPECT_FLOAT_EQ(trail.Points().back().position.z, 2.0f) << "not emitting: nothing new";
    // Brings the newest point to 8 frames of age, past the limit of 5.
    t.Frames(5, kFrame);
    EXPECT_TRUE(trail.Points().empty()) << "old points vanish even when not emitting";

    trail.emitting = true;
    // Records a point at z 10 that would still be alive after the move below, so the single point
    // found later shows that it was cleared.
    t.Frames(1, kFrame);
    // No frame runs between hiding and showing, so the clearing cannot depend on a frame passing
    // while the trail is disabled.
    trail.SetEnabled(false);
    o.GetTransform().SetPosition({0, 0, 50});
    trail.SetEnabled(true);
    t.Frames(1, kFrame);
    ASSERT_EQ(trail.Points().size(), 1u) << "no streak back to where it was hidden";
    EXPECT_FLOAT_EQ(trail.Points()[0].position.z, 50);

    // A destroyed trail leaves the render system's list (the next frames must not touch it).
    const Trail* gone = &trail;
    t.world.Destroy(o);
    t.Frames(2, kFrame);
    EXPECT_EQ(std::count(Trail::Live().begin(), Trail::Live().end(), gone), 0);
}

TEST(Trail, RibbonFacesTheCameraAndNarrowsWithAge) {
    test::RenderTestWorld t;
    Object& o = t.At("bomb", {0, 0, 0});
    Trail& trail = o.AddComponent<Trail>();
    // Longer than the half second simulated, so all five points survive.
    trail.time = 1;
    trail.startWidth = 0.4f;
    trail.endWidth = 0;
    trail.startColor = {1, 0, 0, 1};
    trail.endColor = {0, 0, 1, 0};
    for (int i = 0; i < 5; ++i) {
        o.GetTransform().SetPosition({0, float(i), 0});
        t.Frames(1, 0.1);
    }
    std::vector<EffectVertex> v;
    Vec3 eye{0, 2, -10};
    // Vertices start at the newest point and end at the oldest, which is why the first ones carry
    // the start colour and the last ones the tail.
    AppendTrail(trail, t.world.GetTime().time, eye, v);
    ASSERT_EQ(v.size(), 4u * 6u) << "five points, four quads of two triangles";
    // The head quad's first edge spans the start width across the view, at the object.
    Vec3 across = v[1].position - v[0].position;
    EXPECT_NEAR(across.Length(), 0.4f, 1e-4f);
    EXPECT_NEAR(Dot(across, Vec3{0, 1, 0}), 0, 1e-4f);
    EXPECT_NEAR(Dot(across, Vec3{0, 0, 1}), 0, 1e-4f) << "the ribbon's face looks at the camera";
    EXPECT_EQ(v[0].color, (Color{1, 0, 0, 1}));
    // The oldest point is 0.4 s old of 1 s: width 60 %, colour 40 % of the way to the end.
    Vec3 tail = v.back().position - v[v.size() - 2].position;
    // The last two vertices span the tail edge: 0.4 * 0.6 = 0.24. Blue runs from 0 to 1, so 40 %
    // of the way is 0.4.
    EXPECT_NEAR(tail.Length(), 0.24f, 1e-3f);
    EXPECT_NEAR(v.back().color.b, 0.4f, 1e-3f);
}

TEST(ParticleEffect, BurstsFromTheObjectAndDies) {
    test::RenderTestWorld t;
    Object& o = t.At("pickup", {3, 4, 5});
    o.GetTransform().SetEulerAngles({0, 0, 90}); // local +y now points along world -x
    // With both spreads at 0 every particle gets the same velocity, so exact values can be
    // checked.
    ParticleEffect& fx = o.AddComponent<ParticleEffect>(ParticleSettings{
        .duration = 0.5f, .burst = 30, .lifetime = 0.3f, .speed = 2, .speedSpread = 0, .spread = 0});
    t.Frames(1, kFrame);
    EXPECT_FALSE(fx.IsPlaying());
    fx.Play();
    // Play only arms the effect; the burst appears in the next frame. New particles do not move in
    // that frame, or x would already be off by 0.04.
    t.Frames(1, kFrame);
    ASSERT_EQ(fx.Particles().size(), 30u);
    for (const auto& p : fx.Particles()) {
        EXPECT_NEAR(p.position.x, 3, 1e-4f);
        EXPECT_NEAR(p.velocity.x, -2, 1e-4f) << "spread 0 throws along the object's up";
        EXPECT_NEAR(p.velocity.y, 0, 1e-4f);
    }
    t.Frames(1, kFrame);
    EXPECT_NEAR(fx.Particles()[0].position.x, 3 - 2 * kFrame, 1e-4f);
    // Makes 16 frames, 0.32 s, since the burst appeared: past the lifetime of 0.3 s.
    t.Frames(15, kFrame);
    EXPECT_TRUE(fx.Particles().empty());
    // The play has now run 27 frames, 0.54 s, beyond its duration of 0.5 s.
    t.Frames(10, kFrame);
    EXPECT_FALSE(fx.IsPlaying()) << "a play that does not loop ends after its duration";

    std::vector<EffectVertex> v;
    // A finished effect can be played again. Each of the 30 particles becomes a quad of two
    // triangles, six vertices.
    fx.Play();
    t.Frames(1, kFrame);
    AppendParticles(fx, {1, 0, 0}, {0, 1, 0}, v);
    EXPECT_EQ(v.size(), 30u * 6u);
}

TEST(ParticleEffect, RateAndLoopKeepEmittingUntilStopped) {
    test::RenderTestWorld t;
    Object& o = t.At("fx", {0, 0, 0});
    // The lifetime outlasts the test and the cap is far above the 60 particles expected, so the
    // count measures emission alone.
    ParticleEffect& fx = o.AddComponent<ParticleEffect>(ParticleSettings{.duration = 0.2f,
                                                                         .loop = true,
                                                                         .burst = 2,
                                                                         .rate = 50,
                                                                         .lifetime = 10,
                                                                         .maxParticles = 1000,
                                                                         .playOnStart = true});
    t.Frames(50, kFrame); // one second: 5 periods of a burst of 2 and 10 by rate
    // The tolerance of 2 leaves room for a burst or a particle that falls on the edge of a period.
    EXPECT_NEAR(double(fx.Particles().size()), 5 * 2 + 50, 2);
    fx.Stop();
    size_t n = fx.Particles().size();
    t.Frames(10, kFrame);
    EXPECT_EQ(fx.Particles().size(), n);
    EXPECT_TRUE(fx.IsPlaying()) << "stopped emitting, particles still alive";
    // An effect counts as playing while particles live, so the flag must end it at once, with no
    // frame in between.
    fx.Stop(true);
    EXPECT_FALSE(fx.IsPlaying());
}

} // namespace
