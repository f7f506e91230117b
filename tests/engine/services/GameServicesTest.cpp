/*
 * Checks the local leaderboard service end to end against a real folder: scores go in through
 * ReportScore, land in one JSON file under the device's data path, and come back through Board or
 * the screen callback. The tests also edit that file directly to see how stored data is merged,
 * sorted or rejected, and look at its permissions and at the files set aside next to it. The log
 * is shared by the whole process, so the fixture clears it before each test looks for messages.
 * The last test covers how game code looks up the service from a world.
 */
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/device/TestDevice.hpp"
#include "engine/services/LocalGameServices.hpp"
#include "engine/services/Services.hpp"
#include "engine/services/TestGameServices.hpp"
#include "tests/support/Files.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using sr::LeaderboardEntry;
using sr::LocalGameServices;

constexpr const char* kBoard = "arcade";

// Binary mode keeps the bytes as stored, so comparisons are exact. A file that cannot be opened
// reads as an empty string.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary that closes at the end of the statement, so the text is in the file
// before the caller's next line runs.
void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

bool Logged(const std::string& text) {
    for (const auto& line : sr::Log::Lines())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

/// Local services over a data folder of their own, removed afterwards.
struct LocalLeaderboards : testing::Test {
    sr::test::TempFolder folder{"sr-services"};
    sr::TestDevice device;
    std::optional<sr::LeaderboardView> shown;
    // Declared after device and shown because members are built in that order and this one uses
    // both. It is also built before the constructor body sets dataPath, so the tests depend on the
    // path being looked up at use.
    LocalGameServices services{
        device, {.playerName = "Ada", .screen = [this](const sr::LeaderboardView& b) { shown = b; }}};

    LocalLeaderboards() {
        device.dataPath = folder.Path();
        sr::Log::Clear();
    }
    fs::path File() const { return device.dataPath / LocalGameServices::kFileName; }
    /// Reports and returns what the completion said.
    std::optional<bool> Report(LocalGameServices& s, const std::string& board, int64_t score) {
        // Stays empty if the completion never runs, so comparing the result with true or false
        // also checks that it was called. The callback writes to this local by reference and must
        // therefore run before ReportScore returns.
        std::optional<bool> accepted;
        s.ReportScore(board, score, [&](bool ok) { accepted = ok; });
        return accepted;
    }
    std::optional<bool> Report(int64_t score) { return Report(services, kBoard, score); }
};

TEST_F(LocalLeaderboards, KeepsEachPlayersBestScorePerBoardInTheDataFolder) {
    EXPECT_TRUE(services.IsSignedIn());
    EXPECT_EQ(Report(120), true);
    EXPECT_EQ(Report(90), true); // taken, but below the best
    EXPECT_EQ(Report(120), true);
    EXPECT_EQ(Report(services, "other", 5), true);
    // A second player works on the same file while the first instance is still alive. Ada's later
    // 150 must not write back boards without Bea's 300.
    LocalGameServices bea(device, {.playerName = "Bea"});
    EXPECT_EQ(Report(bea, kBoard, 300), true);
    EXPECT_EQ(Report(150), true);

    // Another instance (the next launch) reads the same boards.
    LocalGameServices later(device);
    EXPECT_EQ(later.Board(kBoard).entries, (std::vector<LeaderboardEntry>{{"Bea", 300}, {"Ada", 150}}));
    EXPECT_EQ(later.Board("other").entries, (std::vector<LeaderboardEntry>{{"Ada", 5}}));
    EXPECT_TRUE(later.Board("none").entries.empty());

    // Small JSON, readable by its user only, and no temporary file left behind.
    nlohmann::json doc = nlohmann::json::parse(ReadText(File()));
    EXPECT_EQ(doc["format"], 1);
    EXPECT_EQ(doc["leaderboards"]["other"], nlohmann::json::parse(R"([{"player": "Ada", "score": 5}])"));
    struct stat info {};
    ASSERT_EQ(stat(File().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(fs::exists(File().string() + ".tmp"));
}

TEST_F(LocalLeaderboards, TheScreenGetsTheBoardBestFirstEqualScoresByName) {
    // Cy stands before Bo in the file, so the tie at 40 comes out by name only if the entries are
    // sorted. Ada's 70 and 20 become one entry of 70.
    WriteText(File(), R"({"format": 1, "leaderboards": {"arcade": [
        {"player": "Cy", "score": 40}, {"player": "Ada", "score": 70}, {"player": "Bo", "score": 40},
        {"player": "Ada", "score": 20}]}})");
    services.ShowLeaderboard(kBoard);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->leaderboardId, kBoard);
    // A player listed twice counts with the better score.
    EXPECT_EQ(shown->entries, (std::vector<LeaderboardEntry>{{"Ada", 70}, {"Bo", 40}, {"Cy", 40}}));

    LocalGameServices noScreen(device);
    noScreen.ShowLeaderboard(kBoard);
    EXPECT_TRUE(Logged("ShowLeaderboard: no screen"));
}

TEST_F(LocalLeaderboards, AnUnreadableFileIsLoggedAndKeptAsideBeforeTheNextReportWrites) {
    // The cases fail at different depths: syntax, format number, missing boards, a board that is
    // not an array, an empty name, a fractional score, a score of 2^64 - 1 that does not fit
    // int64_t, and a file one byte over the size limit.
    const std::string cases[] = {
        "{not json",
        R"({"format": 2, "leaderboards": {}})",
        R"({"format": 1})",
        R"({"format": 1, "leaderboards": {"arcade": {"player": "Ada"}}})",
        R"({"format": 1, "leaderboards": {"arcade": [{"player": "", "score": 3}]}})",
        R"({"format": 1, "leaderboards": {"arcade": [{"player": "Ada", "score": 2.5}]}})",
        R"({"format": 1, "leaderboards": {"arcade": [{"player": "Ada", "score": 18446744073709551615}]}})",
        std::string(LocalGameServices::kMaxFileBytes + 1, ' '),
    };
    for (const std::string& bad : cases) {
        SCOPED_TRACE(bad.substr(0, 80));
        // Clears the copy kept by the previous case too. If it stayed, the next bad file would get
        // a numbered name and the check on the plain one would read the old content.
        fs::remove_all(device.dataPath);
        fs::create_directories(device.dataPath);
        sr::Log::Clear();
        WriteText(File(), bad);

        services.ShowLeaderboard(kBoard);
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shown->entries.empty());
        EXPECT_TRUE(Logged("leaderboards.json is unreadable"));
        EXPECT_EQ(ReadText(File()), bad); // showing never touches the file

        EXPECT_EQ(Report(60), true);
        EXPECT_EQ(ReadText(File().string() + ".unreadable"), bad);
        EXPECT_TRUE(Logged("kept as leaderboards.json.unreadable"));
        EXPECT_EQ(services.Board(kBoard).entries, (std::vector<LeaderboardEntry>{{"Ada", 60}}));
    }
}

TEST_F(LocalLeaderboards, AKeptFileIsNeverReplacedByALaterOne) {
    WriteText(File(), "first");
    EXPECT_EQ(Report(1), true);
    // Overwrites the valid file that the first report left, so the second report has another
    // unreadable file to keep.
    WriteText(File(), "second");
    EXPECT_EQ(Report(2), true);
    EXPECT_EQ(ReadText(File().string() + ".unreadable"), "first");
    EXPECT_EQ(ReadText(File().string() + ".unreadable-2"), "second");
}

TEST_F(LocalLeaderboards, AReportThatCannotBeWrittenCompletesAsRefusedAndKeepsTheOldFile) {
    EXPECT_EQ(Report(10), true);
    const std::string before = ReadText(File());
    // A file-size limit below the file's size stands in for a full disk.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // By default SIGXFSZ ends the process. While it is ignored, a write past the limit fails with
    // an error the service can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = saved;
    // Only the soft limit is lowered; the hard limit stays, so the process may raise it again
    // afterwards.
    full.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &full);
    std::optional<bool> reported = Report(20);
    // The limit applies to the whole process, so it is lifted before the checks below, which may
    // cause writes of their own.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(reported, false);
    EXPECT_TRUE(Logged("leaderboards.json not written"));
    EXPECT_EQ(ReadText(File()), before);
}

TEST(Services, GameCodeFindsTheWorldsGameServicesOrNone) {
    sr::World bare;
    EXPECT_EQ(sr::Services::Games(bare), nullptr);

    sr::World world;
    auto& services = world.AddSystem(std::make_unique<sr::Services>());
    // A world with the system but no game services set gives null, just like a world without the
    // system.
    EXPECT_EQ(sr::Services::Games(world), nullptr);
    auto& testServices = services.SetGameServices(std::make_unique<sr::TestGameServices>());
    EXPECT_EQ(sr::Services::Games(world), &testServices);
}

} // namespace
