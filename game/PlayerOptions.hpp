#pragma once
/// The options screen's choices: what the player set for this machine (sound levels, keys, the
/// window, motion), kept in settings.json by the program around the game (app/Settings) rather
/// than in the save file.
///
/// One set lives for the whole run. The program puts the file's values in before the first scene
/// and writes them back when `Revision` moves; the options screen changes them through `Change`,
/// and each part of the game that follows one of them (the mixer, the camera's shake, the key
/// bindings, the window) reads them when the revision it last saw is behind.

#include <cstdint>
#include <map>
#include <string>

namespace game {

struct PlayerOptions {
    /// Music and effects levels, 0 (silent) to 1 (as designed), on top of the sound switches.
    float musicVolume = 1;
    float effectsVolume = 1;
    /// Action name ("jump", "power", ...) to the keyboard key that works it, where the player chose
    /// one other than the default (content/input/Bindings.cpp names the actions and their keys).
    std::map<std::string, std::string> keys{};
    bool fullscreen = false;
    /// The 3D picture's share of the window's pixels per side, 0.5 to 1.
    float renderScale = 1;
    /// No camera shake and no flash of the picture.
    bool reduceMotion = false;

    bool operator==(const PlayerOptions&) const = default;
};

/// The run's options.
const PlayerOptions& Options();
/// Counts the changes of the run's options; starts at 0.
uint64_t OptionsRevision();
/// Replaces the options (kept within their ranges) and moves the revision on.
void ChangeOptions(const PlayerOptions& options);

/// Decibels a level of `volume` (0 to 1) takes off the mixer's: 0 at 1, -80 (silence) at 0.
float VolumeDb(float volume);

} // namespace game
