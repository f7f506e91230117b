#pragma once
/// What a finished stage of the endless street leaves in the save: the levels it opens and the
/// stars it earns (docs/play.md, "Progress").
///
/// Stage N of the endless street is level N of the level overview. Booking it raises `lastLevel`
/// to at least N, so the overview never shows fewer finished levels than the HUD has counted, and
/// keeps the best stars the level has earned in `coinStars[N - 1]`.

#include <cstdint>

namespace game {

struct PlayerData;

/// Stars for taking `coinsTaken` coins on a stage `stageMetres` long: one for a coin every
/// kMetresPerCoinForStar metres, two for twice that many; 0 for a stage without a length.
int32_t StageStars(int32_t coinsTaken, int32_t stageMetres);

/// Books level `level` (1 and up) as finished with `stars`: `lastLevel` rises to `level` when it
/// is lower, and the level's stars rise to `stars` (the array grows as it must). A level below 1
/// changes nothing.
void BookLevel(PlayerData& data, int32_t level, int32_t stars);

} // namespace game
