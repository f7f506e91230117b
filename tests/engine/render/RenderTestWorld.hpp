#pragma once
// A headless world with the render system, and helpers to place render components.

#include "engine/core/World.hpp"
#include "engine/device/TestDevice.hpp"
#include "engine/render/RenderSystem.hpp"

namespace sr::test {

struct RenderTestWorld {
    TestDevice device;
    World world{&device};
    RenderSystem& render = world.AddSystem(std::make_unique<RenderSystem>());

    void Frames(int n, double seconds = 1.0 / 60) {
        for (int i = 0; i < n; ++i)
            world.Frame(seconds);
    }
    Object& At(const char* name, Vec3 position, Object* parent = nullptr) {
        Object& o = world.CreateObject(name, parent);
        o.GetTransform().SetLocalPosition(position);
        return o;
    }
};

} // namespace sr::test
