/*
 * Carries out `save show` and `save edit`. Parse turns the words into SaveArgs, with each value
 * already parsed as JSON, before the disk is touched. Both commands then read the save: show
 * prints it member by member, while edit applies its assignments to a copy in memory and writes
 * the file once, after all of them have been accepted. An edit holds the folder lock from before
 * the read until it returns.
 */
#include "app/SaveCommand.hpp"

#include "content/game/GameManagerStart.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/SafeText.hpp"
#include "engine/device/DesktopDevice.hpp"
#include "engine/services/FolderLock.hpp"
#include "game/PlayerDataJson.hpp"
#include "game/SaveFile.hpp"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <iterator>
#include <optional>
#include <ostream>
#include <utility>

namespace app {
namespace {

constexpr const char* kUsage = "usage: strandrunner save show [--data-dir DIR] | "
                               "strandrunner save edit FIELD=VALUE... [--data-dir DIR]";

struct SaveArgs {
    std::string verb;
    std::filesystem::path dataDir;
    // In the order given, which is also the order they are applied in, so the last of several
    // values for one field wins.
    std::vector<std::pair<std::string, nlohmann::json>> assignments;
};

/// Parses the words after "save"; returns an error line or "".
std::string Parse(const std::vector<std::string>& args, SaveArgs& out) {
    if (args.empty()) return std::string("save: show or edit expected; ") + kUsage;
    out.verb = args[0];
    if (out.verb != "show" && out.verb != "edit")
        return "save: unknown command '" + out.verb + "'; " + kUsage;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--data-dir" || arg.rfind("--data-dir=", 0) == 0) {
            std::string dir;
            if (arg == "--data-dir") {
                if (i + 1 >= args.size()) return "--data-dir: folder expected";
                // Steps over the folder name, so that the loop does not take it for an assignment.
                dir = args[++i];
            } else {
                dir = arg.substr(std::string("--data-dir=").size());
            }
            // An empty dataDir stands for "not given" below, so an empty name would silently
            // select the default folder.
            if (dir.empty()) return "--data-dir: empty folder name";
            out.dataDir = dir;
            continue;
        }
        // Tested before the search for '=', so that --gold=5 is an unknown option and not a field
        // called "--gold".
        if (arg.rfind("--", 0) == 0) return "save " + out.verb + ": unknown option " + arg;
        auto eq = arg.find('=');
        // The first '=' splits the word, so a value may contain more of them: name="a=b" sets
        // `name` to "a=b". A word such as "=5" has no field name and is refused, as is any further
        // word after show.
        if (out.verb != "edit" || eq == std::string::npos || eq == 0)
            return "save " + out.verb + ": unexpected argument '" + arg + "'; " + kUsage;
        // Values are strict JSON, so a string needs its double quotes even after the shell has
        // removed its own. The error repeats at most 200 characters of the value.
        sr::Result<nlohmann::json> value = sr::ParseJson(arg.substr(eq + 1));
        if (!value)
            return "save edit: the value of " + arg.substr(0, eq) + " is " + value.GetError().message + ": " +
                   arg.substr(eq + 1, 200);
        out.assignments.emplace_back(arg.substr(0, eq), std::move(value.Value()));
    }
    if (out.verb == "edit" && out.assignments.empty())
        return "save edit: nothing to set; " + std::string(kUsage);
    if (out.dataDir.empty()) out.dataDir = sr::DesktopDevice::DefaultDataDir();
    return {};
}

} // namespace

int RunSaveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Returns the code it is given, so that a caller can print the line and leave in one
    // statement. The line may repeat arguments and paths, hence SafeText.
    auto fail = [&](const std::string& line, int code) {
        err << "strandrunner: " << sr::SafeText(line) << "\n";
        return code;
    };
    SaveArgs save;
    if (std::string error = Parse(args, save); !error.empty()) return fail(error, 2);

    const std::string file = game::SaveFilePath(save.dataDir).string();
    // A running game would overwrite the edit at its next save: refuse while one holds the folder.
    std::optional<sr::files::FolderLock> lock;
    // The lock is made only for edit, as && stops early for show. It lives in an optional outside
    // the condition, so it is held through the read and the write until the function returns.
    if (save.verb == "edit" && lock.emplace(save.dataDir).Busy())
        return fail("save edit: a game is running on " + save.dataDir.string() +
                        " and would overwrite the edit at its next save; close it first",
                    2);
    sr::Result<game::LoadedSave> loaded = game::ReadSaveFile(save.dataDir);
    // A missing file passes here, since edit can start without one; show refuses it below.
    if (!loaded && !loaded.Missing())
        return fail("save " + save.verb + ": " + file + " cannot be read: " + loaded.GetError().message, 2);

    if (save.verb == "show") {
        if (loaded.Missing()) return fail("save show: no save file at " + file, 2);
        // One member a line, each value compact, so that long arrays stay on their line.
        const nlohmann::ordered_json json = game::ToJson(loaded.Value().data);
        out << "{\n";
        for (auto it = json.begin(); it != json.end(); ++it)
            out << "  " << nlohmann::json(it.key()).dump() << ": " << it.value().dump()
                << (std::next(it) == json.end() ? "\n" : ",\n");
        out << "}\n";
        return 0;
    }

    game::PlayerData data = loaded ? loaded.Value().data : content::StartingRecord();
    // The first assignment refused ends the command before anything is written, so earlier ones
    // leave no trace in the file.
    for (const auto& [member, value] : save.assignments)
        if (sr::Result<> set = game::SetMemberFromJson(data, member, value); !set)
            return fail("save edit: " + set.GetError().message, 2);
    // A newer version's members would be lost: its file is kept aside, as the game keeps it.
    const bool newer = loaded && !loaded.Value().unknownMembers.empty();
    sr::Result<game::WrittenSave> written = game::WriteSaveFile(
        save.dataDir, data, {.keepExistingAside = newer, .asideSuffix = game::kNewerSuffix});
    // Exits with 1, unlike the refusals above, which exit with 2.
    if (!written) return fail("save edit: " + file + " not written: " + written.GetError().message, 1);
    if (!written.Value().keptAside.empty())
        err << "strandrunner: save edit: the file held members of a newer version; it is kept as "
            << sr::SafeText(written.Value().keptAside.string()) << "\n";
    return 0;
}

} // namespace app
