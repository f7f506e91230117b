/*
 * The two end markers fix how many cars a lane gets, and the lanes are then filled in turn from
 * the born marker. Laying a car also gives it its heading and the z it loops back to, which
 * MoveCar relies on from then on. Cars already in the container are cleared before new ones are
 * laid.
 */
#include "street/CarManager.hpp"

#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "street/MoveCar.hpp"

#include <cmath>

namespace game {

void CarManager::OnStart() {
    if (!carEndTriggerBorn || !carEndTriggerDeadBackCars) return;
    FindStartandFinishPos(carEndTriggerBorn->GetTransform().Position().z,
                          carEndTriggerDeadBackCars->GetTransform().Position().z);
}

void CarManager::FindStartandFinishPos(float bornPosZ, float finishPosZ) {
    sr::World& world = GetWorld();
    if (carsT)
        for (sr::Transform* car : carsT->Children())
            world.Destroy(car->GetObject());
    start1 = bornPosZ;
    // A stretch of 1000 gives 25 cars a lane; a reversed one gives zero or less, so the laying
    // loop never runs.
    tempCarCount = std::trunc((finishPosZ - bornPosZ) / kUnitsPerCar);
    // The container has been emptied by now, even if missing templates stop the laying here.
    if (!carsT || !carEndTriggerBorn || cars.empty()) return;
    const sr::Transform* lanes[] = {one.Get(), two.Get(), three.Get(), four.Get()};
    for (size_t i = 0; i < 4; ++i)
        if (lanes[i]) LayLane(*lanes[i], i % 2 == 0);
    sr::Trace::Event(world, "traffic laid", {{"perLane", tempCarCount}});
}

// Relies on its caller having checked carsT, cars and the born marker.
void CarManager::LayLane(const sr::Transform& lane, bool towardPlusZ) {
    sr::World& world = GetWorld();
    sr::Random& random = world.GetRandom();
    const float bornZ = carEndTriggerBorn->GetTransform().Position().z;
    for (int j = 1; static_cast<float>(j) <= tempCarCount; ++j) {
        tempStartPos = {lane.LocalPosition().x, carHeight, bornZ};
        const int index = random.Range(0, static_cast<int>(cars.size()));
        const int spacing = random.Range(kMinSpacing, kMaxSpacing);
        // One draw is multiplied by the slot: car 1 stands at the marker, car 3 at 70 to 78 units
        // past it.
        const sr::Vec3 at = tempStartPos + sr::Vec3{0, 0, static_cast<float>((j - 1) * spacing)};
        sr::Object& car =
            world.Instantiate(cars[static_cast<size_t>(index)], at, sr::Quat::Identity(), carsT->GetObject());
        tempCar = &car;
        if (auto* move = car.GetComponent<MoveCar>()) {
            const sr::Object* back = towardPlusZ ? carEndTriggerBorn.Get() : carEndTriggerDeadFrontCars.Get();
            move->bornAgainPosZ = back ? back->GetTransform().Position().z : bornZ;
        }
        rotationNum = towardPlusZ ? kTowardPlusZ : kTowardMinusZ;
        car.GetTransform().SetEulerAngles({0, rotationNum, 0});
    }
}

} // namespace game
