/*
 * Turns a held pointer into one swing: a press arms, updates raise the power, and a release hands
 * it to the hero and restarts the wait that both handlers check.
 */
#include "level/PowerButton.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "hero/Spider.hpp"
#include "level/Hud.hpp"
#include "tutorial/TutorialSc.hpp"

#include <algorithm>

namespace game {

void PowerButton::OnStart() {
    hud = GetComponentInParent<Hud>();
}

void PowerButton::FindSpider(Spider& spi) {
    spider = &spi;
}

void PowerButton::OnUpdate() {
    timer += GetWorld().GetTime().DeltaTime();
    if (!pressed) {
        // Cleared while unarmed, so the next ramp finds it below 4 and starts afresh.
        value = 0;
        return;
    }
    // The rise counts frames, not seconds.
    value = value < 4 ? kStartPower : std::min(value, kRampCap) + kPowerStep;
    // The cap comes before the step: 10.3 is cut to 10, then raised to 10.3 again, so the power
    // holds.
    if (hud) hud->PowerSwing(value);
}

void PowerButton::OnPointerDown(const sr::ui::PointerEvent& /*event*/) {
    if (timer < swingRate || !hud || !hud->canSwi) return;
    if (hud->webAngleO) hud->webAngleO->SetActive(true);
    pressed = true;
    hud->LessonCue(LessonCue::kPowerHeld);
}

void PowerButton::OnPointerUp(const sr::ui::PointerEvent& /*event*/) {
    if (timer < swingRate || !hud || !hud->canSwi || !pressed || coilDisable) return;
    if (spider) spider->Swing(value);
    if (hud->webAngleO) hud->webAngleO->SetActive(false);
    pressed = false;
    hud->PowerSwing(0);
    timer = 0;
}

} // namespace game
