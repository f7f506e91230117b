/*
 * Pointer events only set or clear `pressed`; the frame update reads it and turns the hero.
 */
#include "menu/RotateCustomizeSpider.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"

namespace game {

void RotateCustomizeSpider::OnPointerDown(const sr::ui::PointerEvent&) {
    pressed = true;
}

void RotateCustomizeSpider::OnPointerUp(const sr::ui::PointerEvent&) {
    pressed = false;
}

void RotateCustomizeSpider::OnDisable() {
    pressed = false;
}

void RotateCustomizeSpider::OnUpdate() {
    sr::Object* hero = customizeSp.Get();
    if (!pressed || !hero) return;
    sr::Transform& t = hero->GetTransform();
    sr::Vec3 angles = t.EulerAngles();
    // Scaled by the frame's duration, so speed does not depend on frame rate: 0.02 s adds 2
    // degrees.
    angles.y += kDegreesPerSecond * GetWorld().GetTime().DeltaTime();
    t.SetEulerAngles(angles);
}

} // namespace game
