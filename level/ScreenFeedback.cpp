#include "level/ScreenFeedback.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/PlayerOptions.hpp"
#include "level/FollowTarget.hpp"

#include <algorithm>
#include <cmath>

namespace game {

bool ScreenFeedback::Drawn() const {
    if (!drawnOnly) return true;
    const auto* render = GetWorld().GetSystem<sr::RenderSystem>();
    return render && render->HasContext();
}

void ScreenFeedback::Hit(bool knockOut) {
    // "Reduce motion" on the options screen: the hit is heard, not shaken or flashed.
    if (!Drawn() || Options().reduceMotion) return;
    shakeStrength_ = knockOut ? shakeSize : shakeSize * hitShakeShare;
    shakeLeft_ = shakeSeconds;
    flashColor_ = knockOut ? knockOutFlash : hitFlash;
    flashLeft_ = flashSeconds;
}

void ScreenFeedback::OnLateUpdate() {
    const float dt = GetWorld().GetTime().unscaledDelta;
    sr::Transform& self = GetTransform();
    // The shake rides on the follow step's place; without a target (the bomber shot) there is no
    // such place, so it holds still.
    const auto* follow = GetComponent<FollowTarget>();
    applied_ = {};
    if (shakeLeft_ > 0 && shakeSeconds > 0 && follow && follow->target) {
        shakeLeft_ = std::max(0.0f, shakeLeft_ - dt);
        const float fade = shakeLeft_ / shakeSeconds;
        // Two wobbles at unrelated rates, so the shake never settles into a line.
        const float t = (shakeSeconds - shakeLeft_) * shakeRate * 6.2831853f;
        const float size = shakeStrength_ * fade * fade;
        applied_ = self.Right() * (size * std::sin(t)) + self.Up() * (size * std::sin(t * 1.37f + 1.1f));
        self.SetPosition(self.Position() + applied_);
    } else {
        shakeLeft_ = 0;
    }
    if (sr::ui::Image* image = flash.Get()) {
        flashLeft_ = std::max(0.0f, flashLeft_ - dt);
        const float share = flashSeconds > 0 ? flashLeft_ / flashSeconds : 0;
        image->color = {flashColor_.r, flashColor_.g, flashColor_.b, flashColor_.a * share};
        image->SetShown(share > 0);
    }
}

} // namespace game
