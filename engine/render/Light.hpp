#pragma once
/// A directional light, like the sun: it shines along its object's +z everywhere in the scene.
/// The first active light of the scene lights it; the ambient light is in `RenderSettings`.

#include "engine/core/Component.hpp"
#include "engine/render/Color.hpp"

namespace sr {

class Light : public Component {
public:
    Color color = Color::White();
    /// Multiplies `color`; 0 leaves only the ambient light.
    float intensity = 1;
};

} // namespace sr
