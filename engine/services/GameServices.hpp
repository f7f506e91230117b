#pragma once
/// The game-services layer: the local player's sign-in state and leaderboards.
///
/// A phone build talks to the platform's service; the desktop build keeps its leaderboards in a
/// file of the data folder (LocalGameServices.hpp); tests use TestGameServices.hpp. Game code finds
/// the one serving its world through `Services` (Services.hpp).
///
/// All calls come on the main thread. A report completes on its own time: `done` may run during
/// the call or later, always on the main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sr {

/// One line of a leaderboard: a player and the best score reported for them.
struct LeaderboardEntry {
    std::string player;
    int64_t score = 0;
    bool operator==(const LeaderboardEntry&) const = default;
};

class GameServices {
public:
    /// Called when a report has completed: true when the service took the score.
    using ReportDone = std::function<void(bool accepted)>;

    virtual ~GameServices() = default;

    /// True while the local player is signed in; reports of a player who is not are refused.
    virtual bool IsSignedIn() const = 0;
    /// Reports `score` to the leaderboard `leaderboardId` for the local player. `done` may be empty.
    virtual void ReportScore(const std::string& leaderboardId, int64_t score, ReportDone done) = 0;
    /// Shows the service's screen of that leaderboard.
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
};

} // namespace sr
