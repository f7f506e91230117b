#include "content/game/SoundPlayers.hpp"

#include "content/game/GameMixer.hpp"
#include "content/game/GameSounds.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "game/AudioManager.hpp"
#include "game/GameManager.hpp"
#include "game/RandomMusic.hpp"

namespace content {
namespace {
// Music sits under the effects so that a coin or a bomb is heard over it; the tracks are
// synthesised quieter than the effects already (about -30 dBFS against -12 to -20 at full volume),
// so the source plays them at full volume.
constexpr float kMusicSourceVolume = 1.0f;

/// Plays its object's audio source once the object is in play.
class PlayOnStart : public sr::Component {
protected:
    void OnStart() override {
        if (auto* source = GetComponent<sr::AudioSource>()) source->Play();
    }
};
} // namespace

void AddOneShotSound(sr::Object& object, sr::ClipRef clip, float life) {
    auto& source = object.AddComponent<sr::AudioSource>();
    source.clip = std::move(clip);
    source.placed = true; // heard from where it happens: a bomb's blast, an obstacle breaking
    if (const game::GameManager* m = game::GameManager::manager.Get())
        if (m->mixer) source.output = m->mixer->FindGroup(kEffectsGroup);
    object.AddComponent<PlayOnStart>();
    object.GetWorld().Destroy(object, life);
}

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

} // namespace content
