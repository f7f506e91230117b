// The endless street's traffic seen through the real level camera along a stage longer than the
// traffic's stretch: no car appears, vanishes or jumps inside the picture.

#include "engine/device/TestDevice.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Camera.hpp"
#include "game/GameManager.hpp"
#include "level/FollowTarget.hpp"
#include "level/PlayManager.hpp"
#include "street/CarManager.hpp"
#include "tests/scenarios/LevelRun.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

/// Whether any corner of the car's box lands inside the camera's picture, in front of it.
bool Seen(const sr::Camera& camera, const sr::Transform& car, sr::Vec3 at, int width, int height) {
    const auto* box = car.GetObject().GetComponent<sr::BoxCollider>();
    const sr::Vec3 half = box ? box->Size() * 0.5f : sr::Vec3{2, 1, 1};
    const sr::Vec3 centre = box ? box->Center() : sr::Vec3{};
    const sr::PixelRect rect = camera.PixelViewport(width, height);
    for (int i = 0; i < 8; ++i) {
        const sr::Vec3 corner{i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z};
        const sr::Vec3 world = at + car.Rotation() * (centre + corner);
        const sr::Vec3 s = camera.WorldToScreenPoint(world, width, height);
        if (s.z > camera.nearClip && s.x >= rect.x && s.x <= rect.x + rect.width && s.y >= rect.y &&
            s.y <= rect.y + rect.height)
            return true;
    }
    return false;
}

TEST(TrafficViewScenario, CarsComeAndGoOnlyOutOfTheCamerasSightAlongALongStage) {
    sr::test::LevelRun run("traffic-view", [](game::GameManager& gm) {
        gm.tutoDone = true;
        gm.endlessDoneCount = 3; // 1200 units
    });
    ASSERT_NE(run.playManager, nullptr);
    game::FollowTarget& follow = *run.playManager->mainCam;
    const sr::Camera& camera = *follow.GetComponent<sr::Camera>();
    const game::CarManager* traffic = run.world.FindFirst<game::CarManager>();
    ASSERT_TRUE(traffic && traffic->carsT);
    const int width = run.device.ScreenWidth(), height = run.device.ScreenHeight();

    // The camera rides along the street as it does behind a hero at a good pace, 1500 units, and
    // low, where the picture takes in the traffic.
    sr::Object& rider = run.world.CreateObject("Rider");
    sr::Vec3 from = run.playManager->bornPos->Position();
    from.y = 3;
    follow.target = &rider.GetTransform();
    std::map<const sr::Transform*, sr::Vec3> last;
    std::map<const sr::Transform*, sr::Ref<sr::Transform>> alive;
    int moved = 0, seenAtAll = 0;
    for (int frame = 0; frame <= 50 * 60; ++frame) {
        rider.GetTransform().SetPosition(from + sr::Vec3{0, 0, 0.5f * static_cast<float>(frame)});
        run.Frames(1);
        for (sr::Transform* car : traffic->carsT->Children()) {
            const sr::Vec3 now = car->Position();
            if (Seen(camera, *car, now, width, height)) ++seenAtAll;
            auto before = last.find(car);
            if (before == last.end()) {
                // Cars laid at the scene's start are there before the first frame is drawn.
                EXPECT_TRUE(frame == 0 || !Seen(camera, *car, now, width, height))
                    << "a car appeared in sight at frame " << frame;
                alive.emplace(car, car);
            } else if (std::fabs(now.z - before->second.z) > 1.0f) {
                ++moved;
                EXPECT_FALSE(Seen(camera, *car, before->second, width, height))
                    << "a car left the picture at frame " << frame;
                EXPECT_FALSE(Seen(camera, *car, now, width, height))
                    << "a car jumped into the picture at frame " << frame;
            }
            last[car] = now;
        }
        for (auto it = alive.begin(); it != alive.end();) {
            if (!it->second) {
                EXPECT_FALSE(Seen(camera, *it->first, last[it->first], width, height))
                    << "a car vanished in sight at frame " << frame;
                last.erase(it->first);
                it = alive.erase(it);
            } else {
                ++it;
            }
        }
    }
    EXPECT_GT(moved, 100) << "the traffic kept up with the camera";
    EXPECT_GT(seenAtAll, 1000) << "cars were in the picture along the way";
    EXPECT_EQ(traffic->carsT->ChildCount(), 100u);
}

} // namespace
