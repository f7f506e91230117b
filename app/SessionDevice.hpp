#pragma once
/// The desktop device of one run, whose answers from outside the game (the clock, the network)
/// a recording keeps and a replay gives back, so a replayed run sees what the recorded one saw.

#include "engine/device/DesktopDevice.hpp"

#include <cstddef>

namespace app {

class RecordingWriter;
struct Recording;

class SessionDevice : public sr::DesktopDevice {
public:
    using sr::DesktopDevice::DesktopDevice;

    sr::LocalDateTime Now() const override;
    sr::Reachability InternetReachability() const override;

    /// Each answer is also written to the recording.
    void RecordTo(RecordingWriter* writer) { writer_ = writer; }
    /// The answers come from the recording, in the order they were given; once it has no more,
    /// from the machine again.
    void AnswerFrom(const Recording* recording) { replay_ = recording; }

private:
    RecordingWriter* writer_ = nullptr;
    const Recording* replay_ = nullptr;
    mutable size_t nextClock_ = 0, nextNetwork_ = 0;
};

} // namespace app
