#pragma once
/// What a frame draws, gathered on the CPU without any drawing context: renderers grouped into
/// instanced batches, and the trails' and particles' triangles for one camera.
///
/// Renderers that share a mesh, a shading kind and opacity form one batch, drawn with one call
/// that carries a matrix and colours per instance (the street's thousands of alike buildings and
/// cars cost a handful of calls).

#include "engine/render/Color.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Matrix.hpp"
#include "engine/render/Mesh.hpp"

#include <optional>
#include <vector>

namespace sr {

class MeshRenderer;
class Trail;
class ParticleEffect;

/// Per-instance data as the instanced draw reads it (96 bytes).
struct InstanceData {
    Mat4 model;
    Color baseColor;
    Color emissionColor;
};

struct DrawBatch {
    MeshPtr mesh;
    Shading shading = Shading::Lit;
    /// Drawn after the opaque batches with blending, far instances first.
    bool transparent = false;
    std::vector<InstanceData> instances;
};

/// Groups the visible renderers; opaque batches first, then transparent ones. Batches keep the
/// order in which their first renderer came. Seen from `eye`, a renderer with a far shape beyond
/// its distance is drawn with that shape; without an eye every renderer keeps its own mesh.
std::vector<DrawBatch> BuildBatches(const std::vector<MeshRenderer*>& renderers,
                                    std::optional<Vec3> eye = std::nullopt);

/// Orders each batch's instances as seen from `eye`: opaque ones near to far, so the depth test
/// turns away hidden pixels before they are shaded; see-through ones far to near, so they blend
/// over what lies behind them.
void SortForDrawing(std::vector<DrawBatch>& batches, Vec3 eye);

/// A vertex of the blended effects pass: world position and colour.
struct EffectVertex {
    Vec3 position;
    Color color;
};

/// Appends a trail's ribbon as triangles, turned to face the camera at `eye`. The ribbon runs
/// from the object's current position (while emitting) through the recorded points.
void AppendTrail(const Trail& trail, double now, Vec3 eye, std::vector<EffectVertex>& out);
/// Appends each live particle as a square in the camera's plane (`right`, `up`: its unit axes).
void AppendParticles(const ParticleEffect& effect, Vec3 right, Vec3 up, std::vector<EffectVertex>& out);

} // namespace sr
