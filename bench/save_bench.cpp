// The save file as the game manager writes and reads it: Save (record, temporary file, flush to
// disk, rename, flush of the folder) and Load (read, parse, copy into the game manager), with a
// player's progress in it; and the record's encoding and decoding alone, without the disk.

#include "content/game/GameManagerStart.hpp"
#include "engine/core/World.hpp"
#include "engine/device/TestDevice.hpp"
#include "game/GameManager.hpp"
#include "game/PlayerDataRecord.hpp"
#include "game/nrbf/Reader.hpp"
#include "tests/game/HostileSaves.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

/// A world whose data folder is a fresh folder under the system's temporary folder (or
/// $SR_BENCH_DATA_DIR, to measure another disk), with the game manager of the designer's data.
struct SaveBenchWorld {
    std::filesystem::path folder;
    sr::TestDevice device;
    sr::World world{&device};
    game::GameManager* manager = nullptr;

    SaveBenchWorld() {
        const char* base = std::getenv("SR_BENCH_DATA_DIR");
        std::string pattern =
            ((base && *base) ? std::filesystem::path(base) : std::filesystem::temp_directory_path()) /
            "strandrunner-bench-XXXXXX";
        if (mkdtemp(pattern.data())) folder = pattern;
        device.dataPath = folder;
        manager = world.Instantiate(content::GameManagerTemplate()).GetComponent<game::GameManager>();
        // Some progress: coins, stars on the first levels, two outfits bought, the first opening.
        manager->coins = 1234;
        manager->lastLevel = 12;
        for (int i = 0; i < 12; ++i)
            (*manager->coinStars)[static_cast<size_t>(i)] = 1 + i % 2;
        (*manager->skins)[2] = true;
        manager->firstOpenTime = {638400000000000000, game::DateTimeKind::Local};
    }
    ~SaveBenchWorld() {
        std::error_code ec;
        if (!folder.empty()) std::filesystem::remove_all(folder, ec);
    }
};

void BM_Save(benchmark::State& state) {
    SaveBenchWorld w;
    for (auto _ : state)
        w.manager->Save();
    state.SetLabel(w.folder.parent_path().string());
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state) {
    SaveBenchWorld w;
    w.manager->Save();
    for (auto _ : state)
        w.manager->Load();
    benchmark::DoNotOptimize(w.manager->coins);
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

void BM_EncodePlayerData(benchmark::State& state) {
    game::PlayerData data = content::StartingRecord();
    for (auto _ : state)
        benchmark::DoNotOptimize(game::EncodePlayerData(data));
}
BENCHMARK(BM_EncodePlayerData)->Unit(benchmark::kMicrosecond);

void BM_DecodePlayerData(benchmark::State& state) {
    const auto bytes = game::EncodePlayerData(content::StartingRecord()).Value();
    for (auto _ : state)
        benchmark::DoNotOptimize(game::DecodePlayerData(bytes));
}
BENCHMARK(BM_DecodePlayerData)->Unit(benchmark::kMicrosecond);

// The worst messages within the reader's limits, each near 1 MiB or at a limit: how long the game's
// start may wait on a hostile save. Whole-process memory for the same files: docs/performance.md.
void BM_DecodeWorstSave(benchmark::State& state) {
    namespace hostile = game::test::hostile;
    constexpr int kValues = static_cast<int>(game::nrbf::kMaxValues);
    constexpr int kRecords = static_cast<int>(game::nrbf::kMaxRecords);
    std::vector<uint8_t> bytes;
    switch (state.range(0)) {
    case 0:
        bytes = hostile::SaveWith(hostile::Libraries(kRecords - 100));
        state.SetLabel("libraries");
        break;
    case 1:
        bytes = hostile::SaveWith(hostile::SmallObjects(kRecords - 100));
        state.SetLabel("small objects");
        break;
    case 2:
        bytes = hostile::WideRoot(kValues - 100);
        state.SetLabel("root members");
        break;
    case 3:
        bytes = hostile::SaveWith(hostile::NullElements(kValues - 100));
        state.SetLabel("nulls");
        break;
    case 4:
        bytes = hostile::SaveWith(hostile::Strings(15, 64 * 1024));
        state.SetLabel("strings");
        break;
    default:
        bytes = hostile::SaveWith(hostile::ReusedLongName(64 * 1024, 12));
        state.SetLabel("copied names");
        break;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(game::DecodePlayerData(bytes));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DecodeWorstSave)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

} // namespace
