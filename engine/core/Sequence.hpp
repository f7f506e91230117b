#pragma once
/// Timed sequences: C++20 coroutines that belong to a component.
///
///     Sequence Blink() {
///         co_await WaitSeconds{0.5f};            // scaled time
///         co_await WaitUntil{[this] { return ready; }};   // tested once per frame
///         co_await NextFrame{};
///     }
///     StartSequence(Blink());
///
/// A sequence resumes in the frame's sequence stage. Stopping one destroys its coroutine frame at
/// the next safe point, so a sequence may stop itself.

#include "engine/core/Coroutine.hpp"

#include <functional>
#include <utility>

namespace sr {

struct WaitSeconds {
    float seconds;
};
struct WaitSecondsUnscaled {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> condition;
};
struct NextFrame {};

class Sequence {
public:
    struct promise_type;
    using Handle = co::coroutine_handle<promise_type>;

    enum class WaitKind { None, ScaledUntil, UnscaledUntil, Condition, Frame };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;             // for the timed waits: the clock value to reach
        unsigned long long frame = 0; // for NextFrame: the frame the wait began in
        std::function<bool()> condition;
        class World* world = nullptr;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        co::suspend_always await_transform(WaitSeconds w);
        co::suspend_always await_transform(WaitSecondsUnscaled w);
        co::suspend_always await_transform(WaitUntil w);
        co::suspend_always await_transform(NextFrame);
    };

    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

    /// Hands the coroutine over to its runner.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Sequence(Handle h) : handle_(h) {}
    Handle handle_;
};

} // namespace sr
