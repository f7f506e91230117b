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

TEST(TrafficContent, TheStretchKeepsUpWithATargetPastItsMiddleAndStaysAHundredCars) {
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
    const auto born = [&] { return manager->carEndTriggerBorn->GetTransform().Position().z; };
    // Short of the middle: the stretch stays.
    target.GetTransform().SetPosition({0, 0, 499});
    world.Frame(0.02);
    EXPECT_FLOAT_EQ(born(), 0);
    // Past it: the stretch starts 60 behind the target, its cars laid anew from there.
    target.GetTransform().SetPosition({0, 0, 520});
    world.Frame(0.02);
    world.Frame(0.02);
    EXPECT_FLOAT_EQ(born(), 460);
    ASSERT_EQ(manager->carsT->ChildCount(), 100u);
    for (sr::Transform* car : manager->carsT->Children()) {
        EXPECT_GT(car->Position().z, 460 - 1);
        EXPECT_LT(car->Position().z, 1460);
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
