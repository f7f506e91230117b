#pragma once
/// Sound output through SDL2: the mixed frames are queued to the default output device, which plays
/// them on its own thread. The queue is kept about `latency` seconds long, so a slow game frame
/// does not starve the device and a sound starts playing within that time.
///
/// The windowed runner opens one and hands it to the world's AudioSystem; headless runs never do.
/// Without a sound device Open fails and the game stays on the silent back end.

#include "engine/audio/AudioBackend.hpp"
#include "engine/core/Result.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace sr {

struct SdlAudioSettings {
    /// Frames per second asked of the device; it may offer another rate, which SampleRate reports.
    int sampleRate = 48000;
    /// Seconds of sound kept queued ahead of the device.
    double latency = 0.08;
    /// SDL's audio driver ("pulseaudio", "alsa", "dummy", ...); empty lets SDL choose.
    std::string driver;
};

class SdlAudioBackend : public AudioBackend {
public:
    /// Opens the default output device for stereo float frames and starts it; an error when SDL
    /// has no audio driver or no device can be opened.
    static Result<std::unique_ptr<SdlAudioBackend>> Open(const SdlAudioSettings& settings);
    /// Stops and closes the device; call before SDL_Quit.
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    int SampleRate() const override { return rate_; }
    /// What tops the queue up to the latency; 0 while it holds that much.
    size_t FramesWanted(double realSeconds) override;
    void Submit(std::span<const float> interleaved, size_t frames) override;

    /// Stereo frames queued and not yet played.
    size_t QueuedFrames() const;
    /// The audio driver in use.
    const std::string& Driver() const { return driver_; }

private:
    SdlAudioBackend() = default;

    uint32_t device_ = 0;
    int rate_ = 0;
    size_t target_ = 0;
    std::string driver_;
};

} // namespace sr
