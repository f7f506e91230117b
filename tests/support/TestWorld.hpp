#pragma once
// What the tests' worlds share: a headless world on a test device, the ways of running it (frames
// of 1/60 s, frames of one physics step, a span of seconds in steps) and the switch that keeps the
// trace in memory while a test runs; the log lines of one component.

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "engine/device/TestDevice.hpp"

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sr::test {

/// One frame of a 60 Hz display.
inline constexpr double kFrame = 1.0 / 60.0;
/// One physics step.
inline constexpr float kStep = Time::kStep;

/// Keeps trace events in memory, starting empty, until it goes out of scope: a test that ends at
/// a failed assertion leaves recording off for the next one all the same.
class TraceRecording {
public:
    TraceRecording() {
        Trace::KeepInMemory(true);
        Trace::ClearEvents();
    }
    ~TraceRecording() { Trace::KeepInMemory(false); }
    TraceRecording(const TraceRecording&) = delete;
    TraceRecording& operator=(const TraceRecording&) = delete;
};

/// The log lines written since `mark` (a `Log::Written()`) that begin with `prefix`.
inline std::vector<std::string> LogLinesSince(uint64_t mark, std::string_view prefix) {
    std::vector<std::string> lines;
    for (const std::string& line : Log::LinesSince(mark))
        if (line.starts_with(prefix)) lines.push_back(line);
    return lines;
}

struct TestWorld {
    TestDevice device;
    World world{&device};

    /// `n` frames of `seconds` each.
    void Frames(int n, double seconds = kFrame) {
        for (int i = 0; i < n; ++i)
            world.Frame(seconds);
    }
    /// `n` frames of exactly one physics step each.
    void Steps(int n = 1) { Frames(n, kStep); }
    /// `seconds` of frames of one physics step each, to the nearest whole step.
    void Seconds(double seconds) { Steps(static_cast<int>(std::lround(seconds / kStep))); }

    /// Objects with this name whose destroy is not pending.
    size_t CountNamed(std::string_view name) const {
        size_t n = 0;
        for (const auto& o : world.Objects())
            if (o->Name() == name && !o->DestroyRequested()) ++n;
        return n;
    }
};

} // namespace sr::test
