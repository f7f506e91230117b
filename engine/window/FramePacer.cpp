/*
 * Paces frames against a steady clock. due_ is when the current frame was scheduled and last_ is
 * when it really began, so the schedule stays even while the returned seconds are measured.
 */
#include "engine/window/FramePacer.hpp"

#include <thread>

namespace sr {

FramePacer::Clock::duration FramePacer::Period(int fps) {
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / (fps > 0 ? fps : kDefaultRate)));
}

FramePacer::Clock::time_point FramePacer::NextDue(Clock::time_point previous, Clock::time_point now,
                                                  Clock::duration period) {
    Clock::time_point next = previous + period;
    // With a period of 16 ms and a frame due at 100, the next is due at 116; that still holds at
    // 120, but from 132 on it becomes now.
    return next + period <= now ? now : next;
}

double FramePacer::WaitNextFrame(int fps) {
    Clock::time_point now = Clock::now();
    if (!started_) {
        started_ = true;
        due_ = last_ = now;
        return 0;
    }
    due_ = NextDue(due_, now, Period(fps));
    if (due_ > now) std::this_thread::sleep_until(due_);
    now = Clock::now();
    double seconds = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return seconds;
}

double FramePacer::NextFrameNow() {
    const Clock::time_point now = Clock::now();
    const double seconds = started_ ? std::chrono::duration<double>(now - last_).count() : 0.0;
    started_ = true;
    due_ = last_ = now;
    return seconds;
}

} // namespace sr
