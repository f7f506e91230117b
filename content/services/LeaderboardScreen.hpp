#pragma once
/// The desktop's leaderboard screen, which the local game services show through the designer's
/// data: a canvas over every panel of the game with the board's best scores (at most ten lines,
/// best first) and a close button `leaderboard-close`. A second showing replaces the first.

#include <string_view>

namespace sr {
class World;
struct LeaderboardView;
} // namespace sr

namespace content::services {

inline constexpr std::string_view kLeaderboardClose = "leaderboard-close";
/// Lines shown; a board with more shows its best ones.
inline constexpr int kLeaderboardLines = 10;

/// Makes the screen in `world`'s current scene; it ends with the scene or its close button.
void ShowLeaderboardScreen(sr::World& world, const sr::LeaderboardView& board);

} // namespace content::services
