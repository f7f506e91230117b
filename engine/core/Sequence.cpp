/*
 * Each co_await on a wait type records in the promise what the sequence waits for, then suspends
 * it; resuming is left to whoever reads those fields.
 */
#include "engine/core/Sequence.hpp"

#include "engine/core/World.hpp"

#include <cstdio>
#include <exception>

namespace sr {

void Sequence::promise_type::unhandled_exception() {
    std::fputs("sequence: unhandled exception\n", stderr);
    std::terminate();
}

co::suspend_always Sequence::promise_type::await_transform(WaitSeconds w) {
    wait = WaitKind::ScaledUntil;
    // The deadline is fixed when the wait begins, and world must be set by then, since it is
    // dereferenced here.
    until = world->GetTime().time + w.seconds;
    return {};
}
co::suspend_always Sequence::promise_type::await_transform(WaitSecondsUnscaled w) {
    wait = WaitKind::UnscaledUntil;
    until = world->GetTime().unscaledTime + w.seconds;
    return {};
}
co::suspend_always Sequence::promise_type::await_transform(WaitUntil w) {
    wait = WaitKind::Condition;
    condition = std::move(w.condition);
    return {};
}
co::suspend_always Sequence::promise_type::await_transform(NextFrame) {
    wait = WaitKind::Frame;
    frame = world->GetTime().frameCount;
    return {};
}

} // namespace sr
