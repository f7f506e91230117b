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
using test::Bytes;
constexpr int kValues = static_cast<int>(nrbf::kMaxValues);
constexpr int kRecords = static_cast<int>(nrbf::kMaxRecords);

/// Read when `refusal` is null; otherwise refused with a message that holds it.
template <class T>
void ExpectReadOrRefused(const nrbf::Result<T>& read, const char* refusal, const char* name) {
    if (!refusal) {
        EXPECT_TRUE(read) << name << ": " << read.GetError().message;
        return;
    }
    ASSERT_FALSE(read) << name;
    EXPECT_NE(read.GetError().message.find(refusal), std::string::npos)
        << name << ": " << read.GetError().message;
}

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
        ExpectReadOrRefused(DecodePlayerData(c.bytes), c.refusal, c.name);
    }
}

// Messages made from nothing but the thing limited, so that each stands exactly at its limit or
// one past it.
Bytes Bare() {
    return std::move(Bytes().Header(1));
}
// `n` string records of no text, the first the root.
Bytes EmptyStrings(int n) {
    Bytes b = Bare();
    for (int i = 0; i < n; ++i)
        b.U8(6).I32(1 + i).Str("");
    return std::move(b.End());
}
// The root an array of `n` nulls in one run.
Bytes Nulls(int32_t n) {
    return std::move(Bare().U8(16).I32(1).I32(n).U8(14).I32(n).End());
}
// `depth` classes, each the one member of the one outside it.
Bytes Nested(int depth) {
    Bytes b = Bare();
    for (int i = 0; i < depth; ++i)
        b.U8(2).I32(1 + i).Str("C").I32(1).Str("m");
    return std::move(b.U8(10).End());
}
// The root a class with one DateTime member of `ticks`.
Bytes Date(int64_t ticks) {
    return std::move(
        Bare().U8(4).I32(1).Str("D").I32(1).Str("t").U8(0).U8(13).U64(static_cast<uint64_t>(ticks)).End());
}

TEST(SaveLimits, EachLimitOfTheReaderHoldsAtItsValueAndRefusesOnePast) {
    struct Case {
        const char* name;
        Bytes bytes;
        const char* refusal; // nullptr: read
    };
    const Case cases[] = {
        {"1 MiB of text", std::move(Bare().U8(6).I32(1).Str(std::string(nrbf::kMaxTextBytes, 't')).End()),
         nullptr},
        {"1 MiB and a byte of text",
         std::move(Bare().U8(6).I32(1).Str(std::string(nrbf::kMaxTextBytes + 1, 't')).End()),
         "byte 22: the message holds more than 1048576 bytes of text"},
        {"10000 records", EmptyStrings(kRecords), nullptr},
        {"10001 records", EmptyStrings(kRecords + 1), "the message has more than 10000 records"},
        {"65536 values", Nulls(kValues), nullptr},
        {"65537 values", Nulls(kValues + 1),
         "byte 26: the message has more than 65536 member and element values"},
        {"32 nested objects", Nested(32), nullptr},
        {"33 nested objects", Nested(33), "objects nest deeper than 32"},
        {"the last tick of the year 9999", Date(DateTime::kMaxTicks), nullptr},
        {"one tick past", Date(DateTime::kMaxTicks + 1),
         "DateTime ticks 3155378976000000000 lie beyond the year 9999"},
        {"a length's fifth byte at its largest",
         std::move(Bare().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x07)),
         "truncated: a string needs 2147483647 bytes"},
        {"a length's fifth byte one past",
         std::move(Bare().U8(6).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x08)),
         "byte 22: the length of a string is malformed"},
    };
    for (const Case& c : cases) {
        ExpectReadOrRefused(nrbf::Read(c.bytes.data), c.refusal, c.name);
    }
}

TEST(SaveLimits, AFileOfExactlyTheLargestSizeIsReadAndOneByteMoreIsNot) {
    // A real save carrying a byte array that pads it to the size (bytes that are no text).
    auto padded = [](size_t size) {
        std::vector<uint8_t> save = SaveWith(Bytes().U8(15).I32(500000).I32(0).U8(2));
        const size_t pad = size - save.size();
        save = SaveWith(Bytes().U8(15).I32(500000).I32(static_cast<int64_t>(pad)).U8(2));
        save.insert(save.begin() + static_cast<ptrdiff_t>(kHeaderBytes + 10), pad, uint8_t{0xAB});
        return save;
    };
    test::TempFolder folder;
    const std::vector<uint8_t> largest = padded(kMaxSaveFileBytes);
    ASSERT_EQ(largest.size(), kMaxSaveFileBytes);
    test::WriteBytes(SaveFilePath(folder.Path()), largest);
    sr::Result<LoadedSave> read = ReadSaveFile(folder.Path());
    EXPECT_TRUE(read) << read.GetError().message;

    test::WriteBytes(SaveFilePath(folder.Path()), padded(kMaxSaveFileBytes + 1));
    read = ReadSaveFile(folder.Path());
    ASSERT_FALSE(read);
    EXPECT_NE(read.GetError().message.find("more than a save file can be"), std::string::npos)
        << read.GetError().message;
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
