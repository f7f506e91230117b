#pragma once
/// Where the mixed sound goes. The mixer hands a back end interleaved stereo float frames once
/// per frame of the game; a back end for a sound card queues them, the silent one takes none.

#include <cstddef>
#include <span>

namespace sr {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// Output frames per second.
    virtual int SampleRate() const = 0;
    /// How many stereo frames the output can take now, after a game frame of `realSeconds`.
    /// 0 means the output wants nothing and mixing is skipped.
    virtual size_t FramesWanted(double realSeconds) = 0;
    /// Takes `frames` stereo frames, interleaved left/right, each sample in [-1, 1].
    virtual void Submit(std::span<const float> interleaved, size_t frames) = 0;
};

/// The back end of headless runs and tests: wants no frames, so nothing is mixed.
class SilentBackend : public AudioBackend {
public:
    int SampleRate() const override { return 48000; }
    size_t FramesWanted(double) override { return 0; }
    void Submit(std::span<const float>, size_t) override {}
};

} // namespace sr
