// The designer's traffic and backdrop: a hundred cars that loop for good, and a backdrop that
// costs no physics.

#include "content/Systems.hpp"
#include "content/street/Backdrop.hpp"
#include "content/street/Traffic.hpp"
#include "engine/physics/Collider.hpp"
#include "street/BackBuildingsManager.hpp"
#include "street/CarManager.hpp"
#include "street/TrafficFollow.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace game::test {
namespace {

TEST(TrafficContent, AHundredCarsStayOnTheirStretchForMinutes) {
    sr::test::TestWorld t;
    sr::World& world = t.world;
    content::AddGameSystems(world);
    sr::Object& traffic = world.Instantiate(content::TrafficTemplate(), {0, 0, 200}, sr::Quat::Identity());
    t.Steps();
    auto* manager = traffic.GetComponent<CarManager>();
    ASSERT_EQ(manager->carsT->ChildCount(), 100u);
    // Five minutes: at 5 units a second every car crosses the 1000-unit stretch more than once.
    t.Seconds(5 * 60);
    ASSERT_EQ(manager->carsT->ChildCount(), 100u);
    for (sr::Transform* car : manager->carsT->Children()) {
        EXPECT_GT(car->Position().z, 200 - 12);
        EXPECT_LT(car->Position().z, 1200 + 12);
    }
}

TEST(TrafficContent, TheStretchRidesWithATargetAndKeepsItsOwnHundredCars) {
    sr::test::TestWorld t;
    sr::World& world = t.world;
    content::AddGameSystems(world);
    sr::Object& traffic = world.Instantiate(content::TrafficTemplate(), {0, 0, 0}, sr::Quat::Identity());
    sr::Object& target = world.CreateObject("Camera");
    auto& follow = traffic.AddComponent<TrafficFollow>();
    follow.target = &target.GetTransform();
    follow.cars = traffic.GetComponent<CarManager>();
    auto* manager = follow.cars.Get();
    t.Steps();
    std::vector<sr::Ref<sr::Transform>> cars;
    for (sr::Transform* car : manager->carsT->Children())
        cars.emplace_back(car);
    ASSERT_EQ(cars.size(), 100u);
    // 3000 units at 30 a second: the cars that fall behind come round ahead, none is made anew.
    for (int i = 1; i <= 100 * 50; ++i) {
        target.GetTransform().SetPosition({0, 0, 0.6f * static_cast<float>(i)});
        t.Steps();
    }
    EXPECT_EQ(manager->carsT->ChildCount(), 100u);
    const float z = target.GetTransform().Position().z;
    for (const sr::Ref<sr::Transform>& car : cars) {
        ASSERT_TRUE(car) << "the same cars all along";
        EXPECT_GE(car->Position().z, z - follow.keepBehind - 1);
        EXPECT_LE(car->Position().z, z - follow.keepBehind + 1000 + 1);
    }
}

TEST(TrafficContent, TheBackdropHasNoColliders) {
    sr::test::TestWorld t;
    sr::World& world = t.world;
    sr::Object& o = world.Instantiate(content::BackdropTemplate());
    o.GetComponent<BackBuildingsManager>()->FindStartAndEndPos(0, 600);
    EXPECT_EQ(o.GetTransform().ChildCount(), 272u);
    EXPECT_TRUE(o.GetComponentsInChildren<sr::Collider>().empty());
}

} // namespace
} // namespace game::test
