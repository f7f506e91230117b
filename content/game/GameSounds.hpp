#pragma once
/// The game's sounds, synthesised on first use and shared from then on: one clip per effect
/// number of the effects player and the music tracks of the music player.

#include "engine/audio/AudioClip.hpp"

#include <vector>

namespace content {

/// Sample rate of every synthesised clip.
inline constexpr int kSoundRate = 22050;

/// The effects, indexed by effect number (game::Effect).
const std::vector<sr::ClipRef>& EffectClips();
/// The music tracks: three loops of eight bars, meant for a repeating source.
const std::vector<sr::ClipRef>& MusicTracks();

} // namespace content
