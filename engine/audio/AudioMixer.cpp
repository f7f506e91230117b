/*
 * Turns decibel volumes into the linear gain a source is multiplied by. The volumes live in the
 * groups; an exposed parameter is only a name for a group, so a value set through it counts the
 * next time Gain walks from a group up to the root. The constructor makes that root first, which
 * is why Master can return the front group and AddGroup can fall back on it.
 */
#include "engine/audio/AudioMixer.hpp"

#include <algorithm>
#include <cmath>

namespace sr {

float DecibelsToGain(float db) {
    // The formula would still give 0.0001 at -80 dB, so the cut-off makes silence exact. Above it,
    // 20 dB is a factor of ten: -20 gives 0.1.
    if (db <= AudioMixer::kSilenceDb) return 0.0f;
    return std::pow(10.0f, db / 20.0f);
}

float AudioMixerGroup::Gain() const {
    float gain = 1.0f;
    for (const AudioMixerGroup* g = this; g; g = g->Parent())
        gain *= DecibelsToGain(g->VolumeDb());
    return gain;
}

AudioMixer::AudioMixer() {
    groups_.push_back(std::make_shared<AudioMixerGroup>("Master", nullptr));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name,
                                                      std::shared_ptr<AudioMixerGroup> parent) {
    if (!parent) parent = Master();
    auto group = std::make_shared<AudioMixerGroup>(std::move(name), std::move(parent));
    groups_.push_back(group);
    return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : groups_)
        if (g->Name() == name) return g;
    return nullptr;
}

void AudioMixer::ExposeVolume(std::string name, std::shared_ptr<AudioMixerGroup> group) {
    for (auto& p : parameters_)
        if (p.name == name) {
            // A name already exposed moves to the new group, so names stay unique and lookups can
            // stop at the first match.
            p.group = std::move(group);
            return;
        }
    parameters_.push_back({std::move(name), std::move(group)});
}

bool AudioMixer::SetFloat(std::string_view name, float db) {
    for (auto& p : parameters_)
        if (p.name == name) {
            // A NaN would silence nothing and poison every mix after it: treat it as silence.
            p.group->SetVolumeDb(std::isnan(db) ? kSilenceDb : std::clamp(db, kSilenceDb, kMaxDb));
            return true;
        }
    return false;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    for (const auto& p : parameters_)
        if (p.name == name) return p.group->VolumeDb();
    return std::nullopt;
}

} // namespace sr
