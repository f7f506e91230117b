#pragma once
/// Rounding and random draws with the rules that the game's numbers depend on.

#include <cstdint>
#include <random>

namespace sr {

/// Rounds to the nearest whole number; a half goes to the even neighbour (12.5 -> 12, 13.5 -> 14).
double RoundHalfEven(double v);
/// RoundHalfEven as an int.
int RoundToInt(double v);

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
