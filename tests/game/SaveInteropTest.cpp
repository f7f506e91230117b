// The save file against a real reader and writer of the record format: Mono's BinaryFormatter
// (tests/interop/PlayerDataInterop.cs) reads the files the game writes and writes files the game
// reads, compared member by member.

#include "game/PlayerDataJson.hpp"
#include "game/SaveFile.hpp"
#include "game/nrbf/Reader.hpp"
#include "game/nrbf/Writer.hpp"
#include "tests/game/GameTestWorld.hpp"
#include "tests/game/Process.hpp"
#include "tests/game/TextOfLength.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

namespace game {
namespace {

using test::RunProcess;
using test::TempFolder;

#ifdef SR_INTEROP_EXE
// Exchanges save files with a separate formatter program run under Mono, in both directions. In
// one, the game writes a record from Cases() and the program prints it as JSON; in the other,
// Lines() feeds the record to the program's standard input and the game loads the file it writes.
// Both sides' results are then compared with the same source record. The program paths come from
// build macros, and the fixture checks them before a test body runs.
constexpr const char* kMono = SR_MONO;
constexpr const char* kInterop = SR_INTEROP_EXE;
#else
// Null marks a build without the formatter; the file still compiles and SetUp reports the problem
// when the tests run.
constexpr const char* kMono = nullptr;
constexpr const char* kInterop = nullptr;
#endif

// A file that cannot be opened gives an empty string, so failure messages can call this without a
// check.
std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Fills an array with multiples of step, cut to 32 bits. With step 2654435761, index 1 gives
// -1640531535 and index 2 gives 1013904226, so the values take both signs. The multiplication is
// unsigned, so wrapping is well defined.
std::vector<int32_t> Ramp(size_t n, int64_t step) {
    std::vector<int32_t> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = static_cast<int32_t>(static_cast<uint32_t>(i * step));
    return v;
}

struct Case {
    const char* name;
    PlayerData data;
};

// Between them the records cover the three time kinds, the 32-bit extremes, and arrays that are
// absent, empty, short and long.
std::vector<Case> Cases() {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
    PlayerData local;
    local.shields = kMin;
    local.coils = kMax;
    local.coins = -1;
    local.highScore = 250001;
    local.lastLevel = 33;
    local.tutoDone = local.isRated = local.lockL = local.pizzaTaken = true;
    local.coinStars = std::vector<int32_t>{0, 1, 2, kMin, kMax};
    local.policePowers = std::nullopt;
    local.ghostPowers = std::vector<int32_t>{};
    local.lightPowers = std::vector<int32_t>{-5};
    local.skins = std::vector<bool>{true, false, false, true};
    // At this size a double can hold only multiples of 128, so a reader or writer that passed the
    // ticks through floating point would change the value.
    local.firstOpenTime = {638412345678901234, DateTimeKind::Local};

    PlayerData utc;
    utc.coinStars = Ramp(100000, 2654435761);
    // Sets every third flag from index 0, which makes 16667 of the 50001 true. The count is not a
    // multiple of eight.
    utc.skins = std::vector<bool>(50001);
    for (size_t i = 0; i < utc.skins->size(); i += 3)
        (*utc.skins)[i] = true;
    utc.policePowers = utc.ghostPowers = utc.lightPowers = std::vector<int32_t>{};
    utc.firstOpenTime = {DateTime::kMaxTicks, DateTimeKind::Utc};
    utc.fxOn = utc.musicOn = true;
    utc.userAge = kMax;

    PlayerData unspecified; // every array absent, every number 0 but one
    unspecified.endlessDoneCount = 123456789;
    unspecified.firstOpenTime = {1, DateTimeKind::Unspecified};
    return {{"local time, absent and empty arrays, extremes", local},
            {"universal time, long arrays", utc},
            {"unspecified time, no arrays at all", unspecified}};
}

/// The record as the C# program's input: member=value lines.
std::string Lines(const PlayerData& d) {
    std::string out;
    const nlohmann::ordered_json json = ToJson(d);
    for (const auto& [key, value] : json.items()) {
        out += key + "=";
        // The time is an object in JSON but one ticks:kind pair here, such as
        // firstOpenTime=638412345678901234:Local. Other members keep their JSON form, such as
        // policePowers=null.
        if (key == "firstOpenTime")
            out += std::to_string(value["ticks"].get<int64_t>()) + ":" + value["kind"].get<std::string>();
        else
            out += value.dump();
        out += "\n";
    }
    return out;
}

// Comparing the sizes first catches extra members, which the loop over the expected ones would not
// see. Values are converted to the plain json type so that key order inside the time object does
// not count.
void ExpectSameMembers(const nlohmann::json& got, const PlayerData& expected, const char* name) {
    const nlohmann::ordered_json want = ToJson(expected);
    ASSERT_EQ(got.size(), want.size()) << name;
    for (const auto& [key, value] : want.items())
        EXPECT_EQ(got.at(key), nlohmann::json(value)) << name << ": member " << key;
}

class SaveInterop : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the null paths never reach
    // RunProcess.
    void SetUp() override {
        if (!kInterop)
            FAIL() << "Mono (mcs, mono) was not found when the build was configured; run scripts/setup.sh";
    }
    TempFolder temp;
};

TEST_F(SaveInterop, TheFormatterReadsEveryMemberOfTheGamesFiles) {
    for (const Case& c : Cases()) {
        ASSERT_TRUE(WriteSaveFile(temp.Path(), c.data));
        const auto out = temp.Path() / "read.json", err = temp.Path() / "read.err";
        int code = RunProcess({kMono, kInterop, "read", SaveFilePath(temp.Path()).string()}, out, err);
        ASSERT_EQ(code, 0) << c.name << ": " << Slurp(err);
        // Parsing without exceptions yields a discarded value on bad text, so the next check can
        // print what the program wrote.
        nlohmann::json got = nlohmann::json::parse(Slurp(out), nullptr, false);
        ASSERT_FALSE(got.is_discarded()) << c.name << ": " << Slurp(out);
        ExpectSameMembers(got, c.data, c.name);
    }
}

TEST_F(SaveInterop, TheGameReadsEveryMemberOfTheFormattersFiles) {
    for (const Case& c : Cases()) {
        const auto in = temp.Path() / "fields.txt", out = temp.Path() / "write.out",
                   err = temp.Path() / "write.err";
        // The unnamed stream closes at the end of the statement, so all lines are on disk before
        // the program opens the file as its input.
        std::ofstream(in) << Lines(c.data);
        int code = RunProcess({kMono, kInterop, "write", SaveFilePath(temp.Path()).string()}, out, err, in);
        ASSERT_EQ(code, 0) << c.name << ": " << Slurp(err);
        sr::Result<LoadedSave> loaded = ReadSaveFile(temp.Path());
        ASSERT_TRUE(loaded) << c.name << ": " << loaded.GetError().message;
        EXPECT_EQ(loaded.Value().data, c.data) << c.name;
    }
}

TEST_F(SaveInterop, SaveShowPrintsAFormatterFileAsJson) {
    const Case c = Cases()[0];
    const auto in = temp.Path() / "fields.txt", out = temp.Path() / "out", err = temp.Path() / "err";
    std::ofstream(in) << Lines(c.data);
    ASSERT_EQ(RunProcess({kMono, kInterop, "write", SaveFilePath(temp.Path()).string()}, out, err, in), 0)
        << Slurp(err);
    // Runs the built program itself, so its own start-up and argument passing are covered as well.
    const std::string binary = std::string(SR_BINARY_DIR) + "/strandrunner";
    // Reuses the output paths of the previous run; RunProcess truncates them, so only the JSON is
    // left to parse.
    ASSERT_EQ(RunProcess({binary, "save", "show", "--data-dir", temp.Path().string()}, out, err), 0)
        << Slurp(err);
    ExpectSameMembers(nlohmann::json::parse(Slurp(out)), c.data, c.name);
}

// The length prefix holds seven bits per byte: 127 fits in one byte, while 128 needs two, 0x80 and
// 0x01. Lengths around such steps show whether both sides agree on the prefix.
TEST_F(SaveInterop, StringsAcrossTheLengthPrefixStepsPassBothWays) {
    const auto file = temp.Path() / "text.dat", out = temp.Path() / "out", err = temp.Path() / "err";
    for (size_t length : test::kPrefixStepLengths) {
        const std::string text = test::TextOfLength(length);
        nrbf::Message m;
        m.Add(nrbf::StringObject{1, text});
        test::WriteBytes(file, nrbf::Write(m).Value());
        ASSERT_EQ(RunProcess({kMono, kInterop, "read-text", file.string()}, out, err), 0)
            << length << ": " << Slurp(err);
        EXPECT_EQ(Slurp(out), text) << "the formatter read our string of " << length << " bytes";

        // Only the length is passed, so the program builds the text itself and must produce the
        // same characters as TextOfLength.
        ASSERT_EQ(
            RunProcess({kMono, kInterop, "write-text", std::to_string(length), file.string()}, out, err), 0)
            << length << ": " << Slurp(err);
        const std::vector<uint8_t> bytes = test::ReadBytes(file);
        nrbf::Result<nrbf::Message> read = nrbf::Read(bytes);
        ASSERT_TRUE(read) << length << ": " << read.GetError().message;
        // Looks the string up by the root id stored in the message, since the formatter chooses
        // its own object ids.
        const auto* root = read.Value().FindAs<nrbf::StringObject>(read.Value().rootId);
        ASSERT_NE(root, nullptr) << length;
        EXPECT_EQ(root->value, text) << "we read the formatter's string of " << length << " bytes";
    }
}

} // namespace
} // namespace game
