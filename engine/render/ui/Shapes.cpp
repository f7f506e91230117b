/*
 * Measures how far a point lies from circles, boxes, segments, paths and polygons with plain 2D
 * vector arithmetic. Polyline and Polygon take the least of Segment's distances over their edges,
 * and Polygon then sets the sign by counting edge crossings. No state is kept between calls, so
 * several threads may use them at once.
 */
#include "engine/render/ui/Shapes.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sr::uidraw::shapes {
namespace {
float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
float Length(Vec2 a) {
    return std::sqrt(Dot(a, a));
}
} // namespace

float Circle(Vec2 p, Vec2 centre, float radius) {
    return Length(p - centre) - radius;
}

float RoundedBox(Vec2 p, Vec2 centre, Vec2 half, float radius) {
    // Distances are taken from a box shrunk by the radius. With half extents 1 × 1 and radius 0.5,
    // the point (1, 1) gives q = (0.5, 0.5), hence 0.707 - 0.5 = 0.207.
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    Vec2 q{std::abs(p.x - centre.x) - half.x + radius, std::abs(p.y - centre.y) - half.y + radius};
    Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Segment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a, ap = p - a;
    float len2 = Dot(ab, ab);
    // Equal ends give no direction to project on, so t = 0 measures to that point.
    float t = len2 > 0 ? std::clamp(Dot(ap, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return Length(ap - ab * t);
}

float Polyline(Vec2 p, std::span<const Vec2> points) {
    float d = std::numeric_limits<float>::max();
    for (size_t i = 0; i + 1 < points.size(); ++i)
        d = std::min(d, Segment(p, points[i], points[i + 1]));
    return points.size() == 1 ? Length(p - points[0]) : d;
}

float Polygon(Vec2 p, std::span<const Vec2> corners) {
    if (corners.empty()) return std::numeric_limits<float>::max();
    float d = std::numeric_limits<float>::max();
    bool inside = false;
    // j trails i and starts at the last corner, which closes the outline. Level edges fail the
    // crossing test's first half, so its division never meets a zero height.
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        Vec2 a = corners[j], b = corners[i];
        d = std::min(d, Segment(p, a, b));
        // Crossing test of a ray toward +x.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside ? -d : d;
}

} // namespace sr::uidraw::shapes
