#include "level/CameraSize.hpp"

#include "engine/core/World.hpp"
#include "engine/device/Device.hpp"
#include "engine/render/Camera.hpp"

namespace game {
namespace {
constexpr float kTargetAspect = 16.0f / 9.0f;
} // namespace

void CameraSize::OnStart() {
    cam = GetComponent<sr::Camera>();
    const sr::Device& device = GetWorld().GetDevice();
    // A screen with no size yet (a minimised window) has no aspect to fit.
    if (device.ScreenWidth() <= 0 || device.ScreenHeight() <= 0) return;
    targetAspect = kTargetAspect;
    windowAspect = static_cast<float>(device.ScreenWidth()) / static_cast<float>(device.ScreenHeight());
    scaleHeight = windowAspect / targetAspect;
    if (!cam) return;
    if (scaleHeight < 1) {
        // Narrower than 16:9: bars above and below.
        cam->viewport = {.x = 0, .y = (1 - scaleHeight) / 2, .width = 1, .height = scaleHeight};
    } else {
        // Wider: bars left and right (none at exactly 16:9).
        float scaleWidth = 1 / scaleHeight;
        cam->viewport = {.x = (1 - scaleWidth) / 2, .y = 0, .width = scaleWidth, .height = 1};
    }
}

} // namespace game
