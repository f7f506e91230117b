#include "content/Scenes.hpp"

#include "content/demo/DemoScene.hpp"
#include "content/level/LevelScene.hpp"
#include "content/menu/GameManagerStart.hpp"
#include "engine/core/World.hpp"

namespace content {
namespace {
// Scene 0 is where the game starts: it holds the game manager, which survives every scene change.
// Until the main menu exists, its picture is the demo street.
void BuildStartScene(sr::World& world) {
    world.Instantiate(menu::GameManagerTemplate());
    BuildDemoScene(world);
}
} // namespace

void RegisterScenes(sr::World& world) {
    world.RegisterScene(0, BuildStartScene);
    world.RegisterScene(level::kLevelScene, level::BuildLevelScene);
}

} // namespace content
