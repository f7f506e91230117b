#pragma once
/// The player's settings that belong to this machine rather than to the save file: a small JSON
/// file, settings.json in $XDG_CONFIG_HOME/strandrunner (~/.config/strandrunner by default).
///
///     { "window": { "width": 1280, "height": 720, "fullscreen": false } }
///
/// Each section is one member of Settings with its own defaults. A file that cannot be read or
/// parsed, or a member of the wrong type or out of range, gives the defaults (for that file, or
/// that member) and one log line; never an error that stops the game. Only a regular file of at
/// most 64 KiB, nested at most 64 deep, is read (it is opened without blocking); a file that cannot
/// be read is kept aside as "settings.json.unreadable" when the settings are next written. Members
/// this version does not know are kept and written back, so a newer version's settings survive an
/// older one. The file is written like the save: a temporary file of its own beside it (mode
/// 0600, never through a link), renamed over it; the folder is its user's alone (0700).
///
/// To add a setting: a member with its default, a line in Read and a line in Write (Settings.cpp).

#include "engine/core/Result.hpp"
#include "game/PlayerOptions.hpp"

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace app {

struct WindowSettings {
    /// The window's client area in screen points, when it is not fullscreen.
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool operator==(const WindowSettings&) const = default;
};

struct Settings {
    // Declared, so a Settings{} is made by it rather than member by member (GCC 12 then takes the
    // options' key map of such a temporary for uninitialised).
    Settings() {}

    WindowSettings window;
    /// The options screen's choices ("options" in the file; fullscreen is the window's).
    game::PlayerOptions options{};
    /// The file as read, unknown members included; Write updates the known ones in it.
    nlohmann::json document = nlohmann::json::object();
    /// A file stood there that could not be read: Write keeps it aside before it replaces it.
    bool unreadable = false;
};

/// The largest settings file read; the real one is under 100 bytes.
inline constexpr size_t kMaxSettingsBytes = 64 * 1024;
/// How old a temporary file beside the settings must be before a write takes it for one a killed
/// write left (a write takes well under a second).
inline constexpr std::chrono::seconds kLeftoverAge{60};

/// $XDG_CONFIG_HOME/strandrunner/settings.json (an absolute XDG_CONFIG_HOME only), else
/// ~/.config/strandrunner/settings.json; empty when neither is known.
std::filesystem::path DefaultSettingsPath();

/// Reads the file; a missing file is the defaults without a word. `quiet`: no log line either
/// (for a second read of a file whose faults were told at the start).
Settings ReadSettings(const std::filesystem::path& file, bool quiet = false);
/// The settings a file's text holds; `where` names the file in the log lines.
Settings SettingsFromText(std::string_view text, const std::string& where, bool quiet = false);
/// The text Write puts in the file.
std::string SettingsText(const Settings& settings);
/// Writes the file whole (through a temporary file beside it, so a crash leaves the old one),
/// first keeping an unreadable file aside.
sr::Result<> WriteSettings(const Settings& settings, const std::filesystem::path& file);

} // namespace app
