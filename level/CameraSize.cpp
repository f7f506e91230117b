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
    Fit();
}

void CameraSize::OnUpdate() {
    const sr::Device& device = GetWorld().GetDevice();
    if (device.ScreenWidth() != fittedWidth_ || device.ScreenHeight() != fittedHeight_) Fit();
}

void CameraSize::Fit() {
    const sr::Device& device = GetWorld().GetDevice();
    fittedWidth_ = device.ScreenWidth();
    fittedHeight_ = device.ScreenHeight();
    // A screen with no size yet (a minimised window) has no aspect to fit: the last fit stays.
    if (fittedWidth_ <= 0 || fittedHeight_ <= 0) return;
    targetAspect = kTargetAspect;
    windowAspect = static_cast<float>(fittedWidth_) / static_cast<float>(fittedHeight_);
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
