/*
 * Builds a camera's view from its lens fields and its object's current transform at each call, and
 * projects world points with it.
 */
#include "engine/render/Camera.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/device/Device.hpp"

namespace sr {

CameraView Camera::View() const {
    const Transform& t = GetTransform();
    return {.position = t.Position(),
            .rotation = t.Rotation(),
            .fieldOfView = fieldOfView,
            .nearClip = nearClip,
            .farClip = farClip,
            .viewport = viewport};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    World& w = GetWorld();
    // This check comes before GetDevice, so a world without a device still gets pixel coordinates.
    if (!w.HasDevice()) return WorldToScreenPoint(world, 1920, 1080);
    return WorldToScreenPoint(world, w.GetDevice().ScreenWidth(), w.GetDevice().ScreenHeight());
}

} // namespace sr
