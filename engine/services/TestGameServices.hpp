#pragma once
/// Game services whose answers the test sets, and which record what the game asked of them.

#include "engine/services/GameServices.hpp"

#include <string>
#include <vector>

namespace sr {

class TestGameServices : public GameServices {
public:
    struct Report {
        std::string leaderboardId;
        int64_t score = 0;
        bool operator==(const Report&) const = default;
    };

    bool signedIn = true;
    /// Whether reports complete as taken; a report of a player not signed in is refused anyway.
    bool acceptReports = true;
    /// Reports that reached the service, signed in or not.
    std::vector<Report> reports;
    std::vector<std::string> shownLeaderboards;

    bool IsSignedIn() const override { return signedIn; }
    void ReportScore(const std::string& leaderboardId, int64_t score, ReportDone done) override {
        reports.push_back({leaderboardId, score});
        if (done) done(signedIn && acceptReports);
    }
    void ShowLeaderboard(const std::string& leaderboardId) override {
        shownLeaderboards.push_back(leaderboardId);
    }
};

} // namespace sr
