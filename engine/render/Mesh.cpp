#include "engine/render/Mesh.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace sr {
namespace {

bool IsNoTurn(Quat q) {
    return q.x == 0 && q.y == 0 && q.z == 0;
}

} // namespace

MeshBuilder& MeshBuilder::Add(const Mesh& part, const MeshPart& p) {
    auto base = uint32_t(mesh_.vertices.size());
    // Normals transform by the inverse transpose: rotation times inverse scale.
    Vec3 inv{p.scale.x != 0 ? 1 / p.scale.x : 0, p.scale.y != 0 ? 1 / p.scale.y : 0,
             p.scale.z != 0 ? 1 / p.scale.z : 0};
    for (const Vertex& v : part.vertices) {
        Vertex out = v;
        out.position = p.position + p.rotation * Scale(v.position, p.scale);
        out.normal = (p.rotation * Scale(v.normal, inv)).Normalized();
        out.color = v.color * p.color;
        if (p.glow >= 0) out.glow = p.glow;
        mesh_.vertices.push_back(out);
    }
    // A mirroring scale turns the winding over; swap two corners to keep faces outward.
    bool mirrored = p.scale.x * p.scale.y * p.scale.z < 0;
    for (size_t i = 0; i + 2 < part.indices.size(); i += 3) {
        uint32_t a = part.indices[i], b = part.indices[i + 1], c = part.indices[i + 2];
        if (mirrored) std::swap(b, c);
        mesh_.indices.insert(mesh_.indices.end(), {base + a, base + b, base + c});
    }
    if (!mesh_.solid && part.solid && IsNoTurn(p.rotation)) {
        Vec3 a = p.position + Scale(part.solid->min, p.scale),
             b = p.position + Scale(part.solid->max, p.scale);
        mesh_.solid = Bounds{{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)},
                             {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}};
    }
    return *this;
}

namespace meshes {
namespace {

void Triangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) {
    m.indices.insert(m.indices.end(), {a, b, c});
}

/// Quad a-b-c-d in order around its outward normal.
void QuadIndices(Mesh& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Triangle(m, a, b, c);
    Triangle(m, a, c, d);
}

uint32_t Push(Mesh& m, Vec3 p, Vec3 n) {
    m.vertices.push_back({p, n});
    return uint32_t(m.vertices.size() - 1);
}

/// A flat disc at height y facing +y (up) or -y.
void Cap(Mesh& m, float radius, float y, int segments, bool up) {
    Vec3 n{0, up ? 1.0f : -1.0f, 0};
    uint32_t centre = Push(m, {0, y, 0}, n);
    uint32_t first = uint32_t(m.vertices.size());
    for (int i = 0; i <= segments; ++i) {
        float a = 2 * kPi * float(i) / float(segments);
        Push(m, {radius * std::sin(a), y, radius * std::cos(a)}, n);
    }
    // The ring turns from +z toward +x, a positive turn about +y: centre, a, b faces up.
    for (int i = 0; i < segments; ++i) {
        uint32_t a = first + uint32_t(i), b = a + 1;
        if (up)
            Triangle(m, centre, a, b);
        else
            Triangle(m, centre, b, a);
    }
}

/// A surface of revolution about y: `profile(s)` gives (radius, y, normal's radial part, normal's
/// y part) of ring s of 0..steps, from bottom to top.
template <class Profile> void Revolve(Mesh& m, int segments, int steps, Profile profile) {
    uint32_t first = uint32_t(m.vertices.size());
    for (int s = 0; s <= steps; ++s) {
        auto [r, y, nr, ny] = profile(s);
        for (int i = 0; i <= segments; ++i) {
            float a = 2 * kPi * float(i) / float(segments);
            float sx = std::sin(a), cz = std::cos(a);
            Push(m, {r * sx, y, r * cz}, Vec3{nr * sx, ny, nr * cz}.Normalized());
        }
    }
    auto row = uint32_t(segments + 1);
    for (int s = 0; s < steps; ++s)
        for (int i = 0; i < segments; ++i) {
            uint32_t a = first + uint32_t(s) * row + uint32_t(i), b = a + 1, c = b + row, d = a + row;
            // a to b runs along the ring (+x at angle 0), a to d upwards: Cross(ring, up) points out.
            QuadIndices(m, a, b, c, d);
        }
}

} // namespace

Mesh Box(Vec3 size) {
    Mesh m;
    Vec3 h = size * 0.5f;
    // Each face: normal n, and two in-plane axes u, v with Cross(u, v) = n.
    const Vec3 faces[6][3] = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                              {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                              {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}};
    for (const auto& f : faces) {
        Vec3 n = f[0], u = f[1], v = f[2];
        auto at = [&](float su, float sv) { return Scale(n + u * su + v * sv, h); };
        uint32_t a = Push(m, at(-1, -1), n), b = Push(m, at(1, -1), n), c = Push(m, at(1, 1), n),
                 d = Push(m, at(-1, 1), n);
        QuadIndices(m, a, b, c, d);
    }
    m.solid = Bounds{-h, h};
    return m;
}

Mesh Cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    Mesh m;
    float h = height * 0.5f;
    Revolve(m, segments, 1, [&](int s) { return std::array<float, 4>{radius, s == 0 ? -h : h, 1, 0}; });
    Cap(m, radius, h, segments, true);
    Cap(m, radius, -h, segments, false);
    return m;
}

Mesh Cone(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    Mesh m;
    float h = height * 0.5f;
    float slope = height > 0 ? radius / height : 0;
    // The tip ring has a tiny radius so its normals stay those of the slanted side.
    Revolve(m, segments, 1, [&](int s) {
        return std::array<float, 4>{s == 0 ? radius : 1e-5f, s == 0 ? -h : h, 1, slope};
    });
    Cap(m, radius, -h, segments, false);
    return m;
}

Mesh Sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    Mesh m;
    Revolve(m, segments, rings, [&](int s) {
        float phi = kPi * (float(s) / float(rings) - 0.5f); // -90 to 90 degrees of latitude
        float c = std::cos(phi), sn = std::sin(phi);
        return std::array<float, 4>{radius * c, radius * sn, c, sn};
    });
    return m;
}

Mesh Capsule(float radius, float height, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 1);
    Mesh m;
    float half = std::max(height * 0.5f - radius, 0.0f);
    int steps = 2 * rings + 1;
    Revolve(m, segments, steps, [&](int s) {
        // Rings 0..rings: the lower dome; rings to rings + 1: the straight side; then the upper dome.
        float phi;
        float centre;
        if (s <= rings) {
            phi = kPi * 0.5f * (float(s) / float(rings) - 1);
            centre = -half;
        } else {
            phi = kPi * 0.5f * (float(s - rings - 1) / float(rings));
            centre = half;
        }
        float c = std::cos(phi), sn = std::sin(phi);
        return std::array<float, 4>{radius * c, centre + radius * sn, c, sn};
    });
    return m;
}

Mesh Torus(float majorRadius, float minorRadius, int segments, int sides) {
    segments = std::max(segments, 3);
    sides = std::max(sides, 3);
    Mesh m;
    for (int i = 0; i <= segments; ++i) {
        float a = 2 * kPi * float(i) / float(segments);
        Vec3 radial{std::sin(a), 0, std::cos(a)};
        for (int j = 0; j <= sides; ++j) {
            float b = 2 * kPi * float(j) / float(sides);
            Vec3 n = radial * std::cos(b) + Vec3{0, std::sin(b), 0};
            Push(m, radial * majorRadius + n * minorRadius, n);
        }
    }
    auto row = uint32_t(sides + 1);
    for (int i = 0; i < segments; ++i)
        for (int j = 0; j < sides; ++j) {
            uint32_t a = uint32_t(i) * row + uint32_t(j), b = a + 1, c = b + row, d = a + row;
            // j climbs from the outer equator upwards; i turns from +z toward +x.
            QuadIndices(m, a, d, c, b);
        }
    return m;
}

Mesh Quad(float width, float height) {
    Mesh m;
    Vec3 n{0, 0, -1};
    float w = width * 0.5f, h = height * 0.5f;
    uint32_t a = Push(m, {-w, -h, 0}, n), b = Push(m, {-w, h, 0}, n), c = Push(m, {w, h, 0}, n),
             d = Push(m, {w, -h, 0}, n);
    QuadIndices(m, a, b, c, d);
    return m;
}

} // namespace meshes
} // namespace sr
