/*
 * Plays effects by number through one audio source, looked up once at start and given a new clip
 * at each call.
 */
#include "game/AudioManager.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"

#include <string>

namespace game {

void AudioManager::OnStart() {
    audioSource = GetComponent<sr::AudioSource>();
}

void AudioManager::PlayThisSound(int32_t num) {
    if (num < 0 || static_cast<size_t>(num) >= clips.size()) {
        sr::Log::Write("PlayThisSound: no effect " + std::to_string(num));
        return;
    }
    // Without a source, or before OnStart has found it, the call ends silently.
    if (!audioSource) return;
    audioSource->clip = clips[static_cast<size_t>(num)];
    // Set once per effect: a sound already playing does not follow `from`.
    audioSource->pan = from ? sr::AudioSystem::PanAt(GetWorld(), from->Position()) : 0.0f;
    audioSource->Play();
}

} // namespace game
