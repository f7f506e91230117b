/*
 * Rounds by floor and remainder, and maps raw generator bits to ranges with its own arithmetic,
 * since the standard library's distributions may differ between implementations.
 */
#include "engine/core/Numbers.hpp"

#include <cmath>

namespace sr {

double RoundHalfEven(double v) {
    double f = std::floor(v);
    double diff = v - f;
    if (diff > 0.5) return f + 1.0;
    if (diff < 0.5) return f;
    // An exact half: -2.5 has floor -3, which is odd, so the result is -2.
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

int RoundToInt(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    // Widened first, because hi - lo can overflow an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    // Rejection sampling keeps every value equally likely.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do {
        r = engine_();
    } while (r >= limit);
    return static_cast<int>(lo + static_cast<int64_t>(r % span));
}

float Random::Range(float lo, float hi) {
    return FromBits(NextBits(), lo, hi);
}

float Random::FromBits(uint32_t bits24, float lo, float hi) {
    if (bits24 >= kMaxBits) return hi;
    if (bits24 == 0) return lo;
    double t = static_cast<double>(bits24) / kMaxBits;
    return static_cast<float>(lo + (static_cast<double>(hi) - lo) * t);
}

} // namespace sr
