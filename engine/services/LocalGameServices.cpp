/*
 * Keeps leaderboards in one JSON file, holding no scores in memory between calls. A report loads
 * all the boards, raises at most one player's best on one board, and writes the whole set back
 * only if that changed something. Showing a board takes the same loading path but writes nothing.
 * Loading also tells whether a file was there but unusable, and a report acts on that before its
 * write, because the write replaces whatever stands at the path.
 */
#include "engine/services/LocalGameServices.hpp"

#include "engine/core/Json.hpp"
#include "engine/core/Log.hpp"
#include "engine/device/Device.hpp"
#include "engine/services/SmallFile.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <optional>

namespace sr {
namespace {

constexpr int kFormat = 1;

/// Every board of the file: id -> player -> best score.
using Boards = std::map<std::string, std::map<std::string, int64_t>>;

// Both a missing file and an unusable one leave `boards` empty; `unreadable` is set only for the
// second, where there is something to keep aside.
struct Loaded {
    Boards boards;
    bool unreadable = false;
};

/// The boards of a parsed file, or the reason it is not a leaderboard file.
std::optional<Boards> Decode(const nlohmann::json& doc, std::string& why) {
    // A missing "format" reads as 0, which differs from `kFormat`, so such a file is refused too.
    if (!doc.is_object() || doc.value("format", 0) != kFormat) {
        why = "not a leaderboard file of format " + std::to_string(kFormat);
        return std::nullopt;
    }
    auto boards = doc.find("leaderboards");
    if (boards == doc.end() || !boards->is_object()) {
        why = "no leaderboards";
        return std::nullopt;
    }
    // One bad entry refuses the whole file. Skipping it instead would lose it for good, since the
    // next report rewrites the file from what was decoded here.
    Boards out;
    for (const auto& [id, entries] : boards->items()) {
        if (!entries.is_array()) {
            why = "leaderboard " + id + " is not a list";
            return std::nullopt;
        }
        auto& board = out[id];
        for (const auto& entry : entries) {
            // An entry that is not an object gets `end()` for both iterators, so the first two
            // tests below refuse it before anything is dereferenced.
            const auto player = entry.is_object() ? entry.find("player") : entry.end();
            const auto score = entry.is_object() ? entry.find("score") : entry.end();
            // Scores above INT64_MAX are held as unsigned: 9223372036854775808 would pass the
            // integer test and then turn negative in `get<int64_t>`.
            if (player == entry.end() || score == entry.end() || !player->is_string() ||
                !score->is_number_integer() || player->get_ref<const std::string&>().empty() ||
                player->get_ref<const std::string&>().size() > LocalGameServices::kMaxPlayerName ||
                (score->is_number_unsigned() && score->get<uint64_t>() > INT64_MAX)) {
                why = "leaderboard " + id + " has an entry that is not a player and a whole score";
                return std::nullopt;
            }
            int64_t value = score->get<int64_t>();
            // A player listed twice keeps the higher score: 80 and then 120 gives 120.
            auto [it, added] = board.emplace(player->get<std::string>(), value);
            if (!added) it->second = std::max(it->second, value);
        }
    }
    return out;
}

Loaded Load(const std::filesystem::path& path) {
    Loaded loaded;
    Result<std::vector<uint8_t>> read = files::ReadSmallFile(path, LocalGameServices::kMaxFileBytes);
    if (read.Missing()) return loaded;
    std::string why;
    if (read) {
        const std::vector<uint8_t>& bytes = read.Value();
        Result<nlohmann::json> doc =
            ParseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        if (!doc) {
            why = doc.GetError().message;
        } else if (std::optional<Boards> boards = Decode(doc.Value(), why)) {
            loaded.boards = std::move(*boards);
            return loaded;
        }
    } else {
        why = read.GetError().message;
    }
    loaded.unreadable = true;
    Log::Write(std::string(LocalGameServices::kFileName) + " is unreadable, its scores are not used: " + why);
    return loaded;
}

std::vector<uint8_t> Encode(const Boards& boards) {
    nlohmann::json doc{{"format", kFormat}, {"leaderboards", nlohmann::json::object()}};
    for (const auto& [id, board] : boards) {
        nlohmann::json& entries = doc["leaderboards"][id] = nlohmann::json::array();
        for (const auto& [player, score] : board)
            entries.push_back({{"player", player}, {"score", score}});
    }
    std::string text = doc.dump(1) + "\n";
    return {text.begin(), text.end()};
}

} // namespace

LocalGameServices::LocalGameServices(const Device& device, LocalGameServicesDef def)
    : device_(device), def_(std::move(def)) {
    // Decode refuses a file that holds an empty player name, so writing one would make every board
    // unreadable at the next load.
    if (def_.playerName.empty()) def_.playerName = "You";
    if (def_.playerName.size() > kMaxPlayerName) def_.playerName.resize(kMaxPlayerName);
}

std::filesystem::path LocalGameServices::FilePath() const {
    return device_.PersistentDataPath() / kFileName;
}

void LocalGameServices::ReportScore(const std::string& leaderboardId, int64_t score, ReportDone done) {
    const std::filesystem::path path = FilePath();
    Loaded loaded = Load(path);
    // `emplace` leaves an existing score alone and points `best` at it. With 120 stored, a report
    // of 90 or 120 changes nothing and still completes with true; 150 goes on to the write. A
    // first score is kept whatever its value, even a negative one.
    auto [best, added] = loaded.boards[leaderboardId].emplace(def_.playerName, score);
    bool changed = added || score > best->second;
    if (!changed) {
        if (done) done(true);
        return;
    }
    best->second = score;
    bool ok = true;
    if (loaded.unreadable) {
        // An empty path in the result means the file had gone by then, so there is no kept copy to
        // name in the log.
        Result<std::filesystem::path> aside = files::MoveAside(path);
        if (!aside) {
            // Writing now would lose the file that could not be read.
            Log::Write(std::string(kFileName) + " not written: " + aside.GetError().message);
            ok = false;
        } else if (!aside.Value().empty()) {
            Log::Write(std::string(kFileName) + ": the unreadable file was kept as " +
                       aside.Value().filename().string());
        }
    }
    if (ok) {
        if (Result<> written = files::WriteFileAtomically(path, Encode(loaded.boards)); !written) {
            Log::Write(std::string(kFileName) +
                       " not written, the previous scores are kept: " + written.GetError().message);
            ok = false;
        }
    }
    // Runs inside the call but after the file work, so a callback that reads the board finds the
    // new score.
    if (done) done(ok);
}

// With Ann 120, Bob 200 and Cid 120 the order is Bob, Ann, Cid. An unknown board gives a view with
// its id and no entries.
LeaderboardView LocalGameServices::Board(const std::string& leaderboardId) const {
    LeaderboardView view{.leaderboardId = leaderboardId, .entries = {}};
    Loaded loaded = Load(FilePath());
    auto board = loaded.boards.find(leaderboardId);
    if (board == loaded.boards.end()) return view;
    for (const auto& [player, score] : board->second)
        view.entries.push_back({player, score});
    // The map gives name order; a stable sort by score keeps it among equals.
    std::stable_sort(view.entries.begin(), view.entries.end(),
                     [](const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.score > b.score; });
    return view;
}

void LocalGameServices::ShowLeaderboard(const std::string& leaderboardId) {
    if (!def_.screen) {
        Log::Write("ShowLeaderboard: no screen to show " + leaderboardId + " on");
        return;
    }
    // The view is a temporary that ends when `screen` returns; a screen that needs it later must
    // copy it.
    def_.screen(Board(leaderboardId));
}

} // namespace sr
