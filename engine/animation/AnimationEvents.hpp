#pragma once
/// Binding clip events to operations of components on the animated object.
///
///     .events = {sr::CallEvent(0.25f, "StartForce", &Spider::StartForce),
///                sr::CallEvent(0.60f, "StartSwing", &Spider::StartSwing)}
///
/// The event calls the operation on the first component of type T on the animated object (enabled
/// or not, as long as it is not being destroyed). When the object has no such component the event
/// writes a log line and does nothing.

#include "engine/animation/AnimationDefs.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"

#include <string>
#include <tuple>

namespace sr {

/// An event at `time` seconds that calls `op` with the given arguments on the animated object's T.
template <class T, class... Args, class... Values>
EventDef CallEvent(float time, const std::string& name, void (T::*op)(Args...), Values... values) {
    static_assert(sizeof...(Args) == sizeof...(Values), "one value per argument of the operation");
    return EventDef{
        .time = time,
        .name = name,
        .call =
            [op, label = name, args = std::make_tuple(values...)](Object& object) {
                T* receiver = object.GetComponent<T>();
                if (!receiver) {
                    Log::Write("animation event '" + label + "' on '" + object.Name() + "' has no receiver");
                    return;
                }
                std::apply([&](const auto&... a) { (receiver->*op)(a...); }, args);
            },
    };
}

} // namespace sr
