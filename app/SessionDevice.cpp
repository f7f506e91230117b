/*
 * Answers clock and network questions from a replay while it has entries left, else from the
 * desktop. Each kind of answer has its own position in the replay, so the two may be asked in any
 * interleaving.
 */
#include "app/SessionDevice.hpp"

#include "app/Recording.hpp"

namespace app {

sr::LocalDateTime SessionDevice::Now() const {
    sr::LocalDateTime now;
    if (replay_ && nextClock_ < replay_->clock.size())
        now.ticks = replay_->clock[nextClock_++];
    else
        now = sr::DesktopDevice::Now();
    // Replayed answers are written too.
    if (writer_) writer_->Clock(now.ticks);
    return now;
}

sr::Reachability SessionDevice::InternetReachability() const {
    sr::Reachability r;
    if (replay_ && nextNetwork_ < replay_->network.size())
        r = static_cast<sr::Reachability>(replay_->network[nextNetwork_++]);
    else
        r = sr::DesktopDevice::InternetReachability();
    if (writer_) writer_->Network(static_cast<int>(r));
    return r;
}

} // namespace app
