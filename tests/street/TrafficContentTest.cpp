// The designer's traffic and backdrop: a hundred cars that loop for good, and a backdrop that
// costs no physics.

#include "content/Systems.hpp"
#include "content/street/Backdrop.hpp"
#include "content/street/Traffic.hpp"
#include "engine/core/World.hpp"
#include "engine/device/TestDevice.hpp"
#include "engine/physics/Collider.hpp"
#include "street/BackBuildingsManager.hpp"
#include "street/CarManager.hpp"
#include "street/TrafficFollow.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace game::test {
namespace {

TEST(TrafficContent, AHundredCarsStayOnTheirStretchForMinutes) {
    sr::TestDevice device;
    sr::World world{&device};
    content::AddGameSystems(world);
    sr::Object& traffic = world.Instantiate(content::TrafficTemplate(), {0, 0, 200}, sr::Quat::Identity());
    world.Frame(0.02);
    auto* manager = traffic.GetComponent<CarManager>();
    ASSERT_EQ(manager->carsT->ChildCount(), 100u);
    // Five minutes: at 5 units a second every car crosses the 1000-unit stretch more than once.
    for (int i = 0; i < 5 * 60 * 50; ++i)
        world.Frame(0.02);
    ASSERT_EQ(manager->carsT->ChildCount(), 100u);
    for (sr::Transform* car : manager->carsT->Children()) {
        EXPECT_GT(car->Position().z, 200 - 12);
        EXPECT_LT(car->Position().z, 1200 + 12);
    }
}

TEST(TrafficContent, TheStretchRidesWithATargetAndKeepsItsOwnHundredCars) {
    sr::TestDevice device;
    sr::World world{&device};
    content::AddGameSystems(world);
    sr::Object& traffic = world.Instantiate(content::TrafficTemplate(), {0, 0, 0}, sr::Quat::Identity());
    sr::Object& target = world.CreateObject("Camera");
    auto& follow = traffic.AddComponent<TrafficFollow>();
    follow.target = &target.GetTransform();
    follow.cars = traffic.GetComponent<CarManager>();
    auto* manager = follow.cars.Get();
    world.Frame(0.02);
    std::vector<sr::Ref<sr::Transform>> cars;
    for (sr::Transform* car : manager->carsT->Children())
        cars.emplace_back(car);
    ASSERT_EQ(cars.size(), 100u);
    // 3000 units at 30 a second: the cars that fall behind come round ahead, none is made anew.
    for (int i = 1; i <= 100 * 50; ++i) {
        target.GetTransform().SetPosition({0, 0, 0.6f * static_cast<float>(i)});
        world.Frame(0.02);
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
    sr::TestDevice device;
    sr::World world{&device};
    sr::Object& o = world.Instantiate(content::BackdropTemplate());
    o.GetComponent<BackBuildingsManager>()->FindStartAndEndPos(0, 600);
    EXPECT_EQ(o.GetTransform().ChildCount(), 272u);
    EXPECT_TRUE(o.GetComponentsInChildren<sr::Collider>().empty());
}

} // namespace
} // namespace game::test
