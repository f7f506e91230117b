#pragma once
/// Signed distances of flat shapes, for the procedural sprites. Negative inside, positive outside,
/// in the units of the point (sprite cells span -1 to 1 on both axes, y downward).

#include "engine/ui/UiTypes.hpp"

#include <span>

namespace sr::uidraw::shapes {

using ui::Vec2;

float Circle(Vec2 p, Vec2 centre, float radius);
/// A box of half extents `half` whose corners are rounded by `radius` (at most the smaller half).
float RoundedBox(Vec2 p, Vec2 centre, Vec2 half, float radius);
/// Distance to the segment from `a` to `b` (never negative: subtract a thickness for a stroke).
float Segment(Vec2 p, Vec2 a, Vec2 b);
/// Distance to an open path through `points`.
float Polyline(Vec2 p, std::span<const Vec2> points);
/// A closed polygon in either winding; inside by the even-odd rule.
float Polygon(Vec2 p, std::span<const Vec2> corners);

} // namespace sr::uidraw::shapes
