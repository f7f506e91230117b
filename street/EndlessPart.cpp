#include "street/EndlessPart.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Numbers.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "street/Elevator.hpp"

#include <algorithm>

namespace game {
namespace {

// Where a run's street begins.
constexpr sr::Vec3 kStartPos{0, 0, 250};
// A re-laid segment's cursor starts 220 units behind the segment's origin.
constexpr sr::Vec3 kCursorReset{-4, 0, -220};
// Pickups a pass: an integer draw, the upper bound excluded (5 to 14).
constexpr int32_t kMinTakes = 5, kTakesBound = 15;

void DestroyChildren(sr::World& world, sr::Transform* container) {
    if (!container) return;
    for (sr::Transform* child : container->Children())
        world.Destroy(child->GetObject());
}

} // namespace

void EndlessPart::StartPos() {
    GetTransform().SetPosition(kStartPos);
}

void EndlessPart::SpiderFind(sr::Transform& spi) {
    spiTra = &spi;
    // A segment that is not cleared keeps its buildings from run to run: their catch boxes must
    // follow the new hero too, or they stay at the height the old one left them.
    for (const sr::Ref<Elevator>& elevator : elevators)
        if (elevator) elevator->FindSpider(spi);
}

void EndlessPart::SetObscount(int32_t minV, int32_t maxV) {
    obsCount = GetWorld().GetRandom().Range(minV + 5, maxV + 5);
}

void EndlessPart::CreateBuilds(bool isNight) {
    CreateTakes();
    int32_t obstacles = 0;
    if (passFirstCreate) {
        CreateObs();
        obstacles = std::max(obsCount, 0);
    }
    passFirstCreate = true;
    eleCounter = 0;
    const std::vector<sr::ObjectTemplate>& pool = isNight ? buildsPreN : buildsPre;
    int32_t laid = 0;
    // Gaps that are not positive would never bring the cursor to the end: such data lays no row.
    bool gapsSound = range1 >= 1 && range2 > range1;
    if (!gapsSound || pool.empty() || !builds) {
        sr::Log::Write("EndlessPart: no building row (gap bounds, templates or container missing)");
    } else if (endPos && build1Pos) {
        while (endPos->Position().z - build1Pos->Position().z > kEndMargin) {
            LayBuilding(pool);
            ++laid;
        }
    }
    sr::Trace::Event(GetWorld(), "segment laid",
                     {{"segment", GetObject().Name()},
                      {"night", isNight},
                      {"buildings", laid},
                      {"pickups", takeCount},
                      {"obstacles", obstacles}});
}

void EndlessPart::LayBuilding(const std::vector<sr::ObjectTemplate>& pool) {
    sr::World& world = GetWorld();
    sr::Random& random = world.GetRandom();
    int index = random.Range(0, static_cast<int>(pool.size()));
    sr::Object& building = world.Instantiate(pool[static_cast<size_t>(index)], build1Pos->Position(),
                                             sr::Quat::Identity(), builds->GetObject());
    aBuild = &building;
    // Every building's "Top" marker goes on the street's top line, wherever the cursor stands.
    if (sr::Transform* top = building.GetTransform().Find("Top")) {
        addXValue = kTopLineX - top->Position().x;
        building.GetTransform().Translate({addXValue, 0, 0});
    }
    // The gap comes after the building, so a pass's first building stands at the cursor.
    spaceVal = random.Range(range1, range2);
    build1Pos->Translate({0, 0, static_cast<float>(spaceVal)});
    // A building without a catch box stands in the row but gives the hero nothing to hold.
    if (auto* elevator = building.GetComponentInChildren<Elevator>()) {
        elevators.push_back(elevator);
        elevators[static_cast<size_t>(eleCounter)]->spider = spiTra;
        ++eleCounter;
    }
}

void EndlessPart::CreateTakes() {
    takeCount = GetWorld().GetRandom().Range(kMinTakes, kTakesBound);
    for (int32_t i = 0; i < takeCount; ++i)
        LayTake(takesPre, false);
}

void EndlessPart::CreateObs() {
    for (int32_t i = 0; i < obsCount; ++i)
        LayTake(obsPre, true);
}

void EndlessPart::KeepStartFree(float heroZ) {
    obstacleFreeUntilZ = heroZ + obstacleFreeStart;
}

void EndlessPart::LayTake(const std::vector<sr::ObjectTemplate>& pool, bool obstacle) {
    if (pool.empty() || !takes) return;
    sr::World& world = GetWorld();
    sr::Random& random = world.GetRandom();
    // The draws in their order: template, height, place along the stretch.
    int index = random.Range(0, static_cast<int>(pool.size()));
    float y = random.Range(obsMinY, obsMaxY);
    float nearZ = takesStartPos ? takesStartPos->LocalPosition().z : 0;
    float farZ = takesEndPos ? takesEndPos->LocalPosition().z : 0;
    float z = random.Range(nearZ, farZ);
    const sr::Vec3 local{takesXPos, y, z};
    if (obstacle && takes->TransformPoint(local).z < obstacleFreeUntilZ) return;
    sr::Object& take =
        world.Instantiate(pool[static_cast<size_t>(index)], {}, sr::Quat::Identity(), takes->GetObject());
    tempTake = &take;
    take.GetTransform().SetLocalPosition(local);
}

void EndlessPart::DisableAndActivate() {
    if (build1Pos) build1Pos->SetLocalPosition(kCursorReset);
    elevators.clear();
    DestroyChildren(GetWorld(), builds.Get());
    ClearTakes();
}

void EndlessPart::ClearTakes() {
    sr::World& world = GetWorld();
    DestroyChildren(world, takes.Get());
    DestroyChildren(world, obs.Get());
}

} // namespace game
