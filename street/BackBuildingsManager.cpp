/*
 * Lays a grid of randomly chosen buildings under this object, the length of the stretch deciding
 * how many stand in each row.
 */
#include "street/BackBuildingsManager.hpp"

#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"

#include <algorithm>
#include <cmath>

namespace game {

void BackBuildingsManager::FindStartAndEndPos(float startZ, float endZ) {
    endPosZ = static_cast<int32_t>(std::trunc(endZ)) + kBeyondEnd;
    startPosZ = static_cast<int32_t>(std::trunc(startZ)) - kBehindStart;
    // For startZ 0 and endZ 1000 the stretch runs from -512 to 2024, and 2536 / 120 cuts to 21 per
    // row.
    tempBuildingCount = (endPosZ - startPosZ) / kUnitsPerBuilding;
    if (buildingsTemplates.empty()) return;
    sr::World& world = GetWorld();
    sr::Random& random = world.GetRandom();
    for (int i = 0; i < kRows; ++i)
        for (int j = 0; j < tempBuildingCount; ++j) {
            const int index = random.Range(0, static_cast<int>(buildingsTemplates.size()));
            const int y = random.Range(-100, 130);
            // The upper bound is excluded, so building j stands at most 119 * j past startPosZ,
            // short of endPosZ.
            const int spacing = random.Range(80, 120);
            const sr::Vec3 at{static_cast<float>(-kRowSpacing * (i + 1)), static_cast<float>(y),
                              static_cast<float>(startPosZ + j * spacing)};
            world.Instantiate(buildingsTemplates[static_cast<size_t>(index)], at, sr::Quat::Identity(),
                              GetObject());
        }
    // A reversed stretch can make the count negative; then nothing is laid and 0 is reported.
    sr::Trace::Event(
        world, "backdrop laid",
        {{"startZ", startPosZ}, {"endZ", endPosZ}, {"buildings", kRows * std::max(tempBuildingCount, 0)}});
}

} // namespace game
