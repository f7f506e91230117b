#pragma once
/// Mixes the playing audio sources into the back end, once per frame in the render stage.
///
/// Sources register here when they start; the system keeps a read position per source, applies
/// the source's volume and its mixer group's gain, resamples the clip to the output rate and
/// drops a source once its clip has run out, it was stopped or it was destroyed.

#include "engine/audio/AudioBackend.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/System.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace sr {

class AudioSource;

class AudioSystem : public System {
public:
    /// `backend` must not be null.
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);

    AudioBackend& Backend() { return *backend_; }
    /// Sends the sound to another back end from the next frame on (the window layer's sound device,
    /// or the silent one again before the device closes); sources play on where they were.
    /// `backend` must not be null.
    void SetBackend(std::unique_ptr<AudioBackend> backend) { backend_ = std::move(backend); }
    /// Called by `AudioSource::Play`.
    void Started(AudioSource& source);
    /// Sources being mixed now.
    size_t VoiceCount() const { return voices_.size(); }

    /// The pan of a sound at world point `at`, as the world's first active AudioListener hears it:
    /// the sine of its bearing from the listener's forward axis, to the right positive, times the
    /// listener's width; 0 without a listener.
    static float PanAt(const World& world, Vec3 at);

    void Render(World& world) override;
    /// Mixes `frames` stereo frames into `out` (resized to 2 × frames) and advances every voice.
    void Mix(std::vector<float>& out, size_t frames);

private:
    struct Voice {
        Ref<AudioSource> source;
        uint64_t playCount = 0;
        double cursor = 0; // read position in clip frames
    };

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;
    std::vector<float> buffer_;
};

} // namespace sr
