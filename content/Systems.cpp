#include "content/Systems.hpp"

#include "engine/animation/AnimationSystem.hpp"
#include "engine/core/World.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/UiSystem.hpp"

#include <memory>

namespace content {

void AddGameSystems(sr::World& world) {
    if (!world.GetSystem<sr::ui::UiSystem>()) world.AddSystem(std::make_unique<sr::ui::UiSystem>(world));
    if (!world.GetSystem<sr::AnimationSystem>()) world.AddSystem(std::make_unique<sr::AnimationSystem>());
    // Draws only where a GL context exists; headless worlds keep it for the render settings.
    if (!world.GetSystem<sr::RenderSystem>()) world.AddSystem(std::make_unique<sr::RenderSystem>());
}

} // namespace content
