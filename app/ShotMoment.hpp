#pragma once
/// When `--screenshot` takes its picture: once the run's real clock (the world's unscaled time)
/// reaches `--at` seconds, or, with `--after EVENT`, `--at` seconds after the frame of the first
/// game event of that name (the names `--trace` writes: "strand stuck", "bomb thrown", ...). An
/// event makes the picture independent of how fast the machine ran the frames before it.

#include <string>

namespace sr {
class World;
}

namespace app {

class ShotMoment {
public:
    /// With an event name, the game's events are kept in memory until it comes.
    ShotMoment(double at, std::string after);
    ~ShotMoment();
    ShotMoment(const ShotMoment&) = delete;
    ShotMoment& operator=(const ShotMoment&) = delete;

    /// After each frame: true from the first frame at or past the moment.
    bool Due(const sr::World& world);
    /// True once the clock toward the picture runs: from the start, or from the event.
    bool Counting() const { return seen_; }
    /// "12.5 s" or "1.5 s after bomb thrown", for the log.
    std::string Describe() const;

private:
    double at_;
    std::string after_;
    bool seen_ = false;
    double from_ = 0;
    /// The in-memory events were off before (so they are ours to drop).
    bool ownsMemory_ = false;
    size_t scanned_ = 0;
};

} // namespace app
