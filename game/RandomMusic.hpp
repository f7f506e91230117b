#pragma once
/// The music player: plays a random track from `clips` on the audio source of its own object and
/// picks another every 60 seconds of scaled time (so never while the game's time stands still).
/// A draw equal to the track played last (`lastMusic` of the game manager, kept across scene
/// changes but not saved) moves to a neighbouring track, so no track plays twice in a row.

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <cstdint>
#include <vector>

namespace sr {
class AudioSource;
}

namespace game {

/// The track after a draw of `draw` when `lastMusic` was played last: the draw itself, or its
/// lower neighbour when they are equal (the upper one for track 0).
int32_t NextTrack(int32_t draw, int32_t lastMusic);

class RandomMusic : public sr::Component {
public:
    /// Scaled seconds a track plays before the next is picked.
    static constexpr float kTrackSeconds = 60.0f;

    sr::Ref<sr::AudioSource> audioSource; ///< the audio source of its own object
    std::vector<sr::ClipRef> clips;       ///< designer: the tracks, at least two
    float timer = 0;                      ///< scaled seconds since the current track started
    int32_t num = 0;                      ///< index of the current track

    /// Picks a track, starts it and restarts the timer.
    void NewMusic();

protected:
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace game
