/*
 * Checks how the camera frames the game: the viewport that keeps a 16:9 picture on other screens,
 * and the shots of the follow camera. The shot tests share a fixture that puts a hero and a camera
 * with a chosen yaw into a world and runs one frame, so the camera already stands at the hero's
 * position plus the offset. From there a test starts a shot, runs frames and compares position and
 * rotation with values worked out by hand.
 */
#include "LevelTestWorld.hpp"

#include "engine/render/Camera.hpp"
#include "level/CameraSize.hpp"
#include "level/FollowTarget.hpp"

#include <gtest/gtest.h>

using namespace game;
using namespace game::test;

namespace {

// At 2340 x 1080 a 16:9 picture is 1920 wide, about 0.82 of the screen, leaving about 0.09 on each
// side. At 1024 x 768 it is 576 high, 0.75 of the screen, leaving 0.125 above and below.
TEST(CameraSize, FitsASixteenByNineFrame) {
    struct Case {
        int width, height;
        sr::ViewportRect viewport;
    };
    const Case cases[] = {
        {1920, 1080, {0, 0, 1, 1}},
        {2340, 1080, {(1 - 16 / 19.5f) / 2, 0, 16 / 19.5f, 1}}, // 19.5:9, bars left and right
        {1024, 768, {0, 0.125f, 1, 0.75f}},                     // 4:3, bars above and below
        {1920, 0, {0, 0, 1, 1}}, // no screen yet (a minimised window): the viewport stays whole
    };
    for (const Case& c : cases) {
        // Each case has its own world, and the screen size is set before the first frame so that
        // the camera never sees another one.
        LevelTestWorld t;
        t.device.width = c.width;
        t.device.height = c.height;
        sr::Object& o = t.world.CreateObject("Main Camera");
        auto& camera = o.AddComponent<sr::Camera>();
        o.AddComponent<CameraSize>();
        t.Frames(1);
        std::string label = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_NEAR(camera.viewport.x, c.viewport.x, 1e-5f) << label;
        EXPECT_NEAR(camera.viewport.y, c.viewport.y, 1e-5f) << label;
        EXPECT_NEAR(camera.viewport.width, c.viewport.width, 1e-5f) << label;
        EXPECT_NEAR(camera.viewport.height, c.viewport.height, 1e-5f) << label;
        // A resize (or fullscreen switched) is followed at the next frame: 1920 x 1440 is 4:3.
        t.device.width = 1920;
        t.device.height = 1440;
        t.Frames(1);
        // For a width of 1920 the picture is 1080 high, which is 0.75 of 1440. The case that began
        // with no height must arrive here too.
        EXPECT_NEAR(camera.viewport.y, 0.125f, 1e-5f) << label;
        EXPECT_NEAR(camera.viewport.height, 0.75f, 1e-5f) << label;
        EXPECT_NEAR(camera.viewport.width, 1, 1e-5f) << label;
    }
}

/// A follow camera at yaw `yaw` (a little from above) following a plain object.
struct ShotFixture : LevelTestWorld {
    sr::Object* hero = nullptr;
    FollowTarget* cam = nullptr;
    const sr::Vec3 offset{22, 5, 7};

    explicit ShotFixture(float yaw) {
        hero = &world.CreateObject("Hero");
        hero->GetTransform().SetPosition({30, 20, 100});
        sr::Object& o = world.CreateObject("Main Camera");
        o.GetTransform().SetEulerAngles({12, yaw, 0});
        cam = &o.AddComponent<FollowTarget>();
        cam->offset = offset;
        cam->target = &hero->GetTransform();
        Frames(1);
    }
    sr::Transform& Camera() { return cam->GetTransform(); }
};

TEST(BomberShot, TurnsFromItsYawTo240AtFifteenDegreesPerRealSecond) {
    for (float yaw : {270.0f, 255.0f}) {
        ShotFixture t(yaw);
        sr::Quat creation = t.Camera().Rotation();
        EXPECT_EQ(t.Camera().Position(), t.hero->GetTransform().Position() + t.offset);
        // The shot stops the game, lets go of the target and picks its point, here (5, -3, -40)
        // from the hero.
        t.cam->LookAtToGoblin();
        EXPECT_EQ(t.world.GetTime().timeScale, 0.0f);
        EXPECT_FALSE(t.manager.playing);
        EXPECT_FALSE(t.cam->target);
        EXPECT_EQ(t.cam->lookAtGoblinPos, (sr::Vec3{35, 17, 60}));

        int frames = 0;
        sr::Vec3 before = t.Camera().Position();
        // The cap turns a shot that never ends into a failed count instead of a hanging test. Time
        // scale is 0 throughout, so the turn and the glide have to run on real time.
        while (t.cam->lookingAtGoblin && frames < 1000) {
            t.Frames(1);
            ++frames;
            if (frames == 1) {
                // Each frame closes 1.5 x dt of the way to the shot's point.
                sr::Vec3 expected = before + (t.cam->lookAtGoblinPos - before) * (1.5f / 60.0f);
                // The factor is 0.025. From (52, 25, 107) towards (35, 17, 60) the first frame
                // reaches (51.575, 24.8, 105.825).
                EXPECT_NEAR(sr::Distance(t.Camera().Position(), expected), 0.0f, 1e-3f);
            }
        }
        // (yaw - 240) / 15 seconds at 60 frames a second, and one frame to see the yaw got there.
        int expected = static_cast<int>((yaw - 240) / 15 * 60) + 1;
        // Yaw 270 has 30 degrees to turn, 2 seconds or 121 frames; yaw 255 has 15 degrees, 61
        // frames. One frame either way is allowed for rounding.
        EXPECT_NEAR(frames, expected, 1) << "yaw " << yaw;
        EXPECT_NEAR(sr::AngleBetween(t.Camera().Rotation(), creation), 0.0f, 1e-3f);
        EXPECT_EQ(t.world.GetTime().timeScale, 1.0f);
        EXPECT_TRUE(t.manager.playing);
        EXPECT_EQ(t.cam->target.Get(), &t.hero->GetTransform());
        t.Frames(1);
        EXPECT_EQ(t.Camera().Position(), t.hero->GetTransform().Position() + t.offset);
    }
}

TEST(BomberShot, BelowTheEndYawItEndsOnTheFirstFrame) {
    ShotFixture t(235);
    sr::Vec3 start = t.Camera().Position();
    // Yaw 235 is already past 240 in the direction of the turn, so there is nothing left to turn.
    t.cam->LookAtToGoblin();
    t.Frames(1);
    EXPECT_FALSE(t.cam->lookingAtGoblin);
    EXPECT_EQ(t.world.GetTime().timeScale, 1.0f);
    // It made its one glide step.
    EXPECT_NE(t.Camera().Position(), start);
}

TEST(FinishShots, DanceNumberPicksTheShot) {
    struct Case {
        bool isF1;
        int32_t dance;
        sr::Vec3 offset, angles;
    };
    const sr::Vec3 f1t{0, 2.9f, -0.7f}, f1r{56, -3.5f, 0};
    const sr::Vec3 d0t{0.7f, 0.67f, 1.02f}, d0r{26, -126, 0};
    const sr::Vec3 d1t{0, 2.77f, 0.9f}, d1r{84.26f, 180, 0};
    const sr::Vec3 d2t{1.7f, 1, 0}, d2r{28.2f, -80, 0};
    // The first flag wins whatever the dance number is. Without it, -1 takes the same shot as 0,
    // and 5 the same as 2.
    const Case cases[] = {
        {true, 7, f1t, f1r},  {false, -1, d0t, d0r}, {false, 0, d0t, d0r},
        {false, 1, d1t, d1r}, {false, 2, d2t, d2r},  {false, 5, d2t, d2r},
    };
    for (const Case& c : cases) {
        ShotFixture t(270);
        t.cam->TdCamFin(c.isF1, c.dance);
        // Offset and rotation change within the call, while the position is checked only after the
        // next frame has applied the offset.
        EXPECT_EQ(t.cam->offset, c.offset) << c.isF1 << " " << c.dance;
        EXPECT_NEAR(sr::AngleBetween(t.Camera().Rotation(), sr::Quat::Euler(c.angles)), 0.0f, 1e-3f);
        t.Frames(1);
        EXPECT_EQ(t.Camera().Position(), t.hero->GetTransform().Position() + c.offset);
    }
}

} // namespace
