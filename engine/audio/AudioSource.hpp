#pragma once
/// An audio source: plays one clip at a time into a mixer group.
///
/// Sound runs in real time: a clip keeps playing while the game's time scale is 0. Starting a
/// source cuts off what it was playing. Disabling or deactivating the source stops it.

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/core/Component.hpp"

#include <cstdint>
#include <memory>

namespace sr {

class AudioSource : public Component {
public:
    /// The clip that `Play` starts; changing it does not touch a clip already playing.
    ClipRef clip;
    /// The group the source feeds; null plays at full level straight to the output.
    std::shared_ptr<AudioMixerGroup> output;
    /// Linear level of the source itself, 0 to 1. Default 1.
    float volume = 1.0f;
    /// Repeat the clip until stopped. Default off.
    bool loop = false;
    /// Starts `clip` when the component starts (a sound that comes with the object). Default off.
    bool playOnStart = false;
    /// Where the sound stands between the speakers: -1 left only, 0 both at full level, 1 right
    /// only. Default 0.
    float pan = 0.0f;
    /// The pan follows where the source's object stands, as the scene's AudioListener hears it
    /// (each frame while it plays; no listener leaves `pan` as it is). Default off.
    bool placed = false;

    /// Starts `clip` from its beginning, cutting off the sound that was playing. Without a clip
    /// the source falls silent.
    void Play();
    void Stop();
    /// True from `Play` until the clip has run out in real time (never, when looping) or `Stop`.
    bool IsPlaying() const;
    /// Real seconds into the clip that is playing (the loop folded in); 0 when not playing.
    double PlaybackTime() const;
    /// The clip that was started last, whatever `clip` holds now; null once stopped.
    const ClipRef& PlayingClip() const { return playing_; }
    /// Whether the clip playing now repeats (`loop` as it was at `Play`).
    bool PlayingLoops() const { return loopPlaying_; }
    /// Counts the calls of `Play`; the mixer uses it to restart its read position.
    uint64_t PlayCount() const { return playCount_; }

protected:
    void OnStart() override {
        if (playOnStart) Play();
    }
    void OnDisable() override { Stop(); }

private:
    double Elapsed() const;

    ClipRef playing_;
    bool loopPlaying_ = false;
    double startTime_ = 0;
    uint64_t playCount_ = 0;
};

} // namespace sr
