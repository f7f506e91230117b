/*
 * Decides after each frame whether the picture is due. Without an event name, time counts from
 * zero; with one, Due searches the trace events until the name turns up and counts from that
 * frame. The event store is shared, so it is switched off and emptied only by the object that
 * switched it on.
 */
#include "app/ShotMoment.hpp"

#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"

#include <sstream>

namespace app {

ShotMoment::ShotMoment(double at, std::string after) : at_(at), after_(std::move(after)) {
    seen_ = after_.empty();
    if (!seen_ && !sr::Trace::InMemory()) {
        ownsMemory_ = true;
        sr::Trace::KeepInMemory(true);
    }
}

ShotMoment::~ShotMoment() {
    if (!ownsMemory_) return;
    sr::Trace::KeepInMemory(false);
    sr::Trace::ClearEvents();
}

bool ShotMoment::Due(const sr::World& world) {
    double now = world.GetTime().unscaledTime;
    if (!seen_) {
        const auto& events = sr::Trace::Events();
        for (; scanned_ < events.size() && !seen_; ++scanned_)
            if (events[scanned_]["event"] == after_) seen_ = true;
        if (seen_) from_ = now;
        if (ownsMemory_) {
            // Nobody else reads them: the frame's events go once looked at.
            sr::Trace::KeepInMemory(!seen_);
            sr::Trace::ClearEvents();
            scanned_ = 0;
        }
        if (!seen_) return false;
    }
    // The small allowance keeps rounding in the sum from delaying the picture by a frame.
    return now + 1e-9 >= from_ + at_;
}

std::string ShotMoment::Describe() const {
    std::ostringstream out;
    out << at_ << " s";
    if (!after_.empty()) out << " after " << after_;
    return out.str();
}

} // namespace app
