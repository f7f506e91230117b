/*
 * Keeps the live animators in the order they joined and advances each once per frame. Animators
 * add and remove themselves as they are enabled and disabled, even while Animate runs, so the loop
 * walks a copy made of handles.
 */
#include "engine/animation/AnimationSystem.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/World.hpp"

#include <algorithm>

namespace sr {

void AnimationSystem::Add(Animator& animator) {
    // A second entry would advance the animator twice per frame.
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
        animators_.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
    auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it != animators_.end()) animators_.erase(it);
}

void AnimationSystem::Animate(World& world, float dt) {
    // The cap keeps a long stall from becoming one huge step.
    float real = std::min(world.GetTime().unscaledDelta, Time::kMaxFrame);
    frame_.assign(animators_.begin(), animators_.end());
    for (const Ref<Animator>& ref : frame_) {
        Animator* a = ref.Get();
        // An event of an earlier animator may have switched this one off.
        if (!a || !a->IsActiveAndEnabled()) continue;
        a->Advance(a->UnscaledTime() ? real : dt);
    }
}

} // namespace sr
