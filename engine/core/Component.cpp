/*
 * Tracks whether a component is live and passes its delayed calls and sequences on to the world,
 * with the component itself as their owner.
 */
#include "engine/core/Component.hpp"

#include "engine/core/World.hpp"

namespace sr {

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    RefreshLive();
}

void Component::RefreshLive() {
    bool want = created_ && enabled_ && !destroying_ && object_->ActiveInHierarchy();
    if (want == live_) return;
    // Stored before the world and the hooks are called, so a hook that calls SetEnabled is
    // compared with the new state and does not repeat the same change.
    live_ = want;
    world_->LiveChanged(*this);
    if (want)
        OnEnable();
    else
        OnDisable();
}

void Component::ScheduleCall(std::function<void()> fn, float seconds, bool unscaled) {
    GetWorld().ScheduleCall(*this, std::move(fn), seconds, unscaled);
}
void Component::CancelInvokes() {
    GetWorld().CancelCalls(*this);
}
bool Component::IsInvoking() const {
    return GetWorld().HasCalls(*this);
}
void Component::StartSequence(Sequence sequence) {
    GetWorld().StartSequence(*this, std::move(sequence));
}
void Component::StopAllSequences() {
    GetWorld().StopSequences(*this);
}

} // namespace sr
