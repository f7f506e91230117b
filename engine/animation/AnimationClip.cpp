/*
 * Turns a playback time into channel values and a stretch of playback into the events it crosses.
 * Sample and CollectEvents are independent and keep no playhead: the caller passes the times and
 * owns the output buffers. Both count on ascending times, which the constructor ensures for events
 * but expects of the tracks' keys.
 */
#include "engine/animation/AnimationClip.hpp"

#include <algorithm>

namespace sr {

ChannelValue MixChannel(const ChannelValue& from, const ChannelValue& to, float t, TrackProperty property) {
    if (t >= 1) return to;
    if (t <= 0) return from;
    ChannelValue out;
    if (property == TrackProperty::Rotation)
        out.q = Slerp(from.q, to.q, t).Normalized();
    else
        out.v = Lerp(from.v, to.v, t);
    return out;
}

AnimationClip::AnimationClip(std::string name, float length, bool loop, std::vector<Track> tracks,
                             std::vector<EventDef> events)
    : name_(std::move(name)), length_(length), loop_(loop), tracks_(std::move(tracks)),
      events_(std::move(events)) {
    std::stable_sort(events_.begin(), events_.end(),
                     [](const EventDef& a, const EventDef& b) { return a.time < b.time; });
}

void AnimationClip::Sample(float time, std::vector<ChannelValue>& values, std::vector<uint8_t>& has) const {
    for (const Track& track : tracks_) {
        const auto& times = track.times;
        ChannelValue value;
        // Every track needs at least one key. Times outside the keys hold the nearest end value,
        // so the search below always has a key on both sides.
        if (time <= times.front()) {
            value = track.values.front();
        } else if (time >= times.back()) {
            value = track.values.back();
        } else {
            // First key after `time`; its predecessor is at or before it.
            size_t hi =
                static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
            size_t lo = hi - 1;
            float span = times[hi] - times[lo];
            // With keys at 0.5 and 1.5, time 0.75 gives t = 0.25.
            float t = span > 0 ? (time - times[lo]) / span : 1.0f;
            value = MixChannel(track.values[lo], track.values[hi], t, track.property);
        }
        values[track.channel] = value;
        has[track.channel] = 1;
    }
}

void AnimationClip::CollectEvents(float from, float to, bool includeFrom,
                                  std::vector<const EventDef*>& out) const {
    for (const EventDef& e : events_) {
        if (e.time > to) break;
        // The open start keeps an event on the border of two frames from firing twice.
        if (e.time > from || (includeFrom && e.time >= from)) out.push_back(&e);
    }
}

} // namespace sr
