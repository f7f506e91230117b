#pragma once
/// The scene's light and fog settings, held by the render system (`RenderSystem::Settings`).
/// They belong to the scene: a scene change puts them back to these defaults before the next
/// scene's builder runs.

#include "engine/render/Color.hpp"

namespace sr {

enum class FogMode {
    /// Fades from `fogStart` to `fogEnd` (world units from the camera).
    Linear,
    /// exp(-density * distance).
    Exponential,
    /// exp(-(density * distance)^2).
    ExponentialSquared,
};

struct RenderSettings {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    FogMode fogMode = FogMode::ExponentialSquared;
    float fogDensity = 0.01f;
    float fogStart = 0, fogEnd = 300;
    /// Light that reaches every surface from all sides.
    Color ambientLight{0.4f, 0.4f, 0.45f, 1};
};

/// How much of a surface's own colour is left at `distance` (1 near, towards 0 far); 1 with fog off.
float FogFactor(const RenderSettings& settings, float distance);

} // namespace sr
