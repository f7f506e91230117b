#pragma once
// A headless world with the render system, and helpers to place render components.

#include "engine/render/RenderSystem.hpp"
#include "tests/support/TestWorld.hpp"

namespace sr::test {

struct RenderTestWorld : TestWorld {
    RenderSystem& render = world.AddSystem(std::make_unique<RenderSystem>());

    Object& At(const char* name, Vec3 position, Object* parent = nullptr) {
        Object& o = world.CreateObject(name, parent);
        o.GetTransform().SetLocalPosition(position);
        return o;
    }
};

} // namespace sr::test
