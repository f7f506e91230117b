#pragma once
/// The desktop's game services: the local player is always signed in, and each leaderboard keeps
/// every player's best score in "leaderboards.json" in the device's data folder.
///
/// The file is small JSON, read again at every use and rewritten whole on every change (see
/// SmallFile.hpp for how it is written):
///
///     {"format": 1, "leaderboards": {"<id>": [{"player": "You", "score": 120}]}}
///
/// A file that cannot be read (not JSON, another shape, too large) is logged and counts as empty;
/// the next report moves it aside to "leaderboards.json.unreadable" (or "-2", ...) before it writes
/// a new one, so nothing a player had is overwritten.
///
/// The desktop has no leaderboard screen of its own: `ShowLeaderboard` hands the board to the
/// `screen` of the definition, which the designer's data fills (a panel in the current scene).

#include "engine/services/GameServices.hpp"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace sr {

class Device;

/// A leaderboard as a screen shows it.
struct LeaderboardView {
    std::string leaderboardId;
    /// Best first; equal scores by player name.
    std::vector<LeaderboardEntry> entries;
};

struct LocalGameServicesDef {
    /// Name of the local player on the boards.
    std::string playerName = "You";
    /// Shows a board; when empty, ShowLeaderboard logs a line and shows nothing.
    std::function<void(const LeaderboardView&)> screen{};
};

class LocalGameServices : public GameServices {
public:
    static constexpr const char* kFileName = "leaderboards.json";
    /// Larger files are refused unread.
    static constexpr size_t kMaxFileBytes = 1u << 20;
    /// Longest player name kept, in bytes.
    static constexpr size_t kMaxPlayerName = 64;

    /// `device` gives the data folder and must outlive the services.
    explicit LocalGameServices(const Device& device, LocalGameServicesDef def = {});

    bool IsSignedIn() const override { return true; }
    /// Keeps the score when it beats the player's best on that board (or is the first); completes
    /// at once, with false only when the file could not be written.
    void ReportScore(const std::string& leaderboardId, int64_t score, ReportDone done) override;
    void ShowLeaderboard(const std::string& leaderboardId) override;

    /// The board as the file holds it now; empty when missing or unreadable.
    LeaderboardView Board(const std::string& leaderboardId) const;
    std::filesystem::path FilePath() const;

private:
    const Device& device_;
    LocalGameServicesDef def_;
};

} // namespace sr
