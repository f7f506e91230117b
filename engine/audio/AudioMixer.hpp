#pragma once
/// The audio mixer: a tree of groups with volumes in decibels, some of them exposed under
/// parameter names ("musVol", "fxVol") that the game sets.
///
/// Audio sources feed one group each; a source's level is its own volume times the gain of its
/// group and of every group above it. -80 dB is silence.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sr {

/// Converts decibels to a linear gain; at or below -80 dB the gain is exactly 0.
float DecibelsToGain(float db);

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
        : name_(std::move(name)), parent_(std::move(parent)) {}

    const std::string& Name() const { return name_; }
    /// The group this one feeds; null for the master group.
    const AudioMixerGroup* Parent() const { return parent_.get(); }
    /// Volume in decibels, 0 by default.
    float VolumeDb() const { return volumeDb_; }
    void SetVolumeDb(float db) { volumeDb_ = db; }
    /// Linear gain of this group and all groups above it.
    float Gain() const;

private:
    std::string name_;
    std::shared_ptr<AudioMixerGroup> parent_;
    float volumeDb_ = 0;
};

class AudioMixer {
public:
    /// Lowest level a parameter takes: silence.
    static constexpr float kSilenceDb = -80.0f;
    /// Highest level a parameter takes.
    static constexpr float kMaxDb = 20.0f;

    /// A mixer with one group, "Master".
    AudioMixer();

    const std::shared_ptr<AudioMixerGroup>& Master() const { return groups_.front(); }
    /// Adds a group feeding `parent` (the master group when null).
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name,
                                              std::shared_ptr<AudioMixerGroup> parent = nullptr);
    /// The group with this name, or null.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;

    /// Exposes the volume of `group` as the parameter `name`.
    void ExposeVolume(std::string name, std::shared_ptr<AudioMixerGroup> group);
    /// Sets an exposed parameter in decibels, clamped to [-80, 20]. False when no parameter has
    /// that name (nothing changes then).
    bool SetFloat(std::string_view name, float db);
    /// The value of an exposed parameter in decibels, or nothing for an unknown name.
    std::optional<float> GetFloat(std::string_view name) const;

private:
    struct Parameter {
        std::string name;
        std::shared_ptr<AudioMixerGroup> group;
    };
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::vector<Parameter> parameters_;
};

} // namespace sr
