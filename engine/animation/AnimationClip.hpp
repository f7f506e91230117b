#pragma once
/// A compiled clip: sorted keyframe tracks bound to the controller's channel table, and events
/// sorted by time. Built by AnimatorController; read-only afterwards.

#include "engine/animation/AnimationDefs.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace sr {

/// One local value of one descendant. Position and scale use `v`, rotation uses `q`.
struct ChannelValue {
    Vec3 v{};
    Quat q{};
};

/// Blends `from` toward `to` by `t` (0 to 1): linear for vectors, shortest arc for rotations.
ChannelValue MixChannel(const ChannelValue& from, const ChannelValue& to, float t, TrackProperty property);

class AnimationClip {
public:
    struct Track {
        size_t channel = 0; ///< index into AnimatorController::Channels()
        TrackProperty property = TrackProperty::Position;
        std::vector<float> times; ///< ascending
        std::vector<ChannelValue> values;
    };

    AnimationClip(std::string name, float length, bool loop, std::vector<Track> tracks,
                  std::vector<EventDef> events);

    const std::string& Name() const { return name_; }
    /// Seconds.
    float Length() const { return length_; }
    bool Loops() const { return loop_; }
    const std::vector<Track>& Tracks() const { return tracks_; }
    /// Sorted by time; events at the same moment keep the order they were written in.
    const std::vector<EventDef>& Events() const { return events_; }

    /// Writes the clip's values at `time` (0 to Length) into `values` and marks them in `has`,
    /// both indexed by channel. Channels the clip does not drive are left alone.
    void Sample(float time, std::vector<ChannelValue>& values, std::vector<uint8_t>& has) const;

    /// Appends the events whose time lies in (from, to], or [from, to] when `includeFrom`.
    void CollectEvents(float from, float to, bool includeFrom, std::vector<const EventDef*>& out) const;

private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<Track> tracks_;
    std::vector<EventDef> events_;
};

} // namespace sr
