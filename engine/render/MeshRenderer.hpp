#pragma once
/// Draws a mesh at its object's world placement with its own material.

#include "engine/core/Component.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"

namespace sr {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr shape, Material look) : mesh(std::move(shape)), material(std::move(look)) {}

    /// The shape; none draws nothing. Renderers of the same mesh and shading share one draw call.
    MeshPtr mesh;
    /// This renderer's own material: changing it changes this renderer only.
    Material material;
    /// Hidden renderers keep their place and material but are not drawn.
    bool shown = true;
    /// A plainer shape drawn instead of `mesh` where the camera is at least `farFrom` away: a
    /// figure a few dozen pixels tall looks the same with a quarter of the triangles, and each
    /// small triangle costs a software renderer its setup. None keeps `mesh` at every distance.
    MeshPtr far;
    float farFrom = 0;

    /// Shown, enabled, on an active object, with a mesh.
    bool Visible() const { return shown && mesh && IsActiveAndEnabled(); }
};

} // namespace sr
