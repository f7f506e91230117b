#pragma once
/// The camera's maths, free of any component or drawing context, so it runs headless.
///
/// Camera space: the camera looks along its local +z, its local +x is the right of the picture
/// and +y its top. The picture is therefore never mirrored against the designer's numbers: a point
/// at +x of the camera shows on the right half. (OpenGL's eye space looks along -z; the view matrix
/// flips z, which also turns front faces clockwise on screen.)
///
/// Screen points are in pixels of the whole drawable with the origin at the bottom left, as the
/// designer's data assumes; pointer reports use the top left, see `ScreenToPointer`.

#include "engine/core/Math.hpp"
#include "engine/render/Matrix.hpp"

namespace sr {

/// A rectangle in 0..1 screen units, origin at the bottom left.
struct ViewportRect {
    float x = 0, y = 0, width = 1, height = 1;
    bool operator==(const ViewportRect&) const = default;
};

/// A rectangle in whole pixels, origin at the bottom left (as glViewport takes it).
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

/// Lens and placement of a camera.
struct CameraView {
    Vec3 position{};
    Quat rotation{};
    /// Vertical field of view in degrees.
    float fieldOfView = 60;
    /// Near and far clip distances in world units along the view direction.
    float nearClip = 0.3f, farClip = 1000;
    ViewportRect viewport{};
};

/// The viewport rectangle on a screen of `width` x `height` pixels. Edges are rounded to the
/// nearest pixel and clamped to the screen, so neighbouring viewports share their edge exactly.
PixelRect ViewportPixels(ViewportRect rect, int width, int height);

/// World to OpenGL eye space (eye looks along -z): flip(z) * inverse(rotation) * (p - position).
Mat4 ViewMatrix(Vec3 position, Quat rotation);
/// OpenGL perspective: vertical field of view in degrees, width / height, clip distances.
Mat4 PerspectiveMatrix(float fieldOfView, float aspect, float nearClip, float farClip);

/// Projects a world point for a camera on a screen of `width` x `height` pixels: x and y in pixels
/// (origin bottom left, inside the camera's viewport for visible points), z the distance in world
/// units in front of the camera along its view direction. Points behind the camera get a negative z;
/// their x and y are not meaningful.
Vec3 WorldToScreen(const CameraView& camera, Vec3 world, int width, int height);

/// `WorldToScreen` for one camera and screen size, its viewport and matrices worked out once, for
/// callers that project many points in a frame.
class ScreenProjection {
public:
    ScreenProjection(const CameraView& camera, int width, int height);
    /// The same point `WorldToScreen` gives.
    Vec3 Project(Vec3 world) const;
    /// The camera's viewport in pixels.
    PixelRect Viewport() const { return pixels_; }

private:
    PixelRect pixels_;
    Mat4 view_, perspective_;
};

/// A screen point (origin bottom left) as a pointer position (origin top left) and back.
inline Vec3 ScreenToPointer(Vec3 screen, int height) {
    return {screen.x, float(height) - screen.y, screen.z};
}

} // namespace sr
