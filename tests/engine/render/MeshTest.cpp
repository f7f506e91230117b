/*
 * Checks that generated meshes are sound solids: closed, wound outward, with unit normals and the
 * expected volume. The helpers work on the triangle list of a mesh, so the same checks serve
 * single primitives and parts combined by MeshBuilder. The builder tests add what combining must
 * preserve: winding under mirroring, normals under stretching, per-part colour and glow, and the
 * solid box a mesh may carry.
 */
#include "engine/render/Mesh.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <tuple>

using namespace sr;

namespace {

using Key = std::tuple<long, long, long>;
// Corners and seams repeat a position with different normals. Rounding to thousandths gives such
// vertices one key, so edges can be matched by place rather than by index.
Key Quantize(Vec3 p) {
    return {std::lround(p.x * 1000), std::lround(p.y * 1000), std::lround(p.z * 1000)};
}

/// Signed volume enclosed by the triangles: positive when they all face outward.
double SignedVolume(const Mesh& m) {
    // Each triangle adds the signed volume of the tetrahedron it forms with the origin. For a
    // closed mesh the parts outside cancel, so the origin need not lie inside.
    double v = 0;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        Vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
             c = m.vertices[m.indices[i + 2]].position;
        v += double(Dot(a, Cross(b, c))) / 6;
    }
    return v;
}

/// Every edge between distinct points is met once in each direction: no holes, no flipped face.
void ExpectClosed(const Mesh& m, const char* what) {
    // Counts directed edges. Two neighbouring triangles with the same winding run along their
    // shared edge in opposite directions, so the counts of both directions must agree.
    std::map<std::pair<Key, Key>, int> edges;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        Key k[3];
        for (int j = 0; j < 3; ++j)
            k[j] = Quantize(m.vertices[m.indices[i + j]].position);
        if (k[0] == k[1] || k[1] == k[2] || k[0] == k[2]) continue; // a pole's sliver
        for (int j = 0; j < 3; ++j)
            ++edges[{k[j], k[(j + 1) % 3]}];
    }
    // Looking up a missing reverse edge inserts it with count 0 while the loop runs. That is fine
    // for std::map, whose iterators survive insertion, but not for a hashed map. A gap may be
    // counted twice; only zero matters.
    int unmatched = 0;
    for (const auto& [e, n] : edges)
        if (n != edges[{e.second, e.first}]) ++unmatched;
    EXPECT_EQ(unmatched, 0) << what;
}

/// Faces wind around their vertex normals, and the normals point away from `inside(p)`.
void ExpectOutward(const Mesh& m, const std::function<Vec3(Vec3)>& inside, const char* what) {
    // `inside` gives, for a point on the surface, the point its normal must lead away from.
    // Failures are counted, so a bad mesh reports one total rather than a line for each triangle.
    int badWinding = 0, badNormal = 0;
    for (const Vertex& v : m.vertices) {
        EXPECT_NEAR(v.normal.Length(), 1, 1e-4f) << what;
        if (Dot(v.normal, v.position - inside(v.position)) <= 0) ++badNormal;
    }
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        const Vertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]],
                     &c = m.vertices[m.indices[i + 2]];
        Vec3 n = Cross(b.position - a.position, c.position - a.position);
        // A triangle with almost no area has no reliable direction.
        if (n.Length() < 1e-7f) continue;
        if (Dot(n, a.normal + b.normal + c.normal) <= 0) ++badWinding;
    }
    EXPECT_EQ(badWinding, 0) << what;
    EXPECT_EQ(badNormal, 0) << what;
}

TEST(Mesh, PrimitivesAreClosedAndFaceOutward) {
    auto centre = [](Vec3) { return Vec3{}; };
    // `tolerance` is a fraction of the volume. Round shapes need one because flat facets lie
    // inside the true surface: a 32-sided cylinder holds about 0.6 % less than a round one.
    struct Case {
        const char* what;
        Mesh mesh;
        double volume;
        double tolerance;
        std::function<Vec3(Vec3)> inside;
    };
    const double pi = 3.141592653589793;
    // The capsule's height of 3 includes its caps, leaving a straight part of 2 plus one sphere of
    // radius 0.5. The torus needs the nearest point on its ring as the inside point, since normals
    // around the hole face the origin.
    const Case cases[] = {
        {"box", meshes::Box({2, 3, 4}), 24, 1e-4, centre},
        {"sphere", meshes::Sphere(1, 32, 16), 4 * pi / 3, 0.04, centre},
        {"cylinder", meshes::Cylinder(0.5f, 2, 32), pi * 0.25 * 2, 0.02, centre},
        {"cone", meshes::Cone(1, 3, 32), pi * 3 / 3, 0.02,
         [](Vec3) {
             return Vec3{0, -0.75f, 0};
         }},
        {"capsule", meshes::Capsule(0.5f, 3, 32, 8), pi * 0.25 * 2 + 4 * pi * 0.125 / 3, 0.03, centre},
        {"torus", meshes::Torus(1, 0.25f, 48, 24), 2 * pi * pi * 1 * 0.0625, 0.03,
         [](Vec3 p) {
             return Vec3{p.x, 0, p.z}.Normalized();
         }},
    };
    for (const Case& c : cases) {
        // These checks come first because the helpers read indices in threes and use them without
        // bounds checks.
        ASSERT_FALSE(c.mesh.indices.empty()) << c.what;
        ASSERT_EQ(c.mesh.indices.size() % 3, 0u) << c.what;
        for (uint32_t i : c.mesh.indices)
            ASSERT_LT(i, c.mesh.vertices.size()) << c.what;
        ExpectClosed(c.mesh, c.what);
        ExpectOutward(c.mesh, c.inside, c.what);
        EXPECT_NEAR(SignedVolume(c.mesh), c.volume, c.volume * c.tolerance) << c.what;
    }
}

TEST(Mesh, QuadFacesMinusZ) {
    Mesh q = meshes::Quad(2, 1);
    ASSERT_EQ(q.TriangleCount(), 2u);
    // A flat quad encloses nothing, so only its winding can be checked: a negative z means that
    // the triangle faces -z.
    for (size_t i = 0; i < q.indices.size(); i += 3) {
        Vec3 a = q.vertices[q.indices[i]].position, b = q.vertices[q.indices[i + 1]].position,
             c = q.vertices[q.indices[i + 2]].position;
        EXPECT_LT(Cross(b - a, c - a).z, 0);
    }
}

TEST(MeshBuilder, PlacesPartsAndKeepsThemOutward) {
    // A slab stretched, turned and mirrored, next to a tinted glowing cube: the combined mesh stays
    // closed and outward (a mirroring scale must flip the winding back), normals stay unit and
    // perpendicular to the stretched faces.
    Mesh combined = MeshBuilder()
                        .Add(meshes::Box(),
                             {.position = {0, 1, 0}, .rotation = Quat::Euler(0, 30, 0), .scale = {-4, 1, 2}})
                        .Add(meshes::Box(), {.position = {5, 0, 0}, .color = {1, 0.5f, 0, 1}, .glow = 1})
                        .Build();
    // 24 vertices a box, four for each face so that every face has its own normals.
    ASSERT_EQ(combined.vertices.size(), 48u);
    // The slab is 4 * 1 * 2 = 8 despite its negative scale. If the winding were not flipped back
    // it would count as -8 and the sum would be -7.
    EXPECT_NEAR(SignedVolume(combined), 8 + 1, 1e-3);
    ExpectClosed(combined, "combined");
    for (size_t i = 0; i < combined.indices.size(); i += 3) {
        const Vertex& a = combined.vertices[combined.indices[i]];
        Vec3 b = combined.vertices[combined.indices[i + 1]].position,
             c = combined.vertices[combined.indices[i + 2]].position;
        Vec3 n = Cross(b - a.position, c - a.position).Normalized();
        // A dot product of 1 demands both unit length and the right direction, which normals
        // scaled like positions would miss on a stretched, turned part.
        EXPECT_NEAR(Dot(n, a.normal), 1, 1e-4f) << "triangle " << i / 3;
    }
    EXPECT_EQ(combined.vertices[0].color, Color::White());
    EXPECT_EQ(combined.vertices[0].glow, 0);
    // Parts are appended in the order added, so vertex 24 is the first of the second box.
    EXPECT_EQ(combined.vertices[24].color, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(combined.vertices[24].glow, 1);
}

} // namespace

TEST(MeshBuilder, KeepsTheFirstUnturnedSolidBoxPlacedAndScaled) {
    EXPECT_FALSE(meshes::Sphere().solid);
    MeshBuilder b;
    b.Add(meshes::Sphere());
    b.Add(meshes::Box({2, 4, 6}), {.rotation = Quat::Euler(0, 30, 0)}); // turned: no longer fills its box
    // The first part that qualifies: a mirrored or stretched box still fills its bounds.
    b.Add(meshes::Box({2, 4, 6}), {.position = {10, 0, 0}, .scale = {-1, 2, 1}});
    // Larger than the one before, yet ignored: the first match wins, not the biggest.
    b.Add(meshes::Box({8, 8, 8}));
    Mesh m = b.Build();
    ASSERT_TRUE(m.solid);
    // Half sizes 1, 2, 3 scaled by -1, 2, 1 and moved by 10 in x give x 9 to 11, y -4 to 4 and z
    // -3 to 3. The negative scale swaps the x ends, so they have to be put back in order.
    EXPECT_EQ(m.solid->min, (Vec3{9, -4, -3}));
    EXPECT_EQ(m.solid->max, (Vec3{11, 4, 3}));
}
