// The endless street's leapfrog: one move of a street segment (cleared, moved one stride ahead and
// laid anew with buildings, pickups and obstacles) and the frame that removes what it cleared. The
// counter `objects` shows that the street's size stays flat however far the moves go.

#include "content/Systems.hpp"
#include "content/street/EndlessStreet.hpp"
#include "engine/core/World.hpp"
#include "engine/device/TestDevice.hpp"
#include "level/GoblinEndless.hpp"
#include "street/EndlessPart.hpp"

#include <benchmark/benchmark.h>

namespace {

void BM_SegmentLeapfrog(benchmark::State& state) {
    sr::TestDevice device;
    sr::World world(&device);
    content::AddGameSystems(world);
    sr::Object& root = world.CreateObject("EndlessLevel");
    game::EndlessPart& a = content::street::MakeEndlessSegment(world, root, "EndlessPart", 8, {});
    game::EndlessPart& b = content::street::MakeEndlessSegment(world, root, "EndlessPart2", 9, {});
    a.SetObscount(26, 31);
    b.SetObscount(26, 31);
    auto& chase = world.CreateObject("Chase").AddComponent<game::GoblinEndless>();
    chase.end1 = &a.GetObject();
    chase.end2 = &b.GetObject();
    chase.levelColorsNums = 1;
    sr::Object& hero = world.CreateObject("Hero");
    chase.StartArcade(hero.GetTransform());
    world.Frame(1.0 / 60.0);
    bool firstOne = true;
    for (auto _ : state) {
        chase.waitForMidPass = false;
        chase.EndContinue(firstOne);
        firstOne = !firstOne;
        world.Frame(1.0 / 60.0);
    }
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
    state.counters["z"] = static_cast<double>(a.GetTransform().Position().z);
}
BENCHMARK(BM_SegmentLeapfrog)->Unit(benchmark::kMicrosecond);

} // namespace
