#pragma once
/// Triangle meshes built by code: no model files exist, so every shape of the game is made of
/// the primitives below, combined with `MeshBuilder`.
///
/// Winding: each triangle (a, b, c) has Cross(b - a, c - a) along its outward normal. Every
/// primitive is centred on its origin; cylinders, capsules and tori stand along or around +y.

#include "engine/core/Math.hpp"
#include "engine/render/Color.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace sr {

struct Vertex {
    Vec3 position;
    /// Unit length, pointing out of the surface.
    Vec3 normal;
    /// Multiplies the material's base colour (white leaves it as it is).
    Color color = Color::White();
    /// 0: lit by the scene's light; 1: shows its colour at full strength (lit windows, lamps).
    float glow = 0;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min, max;
};

struct Mesh {
    std::vector<Vertex> vertices;
    /// Three indices per triangle.
    std::vector<uint32_t> indices;
    /// A box of the mesh's own space that its surface fills solid, so that nothing behind it
    /// shows through: the renderer skips instances wholly hidden behind such boxes. Set by
    /// `meshes::Box`; `MeshBuilder` keeps the first one among its parts placed without a turn.
    /// Leave it unset for a shape with holes or see-through parts.
    std::optional<Bounds> solid;

    size_t TriangleCount() const { return indices.size() / 3; }
};

/// Meshes are shared between renderers and never change once shared.
using MeshPtr = std::shared_ptr<const Mesh>;
/// `mesh`, ready to share between renderers.
inline MeshPtr Share(Mesh mesh) {
    return std::make_shared<const Mesh>(std::move(mesh));
}

/// Placement and tint of one part of a combined mesh.
struct MeshPart {
    Vec3 position{};
    Quat rotation{};
    Vec3 scale{1, 1, 1};
    /// Multiplies the part's vertex colours.
    Color color = Color::White();
    /// Replaces the part's glow when set to 0..1; negative keeps it.
    float glow = -1;
};

/// Combines parts into one mesh (a building with its windows, a figure of capsules), so many
/// parts cost one draw.
class MeshBuilder {
public:
    /// Appends `part` placed by `placement`; normals follow non-uniform scales correctly.
    MeshBuilder& Add(const Mesh& part, const MeshPart& placement = {});
    /// Hands out the combined mesh and leaves the builder empty.
    Mesh Build() { return std::exchange(mesh_, {}); }
    /// The combined mesh, ready to share between renderers; leaves the builder empty.
    MeshPtr Share() { return sr::Share(Build()); }

private:
    Mesh mesh_;
};

namespace meshes {
/// Box of `size` (full edge lengths), flat-shaded faces.
Mesh Box(Vec3 size = {1, 1, 1});
/// Cylinder along y of full `height`, with caps.
Mesh Cylinder(float radius = 0.5f, float height = 1, int segments = 24);
/// Cone along y of full `height`, base at -height/2, with its base cap.
Mesh Cone(float radius = 0.5f, float height = 1, int segments = 24);
/// UV sphere.
Mesh Sphere(float radius = 0.5f, int segments = 24, int rings = 12);
/// Capsule along y: `height` is the full length tip to tip (as the capsule collider counts it),
/// at least 2 * radius.
Mesh Capsule(float radius = 0.5f, float height = 2, int segments = 24, int rings = 6);
/// Ring around the y axis: `majorRadius` to the tube's centre line, `minorRadius` of the tube.
Mesh Torus(float majorRadius = 0.5f, float minorRadius = 0.15f, int segments = 32, int sides = 12);
/// Square in the x-y plane of `size`, facing -z (towards a camera at its default rotation
/// placed behind it), one sided.
Mesh Quad(float width = 1, float height = 1);
} // namespace meshes

} // namespace sr
