// Building the level scene (scene 1) from the designer's data: the street roots, the tutorial
// street's buildings and pickups, the HUD with its controls, the camera and the level driver's
// set-up, which spawns the hero. One iteration is the frame that builds the scene and runs every
// creation and start hook. The argument is the endless stage (-1: the tutorial street); stage 25
// is 13,000 units long, with its backdrop over the whole stage.

#include "content/Systems.hpp"
#include "content/game/GameManagerStart.hpp"
#include "content/level/LevelScene.hpp"
#include "engine/core/World.hpp"
#include "engine/device/TestDevice.hpp"
#include "game/GameManager.hpp"
#include "game/Scenes.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

void BM_BuildLevelScene(benchmark::State& state) {
    sr::TestDevice device;
    // An empty folder: no save file to load, and nothing written.
    device.dataPath = std::filesystem::temp_directory_path() / "strandrunner-level-bench";
    std::filesystem::create_directories(device.dataPath);
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<sr::World>(&device);
        content::AddGameSystems(*world);
        world->Instantiate(content::GameManagerTemplate());
        if (state.range(0) >= 0) {
            game::GameManager::manager->tutoDone = true;
            game::GameManager::manager->endlessDoneCount = static_cast<int32_t>(state.range(0));
        }
        world->RegisterScene(game::kLevelScene, content::level::BuildLevelScene);
        world->LoadScene(game::kLevelScene);
        state.ResumeTiming();
        world->Frame(1.0 / 60.0);
        state.PauseTiming();
        benchmark::DoNotOptimize(world->ObjectCount());
        world.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(device.dataPath);
}
BENCHMARK(BM_BuildLevelScene)->Arg(-1)->Arg(0)->Arg(25)->Unit(benchmark::kMillisecond);

} // namespace
