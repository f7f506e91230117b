#include "content/menu/SoundPlayers.hpp"

#include "content/menu/GameMixer.hpp"
#include "content/menu/GameSounds.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "game/AudioManager.hpp"
#include "game/RandomMusic.hpp"

namespace content::menu {
namespace {
// Music sits under the effects so that a coin or a bomb is heard over it; the tracks are
// synthesised quieter than the effects already (about -30 dBFS against -12 to -20 at full volume),
// so the source plays them at full volume.
constexpr float kMusicSourceVolume = 1.0f;
} // namespace

game::AudioManager& AddEffectsPlayer(sr::Object& object, const std::shared_ptr<sr::AudioMixer>& mixer) {
    auto& source = object.AddComponent<sr::AudioSource>();
    source.output = mixer ? mixer->FindGroup(kEffectsGroup) : nullptr;
    auto& player = object.AddComponent<game::AudioManager>();
    player.clips = EffectClips();
    return player;
}

game::RandomMusic& AddMusicPlayer(sr::Object& object, const std::shared_ptr<sr::AudioMixer>& mixer) {
    auto& source = object.AddComponent<sr::AudioSource>();
    source.output = mixer ? mixer->FindGroup(kMusicGroup) : nullptr;
    source.loop = true;
    source.volume = kMusicSourceVolume;
    auto& player = object.AddComponent<game::RandomMusic>();
    player.clips = MusicTracks();
    return player;
}

} // namespace content::menu
