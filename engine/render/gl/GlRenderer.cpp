/*
 * Draws a world's meshes, trails and particles through its cameras with OpenGL, into the window or
 * into a smaller offscreen picture stretched over it. DrawFrame gathers batches, effects and the
 * light once; then, for each camera, it sorts the batches and lets CullBatches turn them into runs
 * of visible instances, which DrawRun draws before the effects. Culling and drawing share
 * `visible_`, `open_`, `grouped_` and `runs_`, refilled per camera, so a run is valid only until
 * the next cull. Meshes are uploaded when first needed and freed after their owner dies. The GL
 * context must be current throughout, destruction included.
 */
#include "engine/render/gl/GlRenderer.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/Trail.hpp"
#include "engine/render/gl/Program.hpp"
#include "engine/render/gl/Shaders.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <tuple>

namespace sr::gl {
namespace {

// Byte offsets into buffers, as the GL API takes them.
const void* Offset(size_t bytes) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes buffer offsets as pointers
    return reinterpret_cast<const void*>(bytes);
}

/// The six planes of the view volume of `viewProjection`, each normalised (Gribb and Hartmann).
void FrustumPlanes(const Mat4& vp, float (&planes)[6][4]) {
    // Clip space keeps a point while -w <= x, y, z <= w, so each plane is the matrix's last row
    // plus or minus one of the others: i = 0 gives w + x >= 0 (left), i = 3 gives w - y >= 0
    // (top).
    for (int i = 0; i < 6; ++i) {
        int row = i / 2;
        float sign = i % 2 == 0 ? 1.0f : -1.0f;
        float n[4];
        for (int c = 0; c < 4; ++c)
            n[c] = vp.At(3, c) + sign * vp.At(row, c);
        // Dividing by the normal's length turns the plane's value into a world distance, which
        // CullBatches compares with a radius. A zero normal is left undivided.
        float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        for (int c = 0; c < 4; ++c)
            planes[i][c] = len > 0 ? n[c] / len : n[c];
    }
}

// glUniform calls act on the program in use, so the one these locations came from must be bound
// first.
void SetFog(GLint mode, GLint color, GLint params, const RenderSettings& s) {
    int m = !s.fog ? 0 : s.fogMode == FogMode::Linear ? 1 : s.fogMode == FogMode::Exponential ? 2 : 3;
    glUniform1i(mode, m);
    glUniform3f(color, s.fogColor.r, s.fogColor.g, s.fogColor.b);
    glUniform3f(params, s.fogDensity, s.fogStart, s.fogEnd);
}

} // namespace

Result<std::unique_ptr<GlRenderer>> GlRenderer::Create() {
    std::unique_ptr<GlRenderer> r(new GlRenderer());
    // When Init fails, `r` destroys the half-built renderer on return, which frees what was
    // already made.
    if (Result<> made = r->Init(); !made) return made.GetError();
    return r;
}

Result<> GlRenderer::Init() {
    for (auto [program, vertex, fragment] : {std::tuple{&mesh_, kMeshVertex, kMeshFragment},
                                             std::tuple{&effect_, kEffectVertex, kEffectFragment}}) {
        Result<GLuint> linked = LinkProgram(vertex, fragment);
        if (!linked) return linked.GetError();
        program->id = linked.Value();
    }
    // A uniform that the linker removed as unused gets location -1, which the glUniform calls
    // silently ignore.
    for (Program* p : {&mesh_, &effect_}) {
        p->view = glGetUniformLocation(p->id, "uView");
        p->projection = glGetUniformLocation(p->id, "uProjection");
        p->fogMode = glGetUniformLocation(p->id, "uFogMode");
        p->fogColor = glGetUniformLocation(p->id, "uFogColor");
        p->fogParams = glGetUniformLocation(p->id, "uFogParams");
    }
    mesh_.unlit = glGetUniformLocation(mesh_.id, "uUnlit");
    mesh_.toLight = glGetUniformLocation(mesh_.id, "uToLight");
    mesh_.lightColor = glGetUniformLocation(mesh_.id, "uLightColor");
    mesh_.ambient = glGetUniformLocation(mesh_.id, "uAmbient");

    // Must exist before the first Upload, which points every mesh's vertex array at this buffer.
    glGenBuffers(1, &instanceBuffer_);
    glGenVertexArrays(1, &effectVao_);
    glGenBuffers(1, &effectBuffer_);
    // The vertex array remembers the buffer bound at each glVertexAttribPointer call, so
    // DrawEffects can refill `effectBuffer_` without describing its layout again.
    glBindVertexArray(effectVao_);
    glBindBuffer(GL_ARRAY_BUFFER, effectBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(EffectVertex),
                          Offset(offsetof(EffectVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(EffectVertex),
                          Offset(offsetof(EffectVertex, color)));
    glBindVertexArray(0);
    if (GLenum e = glGetError(); e != GL_NO_ERROR)
        return Error{"OpenGL error " + std::to_string(e) + " while setting up the renderer"};
    return {};
}

// Binds the offscreen framebuffer, building it anew when the size has changed. On failure it
// returns false with the window's framebuffer bound and nothing kept, and DrawFrame then draws at
// full size.
bool GlRenderer::BindOffscreen(int width, int height) {
    Offscreen& o = offscreen_;
    if (o.framebuffer && (o.width != width || o.height != height)) DropOffscreen();
    if (!o.framebuffer) {
        glGenFramebuffers(1, &o.framebuffer);
        glGenRenderbuffers(1, &o.color);
        glGenRenderbuffers(1, &o.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, o.color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, o.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, o.framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, o.color);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, o.depth);
        o.width = width;
        o.height = height;
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            DropOffscreen();
            return false;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, o.framebuffer);
    return true;
}

void GlRenderer::DropOffscreen() {
    Offscreen& o = offscreen_;
    if (o.framebuffer) glDeleteFramebuffers(1, &o.framebuffer);
    if (o.color) glDeleteRenderbuffers(1, &o.color);
    if (o.depth) glDeleteRenderbuffers(1, &o.depth);
    // Forgetting the names makes a second call harmless and tells BindOffscreen to build afresh.
    o = Offscreen{};
}

GlRenderer::~GlRenderer() {
    DropOffscreen();
    for (auto& [_, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vertices);
        glDeleteBuffers(1, &m.indices);
    }
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &effectBuffer_);
    glDeleteVertexArrays(1, &effectVao_);
    if (mesh_.id) glDeleteProgram(mesh_.id);
    if (effect_.id) glDeleteProgram(effect_.id);
}

// Returns the GPU copy of a mesh, filling it on first use. Later changes to the vertices of a mesh
// that is still alive do not reach the GPU. CullBatches keeps the address of the result while it
// uploads further meshes, so `meshes_` must not move its elements on insertion.
GlRenderer::GpuMesh& GlRenderer::Upload(const std::shared_ptr<const Mesh>& mesh) {
    GpuMesh& g = meshes_[mesh.get()];
    // A new mesh may sit where a freed one was: the weak owner tells them apart.
    if (g.vao && g.owner.lock() == mesh) return g;
    // A slot left by a freed mesh keeps its GL names and only gets new data.
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vertices);
        glGenBuffers(1, &g.indices);
    }
    g.owner = mesh;
    g.indexCount = GLsizei(mesh->indices.size());
    // The centre of the box around the vertices, and the farthest vertex from it.
    Vec3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
    // The box starts inside out, so the first vertex sets both corners.
    for (const Vertex& v : mesh->vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
    }
    // Vertices (0,0,0), (2,0,0) and (0,2,0) give the centre (1,1,0) and a radius of about 1.41.
    // Without vertices the inverted box has no useful middle, so the origin is taken.
    Vec3 c = mesh->vertices.empty() ? Vec3{} : (lo + hi) * 0.5f;
    g.radius = 0;
    for (const Vertex& v : mesh->vertices)
        g.radius = std::max(g.radius, Distance(v.position, c));
    g.centre = c;
    g.bounds = {lo, hi};
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh->vertices.size() * sizeof(Vertex)), mesh->vertices.data(),
                 GL_STATIC_DRAW);
    // The vertex array stores this binding itself, so it has to be bound at this point; DrawRun
    // then gets the indices just by binding the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh->indices.size() * sizeof(uint32_t)),
                 mesh->indices.data(), GL_STATIC_DRAW);
    // The attribute numbers here and below are fixed, and the inputs of the mesh vertex shader
    // must agree with them.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, glow)));
    // Per-instance attributes come from the one shared instance buffer.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // A matrix attribute takes one location per column, here 4 to 7; column 2 starts 32 bytes into
    // `model`. A divisor of 1 steps the attribute once per instance instead of once per vertex.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(4 + column);
        glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              Offset(offsetof(InstanceData, model) + column * 4 * sizeof(float)));
        glVertexAttribDivisor(4 + column, 1);
    }
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          Offset(offsetof(InstanceData, baseColor)));
    glVertexAttribDivisor(8, 1);
    glEnableVertexAttribArray(9);
    glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          Offset(offsetof(InstanceData, emissionColor)));
    glVertexAttribDivisor(9, 1);
    // Unbound so that a later element buffer binding cannot change this mesh's array.
    glBindVertexArray(0);
    return g;
}

// Frees the GPU copies whose mesh has died. Runs point into `meshes_`, so this may only happen
// when no run is still to be drawn; DrawFrame calls it after the last camera.
void GlRenderer::DropUnusedMeshes() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.owner.expired()) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vertices);
            glDeleteBuffers(1, &it->second.indices);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

// Fills `runs_` and `visible_` with what one camera has to draw: a sphere test against the view
// planes, an occlusion test, a split by screen cells, then a sort. Each stage rewrites the
// instance arrays, and the `begin` and `count` of each run must follow. Runs point into `batches`,
// which has to stay unchanged until they are drawn.
void GlRenderer::CullBatches(const std::vector<sr::DrawBatch>& batches, const Mat4& viewProjection,
                             Vec3 eye) {
    float planes[6][4];
    FrustumPlanes(viewProjection, planes);
    visible_.clear();
    runs_.clear();
    for (const sr::DrawBatch& batch : batches) {
        // Passing over an empty batch also spares its upload.
        if (batch.instances.empty() || batch.mesh->indices.empty()) continue;
        GpuMesh& g = Upload(batch.mesh);
        Run run{.batch = &batch, .mesh = &g, .begin = visible_.size(), .count = 0, .cells = {}, .nearest = 0};
        for (const InstanceData& d : batch.instances) {
            const Mat4& m = d.model;
            Vec3 c = m.MultiplyPoint(g.centre);
            // The longest column of the model matrix is its largest axis scale: scales of 1, 3 and
            // 2 turn a radius of 0.5 into 1.5.
            float scale = 0;
            for (int col = 0; col < 3; ++col)
                scale = std::max(scale, Vec3{m.At(0, col), m.At(1, col), m.At(2, col)}.Length());
            float r = g.radius * scale;
            bool inside = true;
            // Dropped only when the whole sphere is behind one plane: with r = 2, a centre 1.5
            // behind stays and one 2.5 behind goes. A sphere near a corner may pass though it is
            // out of view, which costs some work but loses nothing.
            for (const auto& p : planes)
                if (p[0] * c.x + p[1] * c.y + p[2] * c.z + p[3] < -r) {
                    inside = false;
                    break;
                }
            if (inside) visible_.push_back(d);
        }
        run.count = visible_.size() - run.begin;
        if (run.count > 0) runs_.push_back(run);
    }

    // Solid boxes in view hide whatever lies wholly behind them (the backdrop's far rows behind
    // the street's buildings); the kept instances close up in place, each with the cells where it
    // may still show.
    occlusion_.Begin(viewProjection);
    // All occluders go in before the first query below, so a building hides things whatever the
    // batch order. See-through batches hide nothing and are left out.
    for (const Run& run : runs_)
        if (!run.batch->transparent && run.batch->mesh->solid)
            for (size_t i = run.begin; i < run.begin + run.count; ++i)
                occlusion_.AddOccluder(*run.batch->mesh->solid, visible_[i].model);
    open_.clear();
    // `kept` never overtakes `i`, so no instance is overwritten before it is read, and `open_[k]`
    // always belongs to `visible_[k]`. If the second instance is hidden in runs of 3 and 2, they
    // become begin 0, count 2 and begin 2, count 2.
    size_t kept = 0;
    for (Run& run : runs_) {
        size_t begin = kept;
        for (size_t i = run.begin; i < run.begin + run.count; ++i) {
            CellRect cells = occlusion_.OpenCells(run.mesh->bounds, visible_[i].model);
            if (cells.Empty()) continue;
            visible_[kept++] = visible_[i];
            open_.push_back(cells);
        }
        // Changed only after the loop, which still reads the old values.
        run.begin = begin;
        run.count = kept - begin;
    }
    visible_.resize(kept);

    // Opaque batches split by where their instances show; see-through ones stay whole, in their
    // far-to-near order.
    split_.clear();
    grouped_.clear();
    for (const Run& run : runs_) {
        // A run emptied by the occlusion test must go: the distance below reads each run's first
        // instance.
        if (run.count == 0) continue;
        if (!run.batch->transparent) {
            SplitByCells(run, split_);
            continue;
        }
        Run whole = run;
        whole.begin = grouped_.size();
        whole.cells = {};
        // The cells grow to cover every instance, because the whole run is drawn under one
        // scissor.
        for (size_t i = run.begin; i < run.begin + run.count; ++i) {
            whole.cells = whole.cells.Union(open_[i]);
            grouped_.push_back(visible_[i]);
        }
        split_.push_back(whole);
    }
    // Swapping keeps both arrays' memory for the next camera. From here on `open_` no longer lines
    // up with `visible_`.
    runs_.swap(split_);
    visible_.swap(grouped_);
    // The first instance stands for the whole run. For opaque runs this only affects how much
    // shading is saved, as the depth test decides what is seen.
    for (Run& run : runs_)
        run.nearest = Distance(visible_[run.begin].model.MultiplyPoint(run.mesh->centre), eye);

    // Opaque batches near to far as well: what the street's buildings hide of the far rows is
    // then turned away by the depth test before it is shaded. See-through ones stay last, in
    // their order.
    auto firstClear =
        std::stable_partition(runs_.begin(), runs_.end(), [](const Run& r) { return !r.batch->transparent; });
    std::stable_sort(runs_.begin(), firstClear,
                     [](const Run& a, const Run& b) { return a.nearest < b.nearest; });
}

// Shares out a run's instances among groups that lie close together on screen, so that each draw
// gets a tighter scissor. Each instance in turn looks at the group whose rectangle would grow
// least, and joins it or opens a new one. This changes the order of the instances, so it suits
// opaque runs only.
void GlRenderer::SplitByCells(const Run& run, std::vector<Run>& out) {
    // A few runs at most: each further call costs the CPU more than a little fill saves.
    constexpr size_t kMaxRuns = 8;
    std::array<CellRect, kMaxRuns> cells;
    size_t runs = 0;
    groupOf_.assign(run.count, 0);
    for (size_t k = 0; k < run.count; ++k) {
        const CellRect& r = open_[run.begin + k];
        // `kMaxRuns` is no valid group and means that none has been found yet.
        size_t best = kMaxRuns;
        int bestGrowth = 0;
        for (size_t g = 0; g < runs; ++g) {
            int growth = cells[g].Union(r).Area() - cells[g].Area();
            if (best == kMaxRuns || growth < bestGrowth) {
                best = g;
                bestGrowth = growth;
            }
        }
        // Joined when the joint cells are not much more than the two apart.
        const bool join =
            best < kMaxRuns &&
            (runs == kMaxRuns || cells[best].Union(r).Area() <= (cells[best].Area() + r.Area()) * 5 / 4 + 4);
        // For areas of 10 and 6 the limit is 16 * 5 / 4 + 4 = 24: a joint area of 24 joins, 25
        // opens a new group. With eight groups in use the instance joins whatever the growth,
        // which keeps the index inside the array.
        if (!join) best = runs++;
        // A new group starts from a default CellRect, so Union with an empty rectangle has to give
        // back the other one.
        cells[best] = cells[best].Union(r);
        groupOf_[k] = int(best);
    }
    // One pass per group puts its instances side by side in `grouped_`, as a run needs. Every
    // group has at least one instance, so no empty run comes out.
    for (size_t g = 0; g < runs; ++g) {
        Run part = run;
        part.begin = grouped_.size();
        part.cells = cells[g];
        for (size_t k = 0; k < run.count; ++k)
            if (groupOf_[k] == int(g)) grouped_.push_back(visible_[run.begin + k]);
        part.count = grouped_.size() - part.begin;
        out.push_back(part);
    }
}

// Needs the mesh program in use, the scissor test on and `viewport_` set to the current camera's
// rectangle.
void GlRenderer::DrawRun(const Run& run, FrameStats& stats) {
    // The scissor keeps the call to the cells where its instances may show.
    const PixelRect& v = viewport_;
    const int columns = occlusion_.Columns(), rows = occlusion_.Rows();
    // The low edge rounds down and the high edge up, so no partly covered pixel is lost: in a
    // viewport 100 wide at x = 0 with 32 columns, cells 3 to 5 give pixels 9 to 16, the end not
    // included.
    const int x0 = v.x + run.cells.x0 * v.width / columns,
              x1 = v.x + (run.cells.x1 * v.width + columns - 1) / columns;
    const int y0 = v.y + run.cells.y0 * v.height / rows,
              y1 = v.y + (run.cells.y1 * v.height + rows - 1) / rows;
    glScissor(x0, y0, x1 - x0, y1 - y0);
    glUniform1i(mesh_.unlit, run.batch->shading == Shading::Unlit ? 1 : 0);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Orphan and refill: the driver hands out fresh storage instead of waiting for the last draw.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(run.count * sizeof(InstanceData)), visible_.data() + run.begin,
                 GL_STREAM_DRAW);
    glBindVertexArray(run.mesh->vao);
    // The instance attributes read from the start of their buffer, which is why it holds this run
    // alone. The null pointer means offset zero in the mesh's index buffer.
    glDrawElementsInstanced(GL_TRIANGLES, run.mesh->indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(run.count));
    ++stats.drawCalls;
    ++stats.batches;
    stats.instances += run.count;
    stats.triangles += run.batch->mesh->TriangleCount() * run.count;
}

// Takes loose triangles, three vertices each; program, blending and depth state are the caller's
// job.
void GlRenderer::DrawEffects(const std::vector<EffectVertex>& vertices, FrameStats& stats) {
    if (vertices.empty()) return;
    glBindVertexArray(effectVao_);
    glBindBuffer(GL_ARRAY_BUFFER, effectBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(EffectVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
    ++stats.drawCalls;
    stats.triangles += vertices.size() / 3;
}

FrameStats GlRenderer::ClearFrame(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // glClear obeys the scissor and the depth mask, so both are reset before it; otherwise part of
    // the last frame could remain.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return {};
}

FrameStats GlRenderer::DrawFrame(World& world, const RenderSettings& settings, int windowWidth,
                                 int windowHeight, double now, float scale) {
    FrameStats stats;
    // A scaled frame draws into a smaller picture, stretched over the window at the end.
    int width = windowWidth, height = windowHeight;
    // 1280 x 720 at 0.5 draws 640 x 360, and the lower bound of 1 keeps a tiny scale from asking
    // for an empty picture. A scale of zero or less, or nearly 1, draws straight into the window.
    const bool scaled = scale > 0 && scale < 0.999f &&
                        BindOffscreen(std::max(1, int(std::lround(windowWidth * scale))),
                                      std::max(1, int(std::lround(windowHeight * scale))));
    if (scaled) {
        width = offscreen_.width;
        height = offscreen_.height;
    }
    std::vector<Camera*> cameras;
    for (Camera* c : world.FindAll<Camera>())
        if (c->IsActiveAndEnabled()) cameras.push_back(c);
    // Cameras with a higher depth draw later and so on top; equal depths keep the order in which
    // they were found.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });

    // Black where no camera draws (letterbox bars). When the first camera fills the whole screen
    // with its background anyway, this clear would be a wasted whole-screen fill.
    bool covered = !cameras.empty() && cameras[0]->clearBackground &&
                   cameras[0]->PixelViewport(width, height) == PixelRect{0, 0, width, height};
    // With the scissor off, the black also reaches the bars outside the cameras' rectangles.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    if (!covered) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // Shapes near or far as the first camera sees them (the scenes' other cameras, if any, draw
    // what it chose).
    std::optional<Vec3> eye;
    if (!cameras.empty()) eye = cameras[0]->View().position;
    // Built once and shared by all cameras, which only reorder it.
    std::vector<sr::DrawBatch> batches = BuildBatches(world.FindAll<MeshRenderer>(), eye);
    // The live lists span all worlds, so those of other worlds are passed over.
    std::vector<Trail*> trails;
    for (Trail* t : Trail::Live())
        if (&t->GetWorld() == &world) trails.push_back(t);
    std::vector<ParticleEffect*> effects;
    for (ParticleEffect* e : ParticleEffect::Live())
        if (&e->GetWorld() == &world && !e->Particles().empty()) effects.push_back(e);

    // Only the first active light found is used. With none, the light colour stays black and the
    // direction is merely a valid unit vector.
    Vec3 toLight{0, 1, 0};
    Color lightColor = Color::Black();
    for (Light* l : world.FindAll<Light>())
        if (l->IsActiveAndEnabled()) {
            toLight = -(l->GetTransform().Forward()).Normalized();
            float k = l->intensity;
            lightColor = {l->color.r * k, l->color.g * k, l->color.b * k, 1};
            break;
        }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_SCISSOR_TEST);
    std::vector<EffectVertex> effectVertices;
    for (Camera* cam : cameras) {
        PixelRect px = cam->PixelViewport(width, height);
        // An empty rectangle would also make the aspect ratio below divide by zero.
        if (px.width <= 0 || px.height <= 0) continue;
        ++stats.cameras;
        glViewport(px.x, px.y, px.width, px.height);
        // glClear ignores the viewport; the scissor is what keeps this camera's clear off the
        // others' pictures.
        glScissor(px.x, px.y, px.width, px.height);
        viewport_ = px;
        Color bg = cam->backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, 1);
        // Depth is cleared only while its mask is on. Each camera starts with fresh depth, so a
        // later one covers an earlier one whatever the distances; without `clearBackground` the
        // earlier colours stay around its shapes.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT | (cam->clearBackground ? GL_COLOR_BUFFER_BIT : 0));

        CameraView view = cam->View();
        Mat4 viewMatrix = ViewMatrix(view.position, view.rotation);
        Mat4 projection = PerspectiveMatrix(view.fieldOfView, float(px.width) / float(px.height),
                                            view.nearClip, view.farClip);

        glUseProgram(mesh_.id);
        glUniformMatrix4fv(mesh_.view, 1, GL_FALSE, viewMatrix.m);
        glUniformMatrix4fv(mesh_.projection, 1, GL_FALSE, projection.m);
        SetFog(mesh_.fogMode, mesh_.fogColor, mesh_.fogParams, settings);
        glUniform3f(mesh_.toLight, toLight.x, toLight.y, toLight.z);
        glUniform3f(mesh_.lightColor, lightColor.r, lightColor.g, lightColor.b);
        glUniform3f(mesh_.ambient, settings.ambientLight.r, settings.ambientLight.g, settings.ambientLight.b);

        // Our view flips z, which turns outward faces clockwise on screen.
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(GL_CW);
        glDisable(GL_BLEND);
        // Sorting has to come before culling, which stores pointers to the batches and keeps the
        // see-through ones in the order given.
        SortForDrawing(batches, view.position);
        CullBatches(batches, projection * viewMatrix, view.position);
        for (const Run& run : runs_) {
            // CullBatches puts see-through runs last, so this state need not be undone for an
            // opaque run. Depth is still tested but no longer written, so see-through shapes do
            // not cut each other out.
            if (run.batch->transparent) {
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                glDepthMask(GL_FALSE);
            }
            DrawRun(run, stats);
        }
        // DrawRun left the scissor on the last run's cells, while effects may show anywhere in the
        // camera's picture.
        glScissor(px.x, px.y, px.width, px.height);

        // Ribbons and particles are built from this camera's position and axes, so their vertices
        // cannot be shared between cameras.
        effectVertices.clear();
        Vec3 right = view.rotation * Vec3::Right(), up = view.rotation * Vec3::Up();
        for (Trail* t : trails)
            AppendTrail(*t, now, view.position, effectVertices);
        for (ParticleEffect* e : effects)
            AppendParticles(*e, right, up, effectVertices);
        if (!effectVertices.empty()) {
            glUseProgram(effect_.id);
            glUniformMatrix4fv(effect_.view, 1, GL_FALSE, viewMatrix.m);
            glUniformMatrix4fv(effect_.projection, 1, GL_FALSE, projection.m);
            SetFog(effect_.fogMode, effect_.fogColor, effect_.fogParams, settings);
            // Effects are seen from both sides, so neither winding may be dropped.
            glDisable(GL_CULL_FACE);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            DrawEffects(effectVertices, stats);
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    // The scissor would also cut the blit below down to the last camera's rectangle.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glUseProgram(0);
    if (scaled) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, offscreen_.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, width, height, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                          GL_LINEAR);
        // Binds the window again for the UI, which RenderSystem draws next.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, windowWidth, windowHeight);
        ++stats.drawCalls;
    }
    // Taken from the rounded width: 101 pixels at 0.5 are drawn as 51, which reports about 0.505.
    stats.renderScale = scaled ? float(width) / float(windowWidth) : 1.0f;
    // A dead mesh may keep its GPU memory for up to 120 drawn frames; frames that ClearFrame
    // handles do not count.
    if (++frames_ % 120 == 0) DropUnusedMeshes();
    return stats;
}

} // namespace sr::gl
