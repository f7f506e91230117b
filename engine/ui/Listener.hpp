#pragma once
/// Binding control listeners to component operations without dangling:
///
///     startButton.AddListener(sr::ui::Bind(hud, &Hud::StartLevel));
///     pauseButton.AddListener(sr::ui::Bind(hud, &Hud::PausePlay, 0));
///
/// The listener holds a weak handle: once the target is destroyed it does nothing.

#include "engine/core/Handle.hpp"

#include <functional>
#include <tuple>

namespace sr::ui {

template <class T, class... Args, class... Values>
std::function<void()> Bind(T& target, void (T::*op)(Args...), Values... values) {
    static_assert(sizeof...(Args) == sizeof...(Values), "one value per argument of the operation");
    return [ref = Ref<T>(&target), op, args = std::make_tuple(values...)] {
        if (T* t = ref.Get()) std::apply([&](const auto&... a) { (t->*op)(a...); }, args);
    };
}

} // namespace sr::ui
