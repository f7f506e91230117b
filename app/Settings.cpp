/*
 * Moves the window settings between a JSON file and a Settings value. ReadSettings starts from the
 * defaults, lets Reader overwrite just the members that pass their checks, and keeps the parsed
 * document beside them. WriteSettings lays the typed values over that document and swaps the
 * result in by a rename. To change a setting, change `window`: the same members in `document` are
 * overwritten on writing.
 */
#include "app/Settings.hpp"

#include "engine/core/Log.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace app {
namespace {

constexpr int kSmallestWindow = 64, kLargestWindow = 16384;

// Reads one member into `out` when it is there with the right type and range; notes what was not.
class Reader {
public:
    // Keeps a reference, so the document must stay in place until the last read.
    explicit Reader(const nlohmann::json& document) : document_(document) {}

    void Int(const char* section, const char* name, int& out, int min, int max) {
        const nlohmann::json* v = Find(section, name);
        if (!v) return;
        // The range is tested as long long before narrowing, so 5000000000 is refused rather than
        // cut down to some int. A value written 1280.0 is a float in JSON and is refused too.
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
    const std::string& Problems() const { return problems_; }

private:
    // Null stands for two cases: a missing section or member, which is silent, and a section that
    // is not an object, which is noted here.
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
    void Bad(const char* section, const char* name) {
        std::string what = name ? std::string(section) + "." + name : std::string(section);
        // A malformed "window" is met again by each member looked up in it, but is named once.
        if (problems_.find(what) != std::string::npos) return;
        problems_ += (problems_.empty() ? "" : ", ") + what;
    }
    const nlohmann::json& document_;
    std::string problems_;
};

} // namespace

std::filesystem::path DefaultSettingsPath() {
    std::filesystem::path folder;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
        folder = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        folder = std::filesystem::path(home) / ".config";
    else
        return {};
    return folder / "strandrunner" / "settings.json";
}

Settings ReadSettings(const std::filesystem::path& file, bool quiet) {
    Settings s;
    std::error_code ec;
    if (file.empty() || !std::filesystem::exists(file, ec)) return s;
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The false turns exceptions off: bad syntax gives a discarded value, tested next.
    nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
    if (!in || document.is_discarded() || !document.is_object()) {
        if (!quiet) sr::Log::Write("settings " + file.string() + ": not readable, the defaults are used");
        return s;
    }
    Reader read(document);
    read.Int("window", "width", s.window.width, kSmallestWindow, kLargestWindow);
    read.Int("window", "height", s.window.height, kSmallestWindow, kLargestWindow);
    read.Bool("window", "fullscreen", s.window.fullscreen);
    if (!read.Problems().empty() && !quiet)
        sr::Log::Write("settings " + file.string() + ": bad " + read.Problems() + ", the defaults are used there");
    // Moved only now, since `read` refers to the document until here.
    s.document = std::move(document);
    return s;
}

sr::Result<> WriteSettings(const Settings& settings, const std::filesystem::path& file) {
    nlohmann::json document = settings.document.is_object() ? settings.document : nlohmann::json::object();
    // operator[] adds a null member when "window" is missing, so this one test covers both a
    // missing section and one of the wrong type.
    if (!document["window"].is_object()) document["window"] = nlohmann::json::object();
    document["window"]["width"] = settings.window.width;
    document["window"]["height"] = settings.window.height;
    document["window"]["fullscreen"] = settings.window.fullscreen;

    std::error_code ec;
    // The result is not looked at: without the folder, opening the temporary file fails and is
    // reported below.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path temp = file;
    temp += ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << document.dump(2) << "\n";
        // Pushes buffered text out, so that a failed write shows in the stream's state before it
        // is tested.
        out.flush();
        if (!out) {
            std::filesystem::remove(temp, ec);
            return sr::Error{"cannot write " + temp.string()};
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        // Built before the clean-up, because remove overwrites `ec`.
        sr::Error error{"cannot write " + file.string() + ": " + ec.message()};
        std::filesystem::remove(temp, ec);
        return error;
    }
    return {};
}

} // namespace app
