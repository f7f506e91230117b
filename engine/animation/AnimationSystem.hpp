#pragma once
/// Frame stage 7: advances every live Animator, in the order they became live.
///
/// Add it to the world before objects with animators are made: an animator joins the system when it
/// becomes active and enabled, and leaves it when it stops being so (its state is kept meanwhile).

#include "engine/core/Handle.hpp"
#include "engine/core/System.hpp"

#include <cstddef>
#include <vector>

namespace sr {

class Animator;

class AnimationSystem : public System {
public:
    /// Advances scaled-time animators by `dt` and unscaled ones by the frame's real duration (capped
    /// like scaled time). Animators that become live during the stage start in the next frame.
    void Animate(World& world, float dt) override;

    /// Animators that are live now.
    size_t AnimatorCount() const { return animators_.size(); }

private:
    friend class Animator;
    void Add(Animator& animator);
    void Remove(Animator& animator);

    std::vector<Animator*> animators_;
    std::vector<Ref<Animator>> frame_; // this frame's copy; events may add or remove animators
};

} // namespace sr
