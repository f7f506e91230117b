#pragma once
// A headless world with the UI system and helpers to build canvases and controls and to tap them.

#include "engine/ui/Canvas.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ScreenRect.hpp"
#include "engine/ui/UiSystem.hpp"
#include "tests/support/TestWorld.hpp"

#include <memory>
#include <string>
#include <vector>

namespace sr::test {

/// Notes every press and release it hears, as a hold-to-charge control would.
struct HoldRecorder : Component, ui::PointerHandler {
    std::vector<std::string> journal;
    void OnPointerDown(const ui::PointerEvent& e) override {
        journal.push_back("down" + std::to_string(e.pointerId));
    }
    void OnPointerUp(const ui::PointerEvent& e) override {
        journal.push_back("up" + std::to_string(e.pointerId));
    }
};

struct UiTestWorld : TestWorld {
    ui::UiSystem& ui = world.AddSystem(std::make_unique<ui::UiSystem>(world));

    Object& MakeCanvas(std::string name, int sortingOrder) {
        Object& o = world.CreateObject(std::move(name));
        o.AddComponent<ui::Canvas>(ui::CanvasDef{.sortingOrder = sortingOrder});
        return o;
    }
    /// A box of `size` reference units whose top-left corner sits at `corner` of its parent.
    Object& MakeBox(Object& parent, std::string name, ui::Vec2 corner, ui::Vec2 size) {
        Object& o = world.CreateObject(std::move(name), &parent);
        o.AddComponent<ui::ScreenRect>(ui::ScreenRectDef{.anchorMin = {0, 0},
                                                         .anchorMax = {0, 0},
                                                         .pivot = {0, 0},
                                                         .anchoredPosition = corner,
                                                         .size = size});
        o.AddComponent<ui::Image>();
        return o;
    }
    /// A box with a Button that counts its clicks into `clicks`.
    Object& MakeButton(Object& parent, std::string name, ui::Vec2 corner, ui::Vec2 size, int& clicks) {
        Object& o = MakeBox(parent, std::move(name), corner, size);
        o.AddComponent<ui::Button>().AddListener([&clicks] { ++clicks; });
        return o;
    }

    void Report(int64_t id, PointerReport::Phase phase, float x, float y) {
        world.GetInput().PushPointer({.pointerId = id, .phase = phase, .x = x, .y = y});
    }
    void Tap(float x, float y, int64_t id = 0) {
        Report(id, PointerReport::Phase::Down, x, y);
        Report(id, PointerReport::Phase::Up, x, y);
        Frames(1);
    }
};

} // namespace sr::test
