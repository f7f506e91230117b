// The scenery of the endless street: laying the backdrop of a 13,000-unit stage, and the frames
// of a world that holds that backdrop and the looping traffic. Frames run the game's systems
// without drawing, so they show what the scenery costs the simulation.

#include "content/Systems.hpp"
#include "content/street/Backdrop.hpp"
#include "content/street/Traffic.hpp"
#include "engine/core/World.hpp"
#include "engine/device/TestDevice.hpp"
#include "street/BackBuildingsManager.hpp"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr float kLongStage = 13000.0f;

void BM_LayBackdropOfALongStage(benchmark::State& state) {
    sr::TestDevice device;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<sr::World>(&device);
        sr::Object& o = world->Instantiate(content::BackdropTemplate());
        state.ResumeTiming();
        o.GetComponent<game::BackBuildingsManager>()->FindStartAndEndPos(0, kLongStage);
        state.PauseTiming();
        benchmark::DoNotOptimize(o.GetTransform().ChildCount());
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LayBackdropOfALongStage)->Unit(benchmark::kMillisecond);

/// One 60 Hz frame with no scenery (0), the long stage's backdrop (1), or the backdrop and the
/// hundred looping cars (2).
void BM_FrameWithScenery(benchmark::State& state) {
    sr::TestDevice device;
    sr::World world{&device};
    content::AddGameSystems(world);
    if (state.range(0) >= 1)
        world.Instantiate(content::BackdropTemplate())
            .GetComponent<game::BackBuildingsManager>()
            ->FindStartAndEndPos(0, kLongStage);
    if (state.range(0) >= 2) world.Instantiate(content::TrafficTemplate());
    for (int i = 0; i < 10; ++i)
        world.Frame(1.0 / 60.0);
    for (auto _ : state)
        world.Frame(1.0 / 60.0);
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
}
BENCHMARK(BM_FrameWithScenery)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
