#include "engine/render/Occlusion.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sr {
namespace {

// Corners nearer than this along the view are treated as behind the eye.
constexpr float kMinDepth = 1e-3f;

struct Rect {
    float x0, y0, x1, y1;

    /// Cut to the picture, so that corners near the eye's plane give no huge cell numbers.
    Rect InPicture() const {
        return {std::clamp(x0, -1.0f, 1.0f), std::clamp(y0, -1.0f, 1.0f), std::clamp(x1, -1.0f, 1.0f),
                std::clamp(y1, -1.0f, 1.0f)};
    }
};

float Cross(const float (&o)[2], const float (&a)[2], const float (&b)[2]) {
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
}

/// Whether (x, y) lies inside the convex quad q (corners in order around it, either way).
bool InsideQuad(const float (&q)[4][2], float x, float y) {
    const float p[2] = {x, y};
    bool positive = false, negative = false;
    for (int i = 0; i < 4; ++i) {
        float c = Cross(q[i], q[(i + 1) % 4], p);
        positive |= c > 0;
        negative |= c < 0;
    }
    return !(positive && negative);
}

/// A rectangle inside the projected face: between the middle two of its x and of its y
/// coordinates, kept only when all its corners are inside the face.
bool InnerRect(const float (&q)[4][2], Rect& out) {
    float xs[4], ys[4];
    for (int i = 0; i < 4; ++i) {
        xs[i] = q[i][0];
        ys[i] = q[i][1];
    }
    std::sort(xs, xs + 4);
    std::sort(ys, ys + 4);
    Rect r{xs[1], ys[1], xs[2], ys[2]};
    if (r.x1 <= r.x0 || r.y1 <= r.y0) return false;
    for (float x : {r.x0, r.x1})
        for (float y : {r.y0, r.y1})
            if (!InsideQuad(q, x, y)) return false;
    out = r;
    return true;
}

} // namespace

void OcclusionGrid::Begin(const Mat4& viewProjection, int columns, int rows) {
    viewProjection_ = viewProjection;
    columns_ = std::max(columns, 1);
    rows_ = std::max(rows, 1);
    depth_.assign(size_t(columns_) * size_t(rows_), std::numeric_limits<float>::infinity());
}

bool OcclusionGrid::Corners(const Bounds& local, const Mat4& model, Projected (&out)[8]) const {
    Mat4 m = viewProjection_ * model;
    for (int i = 0; i < 8; ++i) {
        Vec3 p{i & 1 ? local.max.x : local.min.x, i & 2 ? local.max.y : local.min.y,
               i & 4 ? local.max.z : local.min.z};
        Vec4 c = m * Vec4{p.x, p.y, p.z, 1};
        // With a perspective projection, w is the depth along the view.
        if (c.w <= kMinDepth) return false;
        out[i] = {c.x / c.w, c.y / c.w, c.w};
    }
    return true;
}

void OcclusionGrid::AddOccluder(const Bounds& local, const Mat4& model) {
    Projected p[8];
    if (!Corners(local, model, p)) return;
    float farthest = 0;
    for (const Projected& c : p)
        farthest = std::max(farthest, c.depth);
    // The six faces by their corner numbers, each in order around the face.
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                         {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    Rect best{};
    float bestArea = 0;
    for (const auto& face : kFaces) {
        float q[4][2];
        for (int i = 0; i < 4; ++i) {
            q[i][0] = p[face[i]].x;
            q[i][1] = p[face[i]].y;
        }
        Rect r;
        if (!InnerRect(q, r)) continue;
        float area = (r.x1 - r.x0) * (r.y1 - r.y0);
        if (area > bestArea) {
            bestArea = area;
            best = r;
        }
    }
    if (bestArea <= 0) return;
    best = best.InPicture();
    // Only the cells wholly inside the rectangle.
    const float cw = 2.0f / float(columns_), ch = 2.0f / float(rows_);
    int i0 = std::max(0, int(std::ceil((best.x0 + 1) / cw))),
        i1 = std::min(columns_, int(std::floor((best.x1 + 1) / cw)));
    int j0 = std::max(0, int(std::ceil((best.y0 + 1) / ch))),
        j1 = std::min(rows_, int(std::floor((best.y1 + 1) / ch)));
    for (int j = j0; j < j1; ++j)
        for (int i = i0; i < i1; ++i) {
            float& d = depth_[size_t(j) * size_t(columns_) + size_t(i)];
            d = std::min(d, farthest);
        }
}

bool OcclusionGrid::Hidden(const Bounds& local, const Mat4& model) const {
    Projected p[8];
    if (depth_.empty() || !Corners(local, model, p)) return false;
    Rect r{p[0].x, p[0].y, p[0].x, p[0].y};
    float nearest = p[0].depth;
    for (const Projected& c : p) {
        r = {std::min(r.x0, c.x), std::min(r.y0, c.y), std::max(r.x1, c.x), std::max(r.y1, c.y)};
        nearest = std::min(nearest, c.depth);
    }
    // Every cell the box may reach, clamped to the picture.
    r = r.InPicture();
    const float cw = 2.0f / float(columns_), ch = 2.0f / float(rows_);
    int i0 = std::clamp(int(std::floor((r.x0 + 1) / cw)), 0, columns_ - 1);
    int i1 = std::clamp(int(std::floor((r.x1 + 1) / cw)), 0, columns_ - 1);
    int j0 = std::clamp(int(std::floor((r.y0 + 1) / ch)), 0, rows_ - 1);
    int j1 = std::clamp(int(std::floor((r.y1 + 1) / ch)), 0, rows_ - 1);
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i)
            if (!(depth_[size_t(j) * size_t(columns_) + size_t(i)] < nearest)) return false;
    return true;
}

} // namespace sr
