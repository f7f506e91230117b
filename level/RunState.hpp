#pragma once
/// The run's own state, apart from its display: the shields and coils the hero carries, the coins
/// he takes, and the booking of a finished stage into the player's progress. The HUD of the level
/// and arcade scenes owns one and shows it (level/Hud.hpp); every change to these counts goes
/// through here.
///
/// A run starts with the shields and coils the player saved and hands them back when its stage is
/// finished. A coin taken goes into the player's balance at once (game/Coins.hpp) and into the
/// run's own count, which the finish panel shows and a restart sets back to 0; a stage's stars
/// count every coin the balance gained since the scene began.
///
/// Stage N of the endless street is level N of the level overview (docs/play.md, "Progress").
/// Booking it raises `lastLevel` to at least N, so the overview never shows fewer finished levels
/// than the HUD has counted, and keeps the best stars the level has earned in `coinStars[N - 1]`.

#include <cstdint>

namespace game {

struct PlayerData;

/// What booking a finished stage did, for its panel and its trace.
struct StageBooking {
    bool endless = false;   ///< a stage of the endless street (false: the tutorial street)
    int32_t level = 0;      ///< the level it counts as (0: the tutorial street, which books none)
    int32_t stars = 0;      ///< the stars it earned
    bool askRating = false; ///< the rating prompt is due (the count before this stage decides)
};

class RunState {
public:
    /// The counts the player saved join the run's, and the balance now is where its stars count from.
    void Begin(const PlayerData& saved);

    int32_t Shields() const { return shields_; }
    int32_t Coils() const { return coils_; }
    /// Coins taken since the run (or its last restart) began.
    int32_t Coins() const { return coins_; }
    /// Whether the hero carries anything the inventory shows.
    bool Carries() const { return shields_ > 0 || coils_ > 0; }

    /// Adds to the counts (a negative number uses some up).
    void ChangeInventory(int32_t shields, int32_t coils);
    /// A coin picked up: one more in the player's balance (without a player, none) and in the run's count.
    void TakeCoin(PlayerData* player);
    /// A new attempt at the stage: the run's coin count starts again.
    void Restart();

    /// Books the finished stage: the shields and coils go back into the save, and on the endless
    /// street the finished-stage count rises (a count at its largest stays there, logged), the
    /// level and its stars are booked for a stage `stageMetres` long, and the stage's coins are
    /// granted. The tutorial counts as done either way.
    StageBooking BookStage(PlayerData& player, int32_t stageMetres);

private:
    int32_t shields_ = 0;
    int32_t coils_ = 0;
    int32_t coins_ = 0;
    int32_t balanceAtStart_ = 0;
};

/// Stars for taking `coinsTaken` coins on a stage `stageMetres` long: one for a coin every
/// kMetresPerCoinForStar metres, two for twice that many; 0 for a stage without a length.
int32_t StageStars(int32_t coinsTaken, int32_t stageMetres);

/// Books level `level` (1 and up) as finished with `stars`: `lastLevel` rises to `level` when it
/// is lower, and the level's stars rise to `stars` (the array grows as it must). A level below 1
/// changes nothing.
void BookLevel(PlayerData& data, int32_t level, int32_t stars);

} // namespace game
