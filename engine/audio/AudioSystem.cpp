/*
 * Plays started sources through voices, each holding a read position in clip frames. Started adds
 * or rewinds a voice; Render then updates the pan of placed sources, asks the back end how many
 * frames it can take, mixes and submits them, and finally drops finished voices. A voice is mixed
 * only while its play count equals its source's, which ties the read position to one call of Play.
 */
#include "engine/audio/AudioSystem.hpp"

#include "engine/audio/AudioListener.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/World.hpp"

#include <algorithm>
#include <cmath>

namespace sr {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

void AudioSystem::Started(AudioSource& source) {
    for (Voice& v : voices_)
        if (v.source == &source) {
            // A restarted source reuses its voice from frame 0, so it is not heard twice at once.
            v.playCount = source.PlayCount();
            v.cursor = 0;
            return;
        }
    voices_.push_back({Ref<AudioSource>(&source), source.PlayCount(), 0});
}

float AudioSystem::PanAt(const World& world, Vec3 at) {
    const AudioListener* listener = world.FindFirst<AudioListener>();
    if (!listener) return 0;
    const Vec3 local = listener->GetTransform().InverseTransformPoint(at);
    // Local y is left out, so height does not change the pan. A sound at x 3, z 4 is 5 across and
    // gives 0.6; a width of 0.8 makes that 0.48.
    const float across = std::sqrt(local.x * local.x + local.z * local.z);
    // Straight above, below or at the listener there is no bearing, and the division would be by
    // zero.
    if (across <= 0) return 0;
    return std::clamp(local.x / across, -1.0f, 1.0f) * std::clamp(listener->width, 0.0f, 1.0f);
}

void AudioSystem::Render(World& world) {
    for (Voice& v : voices_)
        if (AudioSource* s = v.source.Get(); s && s->placed)
            s->pan = PanAt(world, s->GetTransform().Position());
    size_t frames = backend_->FramesWanted(world.GetTime().unscaledDelta);
    if (frames > 0) {
        Mix(buffer_, frames);
        backend_->Submit(buffer_, frames);
    }
    // Voices leave once their source is gone, stopped, restarted elsewhere or its clip read to
    // the end; without mixing (the silent back end) the source's own clock tells.
    std::erase_if(voices_, [](const Voice& v) {
        const AudioSource* s = v.source.Get();
        if (!s || !s->IsPlaying() || s->PlayCount() != v.playCount) return true;
        return !s->PlayingLoops() && v.cursor >= static_cast<double>(s->PlayingClip()->FrameCount());
    });
}

void AudioSystem::Mix(std::vector<float>& out, size_t frames) {
    // Voices add into the buffer, so it must start at zero.
    out.assign(frames * 2, 0.0f);
    const double outRate = backend_->SampleRate();
    for (Voice& v : voices_) {
        const AudioSource* s = v.source.Get();
        if (!s || !s->IsActiveAndEnabled() || s->PlayCount() != v.playCount || !s->PlayingClip()) continue;
        const AudioClip& clip = *s->PlayingClip();
        const std::vector<float>& samples = clip.Samples();
        const double length = static_cast<double>(samples.size());
        if (samples.empty()) continue;
        const float gain = s->volume * (s->output ? s->output->Gain() : 1.0f);
        // Balance: the middle keeps both speakers at full level, a side fades the other one.
        const float pan = std::clamp(s->pan, -1.0f, 1.0f);
        // A pan of 0.5 gives left half the gain and right all of it.
        const float left = gain * std::min(1.0f, 1.0f - pan), right = gain * std::min(1.0f, 1.0f + pan);
        // A 24000 Hz clip on a 48000 Hz output advances half a sample per frame, which keeps its
        // pitch.
        const double step = clip.SampleRate() / outRate;
        const bool loop = s->PlayingLoops();
        for (size_t i = 0; i < frames; ++i) {
            if (v.cursor >= length) {
                if (!loop) break;
                // The remainder keeps the fraction, so the loop has no jump in timing: 100.5 in a
                // clip of 100 samples becomes 0.5.
                v.cursor = std::fmod(v.cursor, length);
            }
            // Linear interpolation between neighbouring samples; the last one wraps when looping.
            size_t a = static_cast<size_t>(v.cursor);
            size_t b = a + 1 < samples.size() ? a + 1 : (loop ? 0 : a);
            float t = static_cast<float>(v.cursor - static_cast<double>(a));
            float sample = samples[a] + (samples[b] - samples[a]) * t;
            out[2 * i] += sample * left;
            out[2 * i + 1] += sample * right;
            v.cursor += step;
        }
    }
    // Clamping waits until all voices are summed, because several loud ones together can leave the
    // range the back end accepts.
    for (float& x : out)
        x = std::clamp(x, -1.0f, 1.0f);
}

} // namespace sr
