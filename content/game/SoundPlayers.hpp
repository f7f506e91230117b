#pragma once
/// The sound players as scene builders place them: each with an audio source of its own routed
/// into the game's mixer (the game manager's `mixer`).

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixer.hpp"

#include <memory>

namespace sr {
class Object;
}
namespace game {
class AudioManager;
class RandomMusic;
} // namespace game

namespace content {

/// Adds an effects player with every effect clip on an audio source feeding the effects group.
game::AudioManager& AddEffectsPlayer(sr::Object& object, const std::shared_ptr<sr::AudioMixer>& mixer);
/// Adds a source that plays `clip` once into the game manager's effects group as soon as
/// `object` is in play (a break, a bomb's blast), and removes `object` `life` seconds later.
void AddOneShotSound(sr::Object& object, sr::ClipRef clip, float life);
/// Adds a music player with the music tracks on a repeating audio source feeding the music group;
/// a track shorter than a minute loops until the next one is picked.
game::RandomMusic& AddMusicPlayer(sr::Object& object, const std::shared_ptr<sr::AudioMixer>& mixer);

} // namespace content
