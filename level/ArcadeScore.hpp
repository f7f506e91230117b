#pragma once
/// The score steps of the arcade run-over panel (the HUD's ShowEndOver): a score equal to or
/// above the best score becomes the best score and, when the local player is signed in to the game
/// services, is reported to the arcade leaderboard (the build's leaderboard identifier), its result
/// ignored; then the panel's lines read "Score : " and "High Score : " with both numbers.
///
/// The score is the arcade run manager's (level/ArcadeManager), read by the HUD.

#include <cstdint>

namespace game {

class Hud;

void BookArcadeScore(Hud& hud, int32_t score);

} // namespace game
