#include "engine/render/Occlusion.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace sr {
namespace {

// Corners nearer than this along the view are treated as behind the eye.
constexpr float kMinDepth = 1e-3f;

struct Point {
    float x, y;
};

struct Rect {
    float x0, y0, x1, y1;

    /// Cut to the picture, so that corners near the eye's plane give no huge cell numbers.
    Rect InPicture() const {
        return {std::clamp(x0, -1.0f, 1.0f), std::clamp(y0, -1.0f, 1.0f), std::clamp(x1, -1.0f, 1.0f),
                std::clamp(y1, -1.0f, 1.0f)};
    }
};

float Cross(Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

/// The convex hull of `points`, counter-clockwise (Andrew's monotone chain); returns its corner
/// count, written to the front of `hull`.
int Hull(std::array<Point, 8> points, std::array<Point, 17>& hull) {
    std::sort(points.begin(), points.end(),
              [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    int n = 0;
    auto push = [&](Point q, int floor) {
        while (n >= floor + 2 && Cross(hull[size_t(n - 2)], hull[size_t(n - 1)], q) <= 0)
            --n;
        hull[size_t(n++)] = q;
    };
    for (Point q : points)
        push(q, 0);
    const int lower = n - 1;
    for (int k = 6; k >= 0; --k)
        push(points[size_t(k)], lower);
    return std::max(0, n - 1); // the last corner is the first again
}

/// Whether `p` lies inside (or on) the convex polygon of the first `n` corners of `hull`.
bool InsideHull(const std::array<Point, 17>& hull, int n, Point p) {
    for (int k = 0; k < n; ++k)
        if (Cross(hull[size_t(k)], hull[size_t((k + 1) % n)], p) < 0) return false;
    return true;
}

} // namespace

CellRect CellRect::Union(const CellRect& o) const {
    if (o.Empty()) return *this;
    if (Empty()) return o;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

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
    std::array<Point, 8> corners;
    for (int k = 0; k < 8; ++k) {
        farthest = std::max(farthest, p[k].depth);
        corners[size_t(k)] = {p[k].x, p[k].y};
    }
    // The box's outline on the picture is the convex hull of its corners (all in front of the
    // eye); a cell is covered for certain when its four corners lie inside it.
    std::array<Point, 17> hull;
    const int n = Hull(corners, hull);
    if (n < 3) return;
    Rect r{hull[0].x, hull[0].y, hull[0].x, hull[0].y};
    for (int k = 1; k < n; ++k) {
        const Point q = hull[size_t(k)];
        r = {std::min(r.x0, q.x), std::min(r.y0, q.y), std::max(r.x1, q.x), std::max(r.y1, q.y)};
    }
    r = r.InPicture();
    // The cells wholly inside the outline's box: those are the candidates.
    const float cw = 2.0f / float(columns_), ch = 2.0f / float(rows_);
    const int i0 = std::max(0, int(std::ceil((r.x0 + 1) / cw)));
    const int i1 = std::min(columns_, int(std::floor((r.x1 + 1) / cw)));
    const int j0 = std::max(0, int(std::ceil((r.y0 + 1) / ch)));
    const int j1 = std::min(rows_, int(std::floor((r.y1 + 1) / ch)));
    if (i1 <= i0 || j1 <= j0) return;
    // Which cell corners lie inside, two rows of corners at a time.
    const size_t width = size_t(i1 - i0) + 1;
    inside_.assign(width * 2, 0);
    for (int j = j0; j <= j1; ++j) {
        uint8_t* row = inside_.data() + size_t((j - j0) % 2) * width;
        const uint8_t* below = inside_.data() + size_t((j - j0 + 1) % 2) * width;
        const float y = float(j) * ch - 1;
        for (int i = i0; i <= i1; ++i)
            row[i - i0] = InsideHull(hull, n, {float(i) * cw - 1, y}) ? 1 : 0;
        if (j == j0) continue;
        for (int i = i0; i < i1; ++i)
            if (row[i - i0] && row[i - i0 + 1] && below[i - i0] && below[i - i0 + 1]) {
                float& d = depth_[size_t(j - 1) * size_t(columns_) + size_t(i)];
                d = std::min(d, farthest);
            }
    }
}

CellRect OcclusionGrid::OpenCells(const Bounds& local, const Mat4& model) const {
    if (depth_.empty()) return {};
    Projected p[8];
    if (!Corners(local, model, p)) return {0, 0, columns_, rows_};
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
    CellRect open;
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i)
            if (!(depth_[size_t(j) * size_t(columns_) + size_t(i)] < nearest))
                open = open.Union({i, j, i + 1, j + 1});
    return open;
}

} // namespace sr
