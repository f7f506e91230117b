// What a save file can make the reader hold: the worst messages within the limits load, those
// past a limit are refused; and the seeded corpus of damaged saves, each read without a fault
// (the sanitizer build runs it too).

#include "game/SaveFile.hpp"
#include "game/nrbf/Reader.hpp"
#include "tests/game/GameTestWorld.hpp"
#include "tests/game/HostileSaves.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace game {
namespace {

using namespace test::hostile;
constexpr int kValues = static_cast<int>(nrbf::kMaxValues);
constexpr int kRecords = static_cast<int>(nrbf::kMaxRecords);

TEST(SaveLimits, TheWorstSavesWithinTheLimitsLoadAndThosePastThemAreRefused) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* refusal; // nullptr: the record loads
    };
    const Case cases[] = {
        {"many libraries", SaveWith(Libraries(kRecords - 100)), nullptr},
        {"too many libraries", SaveWith(Libraries(kRecords)), "more than 10000 records"},
        {"many small objects", SaveWith(SmallObjects(kRecords - 100)), nullptr},
        {"too many small objects", SaveWith(SmallObjects(kRecords)), "more than 10000 records"},
        {"a root of many members", WideRoot(kValues - 100), nullptr},
        {"a root of too many members", WideRoot(kValues), "more than 65536 member and element values"},
        {"many nulls", SaveWith(NullElements(kValues - 100)), nullptr},
        {"too many nulls", SaveWith(NullElements(kValues)), "more than 65536 member and element values"},
        {"long strings", SaveWith(Strings(15, 64 * 1024)), nullptr},
        {"a long name copied", SaveWith(ReusedLongName(64 * 1024, 12)), nullptr},
        {"a long name copied too often", SaveWith(ReusedLongName(64 * 1024, 14)), "bytes of text"},
    };
    for (const Case& c : cases) {
        ASSERT_LE(c.bytes.size(), kMaxSaveFileBytes) << c.name;
        nrbf::Result<PlayerData> read = DecodePlayerData(c.bytes);
        if (!c.refusal) {
            EXPECT_TRUE(read) << c.name << ": " << read.GetError().message;
            continue;
        }
        ASSERT_FALSE(read) << c.name;
        EXPECT_NE(read.GetError().message.find(c.refusal), std::string::npos)
            << c.name << ": " << read.GetError().message;
    }
}

TEST(SaveLimits, AFileOverTheSizeLimitIsUnreadableAndKeptAsideAtTheNextSave) {
    test::GameTestWorld t;
    std::vector<uint8_t> big = WideRoot(kValues - 100);
    big.resize(kMaxSaveFileBytes + 1, 0);
    test::WriteBytes(t.SavePath(), big);
    GameManager& m = t.MakeManager();
    EXPECT_TRUE(t.Logged("more than a save file can be"));
    m.Save();
    EXPECT_EQ(test::ReadBytes(t.folder.Path() / "playerInfo.dat.unreadable"), big);
}

/// The corpus: real saves and the worst messages, each damaged many times over. A different seed
/// (SR_SAVE_FUZZ_SEED) and count (SR_SAVE_FUZZ_CASES) can be given to search further.
TEST(SaveFuzz, EveryDamagedSaveIsReadOrRefusedAndWhatIsReadSurvivesASaveAndALoad) {
    const char* seedText = std::getenv("SR_SAVE_FUZZ_SEED");
    const char* countText = std::getenv("SR_SAVE_FUZZ_CASES");
    const uint64_t seed = seedText ? std::strtoull(seedText, nullptr, 10) : 17;
    const int count = countText ? std::atoi(countText) : 20000;
    PlayerData progress = content::StartingRecord();
    progress.coins = INT32_MAX;
    progress.coinStars = std::vector<int32_t>{3, 2, 1, 0, -1};
    progress.policePowers.reset();
    progress.skins = std::vector<bool>{};
    progress.firstOpenTime = {638400000000000000, DateTimeKind::Local};
    const std::vector<std::vector<uint8_t>> bases = {
        PlainSave(),
        EncodePlayerData(progress).Value(),
        WideRoot(40),
        SaveWith(Libraries(3).Append(SmallObjects(3)).Append(NullElements(300)).Append(Strings(2, 20))),
    };
    std::mt19937_64 random(seed);
    int loaded = 0;
    for (int i = 0; i < count; ++i) {
        const std::vector<uint8_t> damaged = Damaged(bases[static_cast<size_t>(i) % bases.size()], random);
        nrbf::Result<PlayerData> read = DecodePlayerData(damaged);
        if (!read) {
            EXPECT_FALSE(read.GetError().message.empty()) << "case " << i;
            continue;
        }
        ++loaded;
        nrbf::Result<std::vector<uint8_t>> again = EncodePlayerData(read.Value());
        ASSERT_TRUE(again) << "case " << i << ": " << again.GetError().message;
        nrbf::Result<PlayerData> back = DecodePlayerData(again.Value());
        ASSERT_TRUE(back) << "case " << i;
        EXPECT_EQ(back.Value(), read.Value()) << "case " << i;
    }
    // Some damage leaves a readable record (a flipped bit in a value): both paths are exercised.
    EXPECT_GT(loaded, 0);
    EXPECT_LT(loaded, count);
}

} // namespace
} // namespace game
