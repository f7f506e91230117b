#pragma once
/// The game's sounds, synthesised on first use and shared from then on: one clip per effect
/// number of the effects player and the music tracks of the music player.

#include "engine/audio/AudioClip.hpp"

#include <vector>

namespace content {

/// Effect numbers, as the effects player's callers use them.
enum Effect : int {
    kEffectPizza = 0,
    kEffectClick = 1, // not played by any rule; holds its place in the list
    kEffectCoin = 2,
    kEffectThud = 3, // not played by any rule; holds its place in the list
    kEffectJump = 4,
    kEffectCoil = 5,
    kEffectStageStart = 6,
    kEffectBombHit = 7,
    kEffectTrick = 8,
};
inline constexpr int kEffectCount = 9;

/// Sample rate of every synthesised clip.
inline constexpr int kSoundRate = 22050;

/// The effects, indexed by effect number.
const std::vector<sr::ClipRef>& EffectClips();
/// The music tracks: three loops of eight bars, meant for a repeating source.
const std::vector<sr::ClipRef>& MusicTracks();

} // namespace content
