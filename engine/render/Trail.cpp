/*
 * Keeps the points in order of time: new ones join at the back, expired ones leave from the front.
 */
#include "engine/render/Trail.hpp"

#include "engine/core/Object.hpp"

#include <algorithm>

namespace sr {

void Trail::OnEnable() {
    Clear();
    live_.push_back(this);
}

void Trail::OnDisable() {
    std::erase(live_, this);
}

void Trail::Advance(double now) {
    while (!points_.empty() && now - points_.front().time >= double(time))
        points_.pop_front();
    if (!emitting || time <= 0) return;
    Vec3 p = GetTransform().Position();
    // After a clear, the first point needs no distance.
    if (points_.empty() || Distance(points_.back().position, p) >= minVertexDistance)
        points_.push_back({p, now});
}

} // namespace sr
