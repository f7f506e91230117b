#pragma once
/// Controls: objects that take pointers. A control receives pointers through the shown raycast
/// targets (Image, Text) on its object and its descendants; UiSystem routes them.
///
/// - PointerHandler: any component may implement it to hear presses and releases of its object
///   (a hold-to-charge button). OnPointerUp goes to the object that took the press, wherever the
///   pointer is by then, as long as the handler is still active and enabled.
/// - Button: clicks when one pointer goes down and comes up on it, while it is interactable.
/// - Slider (Slider.hpp): a value between a minimum and a maximum; dragging sets it.

#include "engine/core/Component.hpp"
#include "engine/ui/UiTypes.hpp"

#include <cstdint>
#include <functional>
#include <vector>

namespace sr::ui {

struct PointerEvent {
    int64_t pointerId = 0;
    /// Window pixels, origin top left.
    Vec2 position{};
};

/// Implemented by components next to Component:
///     class PowerButton : public sr::Component, public sr::ui::PointerHandler { ... };
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
};

/// A control that can be switched to not interactable: it still catches pointers, but ignores them.
class Selectable : public Component {
public:
    bool interactable = true;

protected:
    explicit Selectable(bool isInteractable) : interactable(isInteractable) {}
};

class Button : public Selectable {
public:
    using Listener = std::function<void()>;

    explicit Button(bool isInteractable = true) : Selectable(isInteractable) {}

    /// Listeners run in the order added, on each click. Bind operations with ui::Bind (Listener.hpp).
    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

private:
    friend class UiSystem;
    /// Runs the listeners; a listener may add or remove listeners, which counts from the next click.
    void NotifyClick() {
        auto listeners = listeners_;
        for (auto& l : listeners)
            l();
    }

    std::vector<Listener> listeners_;
};

} // namespace sr::ui
