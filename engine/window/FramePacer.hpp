#pragma once
/// Holds the loop to a target frame rate by sleeping until each frame is due.
///
/// Frames are due at a steady period from the first one; a frame that comes late moves the
/// schedule rather than making the following frames hurry to catch up.

#include <chrono>

namespace sr {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Frames a second when the game sets no target (or a target of 0 or less).
    static constexpr int kDefaultRate = 60;

    /// Sleeps until the next frame is due at `fps` frames a second and returns the real seconds
    /// since the previous call (0 at the first).
    double WaitNextFrame(int fps);
    /// Starts the next frame at once, with no limit on the rate; returns as WaitNextFrame does.
    double NextFrameNow();

    /// When the frame after one due at `previous` is due, at `now`: one period later, unless that
    /// has been missed by a whole period or more, in which case now.
    static Clock::time_point NextDue(Clock::time_point previous, Clock::time_point now,
                                     Clock::duration period);
    static Clock::duration Period(int fps);

private:
    bool started_ = false;
    Clock::time_point due_{}, last_{};
};

} // namespace sr
