#pragma once
/// A trail: records where its object has been and is drawn as a ribbon behind it, fading from
/// `startColor` / `startWidth` at the object to `endColor` / `endWidth` at the oldest point.
///
/// Points age in scaled time: with the game paused a trail stands still. Disabling the component
/// hides the trail; enabling it starts a fresh one, so no streak jumps across the screen from
/// where the object was when it was last shown.

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Color.hpp"

#include <deque>
#include <vector>

namespace sr {

class Trail : public Component {
public:
    struct Point {
        Vec3 position;
        /// Scaled time at which the point was recorded.
        double time = 0;
    };

    /// Seconds a point lives; the trail's length in time. Lowering it drops older points at the
    /// next frame. 0 or less: no trail.
    float time = 0.5f;
    /// Off: records no new points; the recorded ones still age and vanish.
    bool emitting = true;
    /// Ribbon width in world units at the object and at the oldest point.
    float startWidth = 0.25f, endWidth = 0;
    Color startColor = Color::White(), endColor = Color::White().WithAlpha(0);
    /// A new point is recorded once the object has moved this far (world units) from the last.
    float minVertexDistance = 0.1f;

    /// Drops every recorded point.
    void Clear() { points_.clear(); }
    /// Recorded points, oldest first.
    const std::deque<Point>& Points() const { return points_; }

    /// Called once a frame by the render system with the scaled clock: drops points older than
    /// `time` and, while emitting, records the object's world position.
    void Advance(double now);

    /// Every live (active and enabled) trail of every world, in the order they became live. The
    /// render system walks this instead of searching all components each frame.
    static const std::vector<Trail*>& Live() { return live_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::deque<Point> points_;
    static inline std::vector<Trail*> live_;
};

} // namespace sr
