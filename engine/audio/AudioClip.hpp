#pragma once
/// A sound held in memory: mono PCM samples at a sample rate.
///
/// Clips never change once built and are shared between audio sources through `ClipRef`; the
/// game's clips are synthesised at start-up (see Synth.hpp), since no recorded sounds exist.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace sr {

class AudioClip {
public:
    /// `samples` are mono, nominally in [-1, 1]; `sampleRate` in frames per second, at least 1.
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    const std::vector<float>& Samples() const { return samples_; }
    size_t FrameCount() const { return samples_.size(); }
    /// Length in seconds.
    double Duration() const { return static_cast<double>(samples_.size()) / sampleRate_; }

private:
    std::string name_;
    int sampleRate_;
    std::vector<float> samples_;
};

using ClipRef = std::shared_ptr<const AudioClip>;

} // namespace sr
