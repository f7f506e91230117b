#pragma once
/// Rounding and random draws, each done in one fixed way: the game's numbers (scores, stage
/// draws, traces) depend on it.

#include <cstdint>
#include <random>

namespace sr {

/// Rounds to the nearest whole number; a half goes to the even neighbour (12.5 -> 12, 13.5 -> 14).
double RoundHalfEven(double v);
/// RoundHalfEven as an int.
int RoundToInt(double v);

/// `count` + `by`, stopping at the ends of the 32-bit range instead of wrapping round: the counts
/// the game adds to come from a save file, which may hold any value.
inline int32_t SaturatingAdd(int32_t count, int64_t by) {
    const int64_t sum = int64_t{count} + by;
    if (sum > INT32_MAX) return INT32_MAX;
    if (sum < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(sum);
}

/// The one seeded random source of a run. Draws repeat for the same seed and the same sequence of calls.
class Random {
public:
    explicit Random(uint64_t seed = 1) : engine_(seed) {}
    void Seed(uint64_t seed) { engine_.seed(seed); }

    /// Integer draw from `lo` (inclusive) to `hi` (exclusive); returns `lo` when hi <= lo.
    int Range(int lo, int hi);
    /// Float draw between `lo` and `hi`, both inclusive.
    float Range(float lo, float hi);
    /// A float in [0, 1], both inclusive.
    float Value() { return FromBits(NextBits(), 0.0f, 1.0f); }

    /// Maps 24 random bits to [lo, hi]: 0 gives lo and kMaxBits gives hi exactly.
    static float FromBits(uint32_t bits24, float lo, float hi);
    static constexpr uint32_t kMaxBits = (1u << 24) - 1;

private:
    uint32_t NextBits() { return static_cast<uint32_t>(engine_() >> 40); }
    std::mt19937_64 engine_;
};

} // namespace sr
