#include "level/StageProgress.hpp"

#include "game/PlayerData.hpp"

#include <algorithm>

namespace game {
namespace {
// A star for one coin every this many metres of the stage's length; two for twice as many coins.
constexpr int64_t kMetresPerCoinForStar = 100;
constexpr int32_t kMaxStars = 2;
// A save edited by hand may name a level far away: the stars array grows no further than this.
constexpr int32_t kMostLevelsWithStars = 1000;
} // namespace

int32_t StageStars(int32_t coinsTaken, int32_t stageMetres) {
    if (stageMetres <= 0 || coinsTaken <= 0) return 0;
    // Whole stars only: one coin per kMetresPerCoinForStar metres, rounded up, earns the first.
    const int64_t perStar =
        std::max<int64_t>(1, (int64_t{stageMetres} + kMetresPerCoinForStar - 1) / kMetresPerCoinForStar);
    return static_cast<int32_t>(std::min<int64_t>(kMaxStars, int64_t{coinsTaken} / perStar));
}

void BookLevel(PlayerData& data, int32_t level, int32_t stars) {
    if (level < 1) return;
    data.lastLevel = std::max(data.lastLevel, level);
    if (level > kMostLevelsWithStars) return;
    std::vector<int32_t>& all = data.coinStars ? *data.coinStars : data.coinStars.emplace();
    if (all.size() < static_cast<size_t>(level)) all.resize(static_cast<size_t>(level), 0);
    int32_t& kept = all[static_cast<size_t>(level - 1)];
    kept = std::max(kept, std::clamp(stars, 0, kMaxStars));
}

} // namespace game
