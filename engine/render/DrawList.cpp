/*
 * Turns scene objects into plain arrays for drawing, without any graphics calls. BuildBatches
 * groups mesh renderers into instanced batches; SortForDrawing then reorders the instances inside
 * each batch for one eye position and leaves the order of the batches alone. AppendTrail and
 * AppendParticles add six vertices per quad to the end of the caller's list, so several effects
 * can share one. No state is kept between calls.
 */
#include "engine/render/DrawList.hpp"

#include "engine/core/Object.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "engine/render/Trail.hpp"

#include <algorithm>
#include <unordered_map>

namespace sr {
namespace {

struct BatchKey {
    const Mesh* mesh;
    Shading shading;
    bool transparent;
    bool operator==(const BatchKey&) const = default;
};
struct BatchKeyHash {
    size_t operator()(const BatchKey& k) const {
        return std::hash<const void*>()(k.mesh) ^ (size_t(k.shading) << 1) ^ size_t(k.transparent);
    }
};

} // namespace

std::vector<DrawBatch> BuildBatches(const std::vector<MeshRenderer*>& renderers, std::optional<Vec3> eye) {
    std::vector<DrawBatch> batches;
    std::unordered_map<BatchKey, size_t, BatchKeyHash> index;
    for (MeshRenderer* r : renderers) {
        if (!r->Visible()) continue;
        const Transform& t = r->GetTransform();
        const Vec3 position = t.Position();
        // Distances are compared squared, which spares a root: with farFrom 50 the far shape takes
        // over at 2500, limit included. The chosen mesh goes into the key, so near and far shapes
        // land in separate batches.
        const MeshPtr& mesh =
            r->far && eye && (position - *eye).LengthSquared() >= r->farFrom * r->farFrom ? r->far : r->mesh;
        Color base = r->material.BaseColor();
        BatchKey key{mesh.get(), r->material.shading, base.a < 0.999f};
        // The index offered is the place the next batch will take, so a new key's push_back must
        // follow at once.
        auto [it, added] = index.try_emplace(key, batches.size());
        if (added) batches.push_back({mesh, key.shading, key.transparent, {}});
        batches[it->second].instances.push_back(
            {Mat4::TRS(position, t.Rotation(), t.LossyScale()), base, r->material.EmissionColor()});
    }
    // Moving batches makes the positions held in index stale, so this must come after the last
    // lookup.
    std::stable_partition(batches.begin(), batches.end(), [](const DrawBatch& b) { return !b.transparent; });
    return batches;
}

void SortForDrawing(std::vector<DrawBatch>& batches, Vec3 eye) {
    std::vector<std::pair<float, size_t>> order;
    std::vector<InstanceData> sorted;
    for (DrawBatch& b : batches) {
        order.clear();
        for (size_t i = 0; i < b.instances.size(); ++i) {
            const Mat4& m = b.instances[i].model;
            float d = (Vec3{m.At(0, 3), m.At(1, 3), m.At(2, 3)} - eye).LengthSquared();
            // Negating makes the ascending sort run far to near: squared distances 4 and 9 become
            // -9, -4. Equal distances fall back to the index and so keep their order.
            order.emplace_back(b.transparent ? -d : d, i);
        }
        std::sort(order.begin(), order.end());
        sorted.clear();
        for (const auto& [_, i] : order)
            sorted.push_back(b.instances[i]);
        b.instances.swap(sorted);
    }
}

void AppendTrail(const Trail& trail, double now, Vec3 eye, std::vector<EffectVertex>& out) {
    if (trail.time <= 0) return;
    struct Node {
        Vec3 p;
        float age; // 0 at the object, 1 at the end of the trail's time
    };
    std::vector<Node> nodes;
    if (trail.emitting) nodes.push_back({trail.GetTransform().Position(), 0});
    const auto& points = trail.Points();
    for (auto it = points.rbegin(); it != points.rend(); ++it) {
        // Nearly coinciding nodes would leave side() without a usable direction.
        if (!nodes.empty() && Distance(nodes.back().p, it->position) < 1e-5f) continue;
        nodes.push_back({it->position, Clamp01(float(now - it->time) / trail.time)});
    }
    if (nodes.size() < 2) return;

    auto side = [&](size_t i) {
        // Runs from the previous node to the next, so the two segments at a joint share one edge;
        // an end node uses its only neighbour.
        Vec3 along = nodes[std::min(i + 1, nodes.size() - 1)].p - nodes[i == 0 ? 0 : i - 1].p;
        Vec3 s = Cross(along, eye - nodes[i].p).Normalized();
        float width = trail.startWidth + (trail.endWidth - trail.startWidth) * nodes[i].age;
        return s * (width * 0.5f);
    };
    auto color = [&](size_t i) { return Lerp(trail.startColor, trail.endColor, nodes[i].age); };
    Vec3 prevSide = side(0);
    for (size_t i = 0; i + 1 < nodes.size(); ++i) {
        Vec3 nextSide = side(i + 1);
        Color c0 = color(i), c1 = color(i + 1);
        EffectVertex a{nodes[i].p - prevSide, c0}, b{nodes[i].p + prevSide, c0};
        EffectVertex c{nodes[i + 1].p + nextSide, c1}, d{nodes[i + 1].p - nextSide, c1};
        out.insert(out.end(), {a, b, c, a, c, d});
        prevSide = nextSide;
    }
}

void AppendParticles(const ParticleEffect& effect, Vec3 right, Vec3 up, std::vector<EffectVertex>& out) {
    const ParticleSettings& s = effect.settings;
    for (const auto& p : effect.Particles()) {
        float t = Clamp01(p.age / p.lifetime);
        // Half the edge length: growing from 1 to 3, a particle at half its lifetime gets 0.5 * (1
        // + 2 * 0.5) = 1, a square 2 wide.
        float half = 0.5f * (s.startSize + (s.endSize - s.startSize) * t);
        Color c = Lerp(s.startColor, s.endColor, t);
        Vec3 r = right * half, u = up * half;
        EffectVertex a{p.position - r - u, c}, b{p.position - r + u, c}, cc{p.position + r + u, c},
            d{p.position + r - u, c};
        out.insert(out.end(), {a, b, cc, a, cc, d});
    }
}

} // namespace sr
