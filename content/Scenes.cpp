#include "content/Scenes.hpp"

#include "content/demo/DemoScene.hpp"
#include "engine/core/World.hpp"

namespace content {

void RegisterScenes(sr::World& world) {
    // Until the menu exists, scene 0 is the demo street that shows the engine at work.
    world.RegisterScene(0, BuildDemoScene);
}

} // namespace content
