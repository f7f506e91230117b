/*
 * Stores mono samples or a function that makes them on first read; the frame count is fixed at
 * construction either way.
 */
#include "engine/audio/AudioClip.hpp"

#include <algorithm>

namespace sr {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(std::max(sampleRate, 1)), frameCount_(samples.size()),
      samples_(std::move(samples)) {}

AudioClip::AudioClip(std::string name, int sampleRate, size_t frameCount,
                     std::function<std::vector<float>()> render)
    : name_(std::move(name)), sampleRate_(std::max(sampleRate, 1)), frameCount_(frameCount),
      render_(std::move(render)) {}

const std::vector<float>& AudioClip::Samples() const {
    if (render_) {
        samples_ = render_();
        samples_.resize(frameCount_, 0.0f);
        // An empty render_ marks the samples as made, so later calls return the stored vector.
        render_ = nullptr;
    }
    return samples_;
}

} // namespace sr
