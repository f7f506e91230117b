/*
 * Computes the share of a surface's colour that survives fog, from 0 to 1.
 */
#include "engine/render/RenderSettings.hpp"

#include "engine/core/Math.hpp"

#include <cmath>

namespace sr {

float FogFactor(const RenderSettings& s, float distance) {
    if (!s.fog) return 1;
    switch (s.fogMode) {
    case FogMode::Linear:
        // With start 0 and end 300, distance 75 leaves 0.75; an empty or reversed range leaves the
        // colour unfogged.
        return s.fogEnd > s.fogStart ? Clamp01((s.fogEnd - distance) / (s.fogEnd - s.fogStart)) : 1;
    case FogMode::Exponential:
        return Clamp01(std::exp(-s.fogDensity * distance));
    case FogMode::ExponentialSquared: {
        float k = s.fogDensity * distance;
        return Clamp01(std::exp(-k * k));
    }
    }
    return 1;
}

} // namespace sr
