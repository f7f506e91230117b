/*
 * Turns JSON text into a Settings value and back, and keeps that text in a file. Reading goes from
 * ReadSettings to SettingsFromText, where a Reader replaces the defaults for which the document
 * has a good value and gathers the names of bad members for one log line. The parsed document
 * travels inside Settings, so SettingsText can update the known members in it and leave unknown
 * ones alone. WriteSettings prepares the folder, moves an unreadable old file aside if the read
 * flagged one, and only then replaces the file.
 */
#include "app/Settings.hpp"

#include "engine/core/Json.hpp"
#include "engine/core/Log.hpp"
#include "engine/services/SmallFile.hpp"

#include <cstdlib>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace app {
namespace {

constexpr int kSmallestWindow = 64, kLargestWindow = 16384;
// Action and key names are short words ("fly-down", "Space").
constexpr size_t kLongestName = 32;

// Reads one member into `out` when it is there with the right type and range; notes what was not.
class Reader {
public:
    // The document is held by reference, so it must outlive the Reader and must not be moved from
    // before the last member is read.
    explicit Reader(const nlohmann::json& document) : document_(document) {}

    // A number written with a fraction, even 1280.0, is refused like one out of range, and `out`
    // keeps the default it came with. The range is checked as long long before the value is
    // narrowed, so 4294968576 is noted as bad instead of wrapping to 1280.
    void Int(const char* section, const char* name, int& out, int min, int max) {
        const nlohmann::json* v = Find(section, name);
        if (!v) return;
        if (v->is_number_integer() && v->get<long long>() >= min && v->get<long long>() <= max)
            out = v->get<int>();
        else
            Bad(section, name);
    }
    void Bool(const char* section, const char* name, bool& out) {
        const nlohmann::json* v = Find(section, name);
        if (!v) return;
        if (v->is_boolean())
            out = v->get<bool>();
        else
            Bad(section, name);
    }
    // Whole numbers are accepted too, so a volume may be written as 1 or 1.0; both limits are
    // themselves allowed.
    void Float(const char* section, const char* name, float& out, float min, float max) {
        const nlohmann::json* v = Find(section, name);
        if (!v) return;
        if (v->is_number() && v->get<double>() >= min && v->get<double>() <= max)
            out = v->get<float>();
        else
            Bad(section, name);
    }
    /// An object of short strings (action -> key); a bad entry is left out, the rest kept.
    void Strings(const char* section, const char* name, std::map<std::string, std::string>& out) {
        // Entries are merged into what `out` already holds, so an action the file does not name
        // keeps its key. Lengths are counted in bytes, and exactly kLongestName is still accepted.
        const nlohmann::json* v = Find(section, name);
        if (!v) return;
        if (!v->is_object()) return Bad(section, name);
        for (const auto& [key, value] : v->items()) {
            if (value.is_string() && key.size() <= kLongestName &&
                value.get<std::string>().size() <= kLongestName)
                out[key] = value.get<std::string>();
            else
                Bad(section, name);
        }
    }
    const std::string& Problems() const { return problems_; }

private:
    // Null means the default stands. An absent section or member is no fault and is not noted; a
    // section that is not an object is noted here, because no member can be looked up in it.
    const nlohmann::json* Find(const char* section, const char* name) {
        auto s = document_.find(section);
        if (s == document_.end()) return nullptr;
        if (!s->is_object()) {
            Bad(section, nullptr);
            return nullptr;
        }
        auto v = s->find(name);
        return v == s->end() ? nullptr : &*v;
    }
    // A name is noted once however often it fails: with "window": 5 the lookups of width, height
    // and fullscreen all end here, yet the log line says just "window".
    void Bad(const char* section, const char* name) {
        std::string what = name ? std::string(section) + "." + name : std::string(section);
        if (problems_.find(what) != std::string::npos) return;
        problems_ += (problems_.empty() ? "" : ", ") + what;
    }
    const nlohmann::json& document_;
    std::string problems_;
};

} // namespace

std::filesystem::path DefaultSettingsPath() {
    std::filesystem::path folder;
    // An empty or relative XDG_CONFIG_HOME is passed over, and HOME is tried next.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
        folder = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        folder = std::filesystem::path(home) / ".config";
    else
        return {};
    return folder / "strandrunner" / "settings.json";
}

Settings ReadSettings(const std::filesystem::path& file, bool quiet) {
    if (file.empty()) return {};
    sr::Result<std::vector<uint8_t>> bytes =
        sr::files::ReadSmallFile(file, kMaxSettingsBytes, "a settings file");
    // Tested ahead of the general failure below, so that an absent file gives plain defaults, with
    // no log line and `unreadable` still false.
    if (bytes.Missing()) return {};
    if (!bytes) {
        Settings s;
        if (!quiet)
            sr::Log::Write("settings " + file.string() + ": not readable (" + bytes.GetError().message +
                           "), the defaults are used");
        s.unreadable = true;
        return s;
    }
    return SettingsFromText(
        std::string_view(reinterpret_cast<const char*>(bytes.Value().data()), bytes.Value().size()),
        file.string(), quiet);
}

Settings SettingsFromText(std::string_view text, const std::string& where, bool quiet) {
    Settings s;
    sr::Result<nlohmann::json> parsed = sr::ParseJson(text);
    // Valid JSON such as [1] has no sections to read, so it is made an error here and takes the
    // same path as text that does not parse.
    if (parsed && !parsed.Value().is_object()) parsed = sr::Error{"not a JSON object"};
    if (!parsed) {
        if (!quiet)
            sr::Log::Write("settings " + where + ": not readable (" + parsed.GetError().message +
                           "), the defaults are used");
        s.unreadable = true;
        return s;
    }
    nlohmann::json& document = parsed.Value();
    Reader read(document);
    read.Int("window", "width", s.window.width, kSmallestWindow, kLargestWindow);
    read.Int("window", "height", s.window.height, kSmallestWindow, kLargestWindow);
    read.Bool("window", "fullscreen", s.window.fullscreen);
    read.Float("options", "musicVolume", s.options.musicVolume, 0, 1);
    read.Float("options", "effectsVolume", s.options.effectsVolume, 0, 1);
    read.Float("options", "renderScale", s.options.renderScale, 0.5f, 1);
    read.Bool("options", "reduceMotion", s.options.reduceMotion);
    read.Strings("options", "keys", s.options.keys);
    // The file holds this choice only under "window"; the options get a copy of it.
    s.options.fullscreen = s.window.fullscreen;
    if (!read.Problems().empty() && !quiet)
        sr::Log::Write("settings " + where + ": bad " + read.Problems() + ", the defaults are used there");
    // Moved only now, because the Reader looked into this document until here. A bad member is
    // still in it, but SettingsText writes the value in use over it.
    s.document = std::move(document);
    return s;
}

std::string SettingsText(const Settings& settings) {
    nlohmann::json document = settings.document.is_object() ? settings.document : nlohmann::json::object();
    // Indexing a missing member creates it as null, so this one test covers both an absent section
    // and one of the wrong type. An existing object is kept, with the unknown members in it.
    if (!document["window"].is_object()) document["window"] = nlohmann::json::object();
    document["window"]["width"] = settings.window.width;
    document["window"]["height"] = settings.window.height;
    document["window"]["fullscreen"] = settings.window.fullscreen;
    if (!document["options"].is_object()) document["options"] = nlohmann::json::object();
    document["options"]["musicVolume"] = settings.options.musicVolume;
    document["options"]["effectsVolume"] = settings.options.effectsVolume;
    document["options"]["renderScale"] = settings.options.renderScale;
    document["options"]["reduceMotion"] = settings.options.reduceMotion;
    // The key map is built anew and replaces the old one whole; merging would bring back an action
    // that has been removed from the options.
    nlohmann::json keys = nlohmann::json::object();
    for (const auto& [action, key] : settings.options.keys)
        keys[action] = key;
    document["options"]["keys"] = std::move(keys);
    return document.dump(2) + "\n";
}

sr::Result<> WriteSettings(const Settings& settings, const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path();
    if (sr::Result<> made = sr::files::CreatePrivateFolders(folder); !made) return made;
    sr::files::TightenOwnFolder(folder);
    // This has to come before the write, which would otherwise replace the player's unreadable
    // file. If it cannot be moved aside, the function returns the error and the file is not
    // written.
    if (settings.unreadable) {
        sr::Result<std::filesystem::path> aside = sr::files::MoveAside(file, ".unreadable");
        if (!aside) return aside.GetError();
        if (!aside.Value().empty())
            sr::Log::Write("settings: the unreadable file was kept as " + aside.Value().filename().string());
    }
    // Settings have no lock: a write another game is making now is seconds old at most, so only
    // what killed writes left long ago goes.
    if (int removed = sr::files::RemoveLeftoverTemporaryFiles(file, kLeftoverAge); removed > 0)
        sr::Log::Write("settings: removed " + std::to_string(removed) +
                       " temporary files that interrupted writes left");
    const std::string text = SettingsText(settings);
    return sr::files::WriteFileAtomically(file, std::vector<uint8_t>(text.begin(), text.end()));
}

} // namespace app
