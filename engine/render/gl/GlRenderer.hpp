#pragma once
// Draws a world into the current OpenGL 3.3 core context. Internal to the render system.

#include "engine/core/Math.hpp"
#include "engine/core/Result.hpp"
#include "engine/render/FrameStats.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Occlusion.hpp"
#include "engine/render/Projection.hpp"

#include "engine/render/gl/GlApi.hpp"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace sr {

class World;
struct Mesh;
struct RenderSettings;
struct DrawBatch;
struct EffectVertex;
struct InstanceData;

namespace gl {

class GlRenderer {
public:
    /// Compiles the programs; the context must be current.
    static Result<std::unique_ptr<GlRenderer>> Create();
    /// Deletes every GL object; the context must still be current.
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// Draws every active camera of `world` into a drawable of `width` x `height` pixels. Below a
    /// `scale` of 1 the picture is drawn into a picture that much smaller per side and stretched
    /// over the drawable (filtered), so the fill costs the square of the scale.
    FrameStats DrawFrame(World& world, const RenderSettings& settings, int width, int height, double now,
                         float scale = 1);
    /// A frame without the scene: the whole window black, ready for the UI over it.
    FrameStats ClearFrame(int width, int height);

private:
    GlRenderer() = default;

    struct GpuMesh {
        std::weak_ptr<const Mesh> owner;
        GLuint vao = 0, vertices = 0, indices = 0;
        GLsizei indexCount = 0;
        /// Bounding sphere and box in the mesh's own space, for culling.
        Vec3 centre{};
        float radius = 0;
        Bounds bounds{};
    };
    struct Program {
        GLuint id = 0;
        GLint view = -1, projection = -1, fogMode = -1, fogColor = -1, fogParams = -1;
        GLint unlit = -1, toLight = -1, lightColor = -1, ambient = -1;
    };

    Result<> Init();
    GpuMesh& Upload(const std::shared_ptr<const Mesh>& mesh);
    void DropUnusedMeshes();
    /// Visible instances of one batch, drawn in one call: a stretch of `visible_`, and the cells
    /// of the occlusion grid outside which none of them can show (the scissor of the call).
    struct Run {
        const sr::DrawBatch* batch = nullptr;
        GpuMesh* mesh = nullptr;
        size_t begin = 0, count = 0;
        CellRect cells;
        /// From the eye to the centre of the nearest visible instance.
        float nearest = 0;
    };

    /// Keeps each batch's instances whose bounds reach into the view of `viewProjection` and are
    /// not hidden behind solid boxes, splits an opaque batch into runs of instances that show in
    /// the same part of the picture, and orders the runs for drawing: opaque ones by their
    /// nearest instance, then see-through ones.
    void CullBatches(const std::vector<sr::DrawBatch>& batches, const Mat4& viewProjection, Vec3 eye);
    /// Splits the opaque run `run` (its instances near to far, each with its open cells in
    /// `open_`) into runs appended to `out`, each over cells not much larger than its instances'.
    void SplitByCells(const Run& run, std::vector<Run>& out);
    void DrawRun(const Run& run, FrameStats& stats);
    void DrawEffects(const std::vector<EffectVertex>& vertices, FrameStats& stats);

    /// The smaller picture of a scaled frame: colour and depth, remade when its size changes.
    struct Offscreen {
        GLuint framebuffer = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };
    bool BindOffscreen(int width, int height);
    void DropOffscreen();

    Program mesh_, effect_;
    Offscreen offscreen_;
    GLuint instanceBuffer_ = 0;
    GLuint effectVao_ = 0, effectBuffer_ = 0;
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::vector<InstanceData> visible_, grouped_;
    std::vector<CellRect> open_;
    std::vector<int> groupOf_;
    std::vector<Run> runs_, split_;
    OcclusionGrid occlusion_;
    /// The camera's part of the drawable, in pixels.
    PixelRect viewport_;
    uint64_t frames_ = 0;
};

} // namespace gl
} // namespace sr
