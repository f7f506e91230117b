#pragma once
/// The backdrop: sixteen rows of background buildings on the side of negative x, laid once per
/// call over a stretch of the street. The buildings are plain drawn objects: no colliders and no
/// per-frame work, and alike ones share one instanced draw.

#include "engine/core/Component.hpp"
#include "engine/core/Template.hpp"

#include <cstdint>
#include <vector>

namespace game {

class BackBuildingsManager : public sr::Component {
public:
    static constexpr int kRows = 16;
    static constexpr int kRowSpacing = 100;  ///< row i stands at x = -100 * (i + 1)
    static constexpr int kBehindStart = 512; ///< the stretch starts this far before startZ
    static constexpr int kBeyondEnd = 1024;  ///< and ends this far beyond endZ
    static constexpr int kUnitsPerBuilding = 120;

    std::vector<sr::ObjectTemplate> buildingsTemplates; ///< designer: background buildings
    int32_t endPosZ = 0;
    int32_t startPosZ = 0;
    int32_t tempBuildingCount = 0; ///< buildings per row

    /// Lays the rows from startZ - 512 to endZ + 1024 (both cut toward zero first), as children of
    /// this object; an earlier backdrop stays.
    void FindStartAndEndPos(float startZ, float endZ);
};

} // namespace game
