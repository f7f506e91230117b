/*
 * Draws an index into clips, steers it away from the manager's last one and plays that clip, once
 * at the start and again when the timer runs out.
 */
#include "game/RandomMusic.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/World.hpp"
#include "game/GameManager.hpp"

namespace game {

int32_t NextTrack(int32_t draw, int32_t lastMusic) {
    if (draw != lastMusic) return draw;
    // Draw 3 after track 3 gives 2; draw 0 after track 0 gives 1.
    return draw > 0 ? draw - 1 : draw + 1;
}

void RandomMusic::OnStart() {
    audioSource = GetComponent<sr::AudioSource>();
    NewMusic();
}

void RandomMusic::OnUpdate() {
    timer += GetWorld().GetTime().DeltaTime();
    if (timer > kTrackSeconds) NewMusic();
}

void RandomMusic::NewMusic() {
    // Reset ahead of the early return, so an empty list is not tried again in the next frame.
    timer = 0;
    if (clips.empty()) return;
    int32_t draw = GetWorld().GetRandom().Range(0, static_cast<int>(clips.size()));
    GameManager* manager = GameManager::manager.Get();
    num = manager ? NextTrack(draw, manager->lastMusic) : draw;
    // With a single track the neighbour rule would step outside the list.
    if (static_cast<size_t>(num) >= clips.size()) num = 0;
    if (manager) manager->lastMusic = num;
    if (!audioSource) return;
    audioSource->clip = clips[static_cast<size_t>(num)];
    audioSource->Play();
}

} // namespace game
