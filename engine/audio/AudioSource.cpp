/*
 * Starts and stops a clip and derives its playback position from the world's unscaled clock, not
 * from what the mixer has read.
 */
#include "engine/audio/AudioSource.hpp"

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/World.hpp"

#include <cmath>

namespace sr {

void AudioSource::Play() {
    // Raised before Started reads it, and even without a clip, so a voice of the earlier sound no
    // longer matches.
    ++playCount_;
    playing_ = clip;
    loopPlaying_ = loop;
    startTime_ = GetWorld().GetTime().unscaledTime;
    if (!playing_) return;
    if (auto* system = GetWorld().GetSystem<AudioSystem>()) system->Started(*this);
}

void AudioSource::Stop() {
    playing_.reset();
}

double AudioSource::Elapsed() const {
    return GetWorld().GetTime().unscaledTime - startTime_;
}

bool AudioSource::IsPlaying() const {
    if (!playing_) return false;
    return loopPlaying_ || Elapsed() < playing_->Duration();
}

double AudioSource::PlaybackTime() const {
    if (!IsPlaying()) return 0;
    double t = Elapsed();
    double length = playing_->Duration();
    // 2.5 s into a looping 1 s clip gives 0.5; a zero length would make fmod return NaN.
    return loopPlaying_ && length > 0 ? std::fmod(t, length) : t;
}

} // namespace sr
