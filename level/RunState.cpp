#include "level/RunState.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Numbers.hpp"
#include "game/Coins.hpp"
#include "game/PlayerData.hpp"

#include <algorithm>
#include <limits>

namespace game {
namespace {
// A finished stage from the count of finished stages on asks for the rating prompt.
constexpr int32_t kRatingFromCount = 2;
// A star for one coin every this many metres of the stage's length; two for twice as many coins.
constexpr int64_t kMetresPerCoinForStar = 100;
constexpr int32_t kMaxStars = 2;
// A save edited by hand may name a level far away: the stars array grows no further than this.
constexpr int32_t kMostLevelsWithStars = 1000;
} // namespace

void RunState::Begin(const PlayerData& saved) {
    ChangeInventory(saved.shields, saved.coils);
    balanceAtStart_ = saved.coins;
}

void RunState::ChangeInventory(int32_t shields, int32_t coils) {
    shields_ = sr::SaturatingAdd(shields_, shields);
    coils_ = sr::SaturatingAdd(coils_, coils);
}

void RunState::TakeCoin(PlayerData* player) {
    if (player) GrantCoins(*player, kPickupCoins);
    coins_ = sr::SaturatingAdd(coins_, kPickupCoins);
}

void RunState::Restart() {
    coins_ = 0;
}

StageBooking RunState::BookStage(PlayerData& player, int32_t stageMetres) {
    StageBooking booking;
    player.shields = shields_;
    player.coils = coils_;
    booking.askRating = !player.isRated && player.endlessDoneCount >= kRatingFromCount;
    booking.endless = player.tutoDone;
    if (booking.endless) {
        if (player.endlessDoneCount < std::numeric_limits<int32_t>::max())
            ++player.endlessDoneCount;
        else
            sr::Log::Write("ShowNextPanel: endlessDoneCount stays at its largest value");
        const auto taken = static_cast<int32_t>(std::clamp<int64_t>(int64_t{player.coins} - balanceAtStart_,
                                                                    0, std::numeric_limits<int32_t>::max()));
        booking.level = player.endlessDoneCount;
        booking.stars = StageStars(taken, stageMetres);
        BookLevel(player, booking.level, booking.stars);
        GrantCoins(player, kStageCoins);
    }
    player.tutoDone = true;
    return booking;
}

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
