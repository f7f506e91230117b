#pragma once
/// The game's audio mixer: music and effects in two groups under the master group, their volumes
/// exposed as "musVol" and "fxVol" (decibels, -80 is silence, 20 the most).

#include "engine/audio/AudioMixer.hpp"

#include <memory>

namespace content {

inline constexpr const char* kMusicGroup = "Music";
inline constexpr const char* kEffectsGroup = "Fx";
inline constexpr const char* kMusicVolume = "musVol";
inline constexpr const char* kEffectsVolume = "fxVol";

std::shared_ptr<sr::AudioMixer> CreateGameMixer();

} // namespace content
