#pragma once
/// A camera: draws the scene from its object's world position and rotation into its viewport.
///
/// It looks along its object's +z with +x to the right of the picture and +y up (see
/// Projection.hpp). Cameras draw in order of `depth`, lowest first; each clears its own viewport
/// to `backgroundColor` first, so screen parts outside every viewport stay black (letterbox bars).

#include "engine/core/Component.hpp"
#include "engine/render/Color.hpp"
#include "engine/render/Projection.hpp"

namespace sr {

class Camera : public Component {
public:
    /// Vertical field of view in degrees.
    float fieldOfView = 60;
    /// Clip distances in world units.
    float nearClip = 0.3f, farClip = 1000;
    /// Part of the screen drawn into, in 0..1 screen units, origin at the bottom left.
    ViewportRect viewport{};
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    /// Off: keeps what earlier cameras drew in the viewport (only depth is cleared).
    bool clearBackground = true;
    /// Drawing order among cameras.
    float depth = 0;

    /// Lens and world placement now.
    CameraView View() const;
    /// The viewport in pixels of a screen of `width` x `height`.
    PixelRect PixelViewport(int width, int height) const { return ViewportPixels(viewport, width, height); }

    /// Screen point of a world point (pixels, origin bottom left; z: distance in front of the
    /// camera), on the device's screen size; 1920 x 1080 when the world has no device.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// The same on a screen of `width` x `height` pixels.
    Vec3 WorldToScreenPoint(Vec3 world, int width, int height) const {
        return WorldToScreen(View(), world, width, height);
    }
};

} // namespace sr
