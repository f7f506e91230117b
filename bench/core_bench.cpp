// Frames of the core alone: many objects, each with one updating component, under parent chains.

#include "engine/core/World.hpp"

#include <benchmark/benchmark.h>

namespace {

struct Mover : sr::Component {
    float speed = 1.0f;
    void OnUpdate() override {
        sr::Transform& t = GetTransform();
        sr::Vec3 p = t.LocalPosition();
        p.z += speed * GetWorld().GetTime().DeltaTime();
        t.SetLocalPosition(p);
    }
};

// 2,000 objects: chains of root -> middle -> leaf (three deep), each object with a Mover.
void BM_CoreFrame(benchmark::State& state) {
    sr::World world;
    const int objects = static_cast<int>(state.range(0));
    for (int i = 0; i < objects / 3; ++i) {
        sr::Object* parent = nullptr;
        for (int depth = 0; depth < 3; ++depth) {
            sr::Object& o = world.CreateObject("o", parent);
            o.AddComponent<Mover>();
            parent = &o;
        }
    }
    for (int i = 0; i < objects % 3; ++i)
        world.CreateObject("extra").AddComponent<Mover>();
    world.Frame(1.0 / 60.0);
    for (auto _ : state)
        world.Frame(1.0 / 60.0);
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CoreFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
