#pragma once
/// A sound held in memory: mono PCM samples at a sample rate.
///
/// Clips never change once built and are shared between audio sources through `ClipRef`; the
/// game's clips are synthesised by its own code (see Synth.hpp), since no recorded sounds exist.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sr {

class AudioClip {
public:
    /// `samples` are mono, nominally in [-1, 1]; `sampleRate` in frames per second, at least 1.
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);
    /// A clip of `frameCount` frames whose samples `render` makes the first time they are read:
    /// a long synthesised track costs nothing until it is heard (headless runs never hear it).
    /// What `render` returns is cut or padded with silence to `frameCount`.
    AudioClip(std::string name, int sampleRate, size_t frameCount,
              std::function<std::vector<float>()> render);

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    const std::vector<float>& Samples() const;
    size_t FrameCount() const { return frameCount_; }
    /// Length in seconds.
    double Duration() const { return static_cast<double>(frameCount_) / sampleRate_; }

private:
    std::string name_;
    int sampleRate_;
    size_t frameCount_;
    // Made once, on the thread that mixes; the clip is unchanged as seen from outside.
    mutable std::vector<float> samples_;
    mutable std::function<std::vector<float>()> render_;
};

using ClipRef = std::shared_ptr<const AudioClip>;

} // namespace sr
