#include "content/Scenes.hpp"

#include "content/arcade/ArcadeScene.hpp"
#include "content/game/GameManagerStart.hpp"
#include "content/level/LevelScene.hpp"
#include "content/menu/MainMenuScene.hpp"
#include "engine/core/World.hpp"
#include "game/Scenes.hpp"

namespace content {
namespace {
// Scene 0 is where the game starts: it holds the game manager, which survives every scene change
// (the one a later visit brings removes itself), and the main menu.
void BuildStartScene(sr::World& world) {
    world.Instantiate(content::GameManagerTemplate());
    menu::BuildMainMenuScene(world);
}
} // namespace

void RegisterScenes(sr::World& world) {
    world.RegisterScene(game::kMenuScene, BuildStartScene);
    world.RegisterScene(game::kLevelScene, level::BuildLevelScene);
    world.RegisterScene(game::kArcadeScene, arcade::BuildArcadeScene);
}

} // namespace content
