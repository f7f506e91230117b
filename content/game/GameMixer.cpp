#include "content/game/GameMixer.hpp"

namespace content {
namespace {
// Headroom on the master group, so that the 3 dB of a switch turned on and several sounds at
// once do not clip.
constexpr float kMasterDb = -6.0f;
} // namespace

std::shared_ptr<sr::AudioMixer> CreateGameMixer() {
    auto mixer = std::make_shared<sr::AudioMixer>();
    mixer->Master()->SetVolumeDb(kMasterDb);
    mixer->ExposeVolume(kMusicVolume, mixer->AddGroup(kMusicGroup));
    mixer->ExposeVolume(kEffectsVolume, mixer->AddGroup(kEffectsGroup));
    return mixer;
}

} // namespace content
