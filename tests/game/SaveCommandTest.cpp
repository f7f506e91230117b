// `strandrunner save show` and `save edit`.

#include "app/SaveCommand.hpp"
#include "engine/core/Json.hpp"
#include "engine/services/FolderLock.hpp"
#include "game/PlayerDataJson.hpp"
#include "game/SaveFile.hpp"
#include "tests/game/GameTestWorld.hpp"
#include "tests/game/HostileSaves.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace game {
namespace {

using test::ReadBytes;
using test::TempFolder;

// Runs the save command inside the test process and checks its exit code, its two output texts and
// the save file it leaves behind. Save() points an argument list at a temporary folder and packs
// the results into an Outcome; the tests then look at the file itself, as raw bytes or through
// ReadSaveFile. Folders are created within each test, so nothing carries over from one test to
// another. Within a test the order often matters, since an early edit creates the file that later
// steps must change or leave alone.
struct Outcome {
    int code;
    std::string out, err;
};

// Takes the arguments by value because it extends them: {"edit", "coins=5"} becomes {"edit",
// "coins=5", "--data-dir", path}. The option goes last, so the command word stays first.
Outcome Save(std::vector<std::string> args, const TempFolder& folder) {
    args.push_back("--data-dir");
    args.push_back(folder.Path().string());
    std::ostringstream out, err;
    int code = app::RunSaveCommand(args, out, err);
    return {code, out.str(), err.str()};
}

TEST(SaveCommand, EditRefusesWhileAGameHoldsTheFolderAndShowStillReads) {
    TempFolder folder;
    // Creates the file first, so that the refused edit below has existing bytes it could have
    // changed.
    ASSERT_EQ(Save({"edit", "coins=5"}, folder).code, 0);
    const auto before = ReadBytes(SaveFilePath(folder.Path()));
    {
        // The inner block sets how long the lock lives: its destructor runs at the closing brace,
        // before the last edit, which needs the folder free.
        sr::files::FolderLock game(folder.Path());
        // If the lock were not held, the edit below would have no reason to be refused, so the
        // test stops here.
        ASSERT_TRUE(game.Held());
        Outcome edit = Save({"edit", "coins=6"}, folder);
        EXPECT_EQ(edit.code, 2);
        EXPECT_NE(edit.err.find("a game is running on"), std::string::npos) << edit.err;
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the message begins with the program name.
        EXPECT_EQ(edit.err.rfind("strandrunner: ", 0), 0u) << edit.err;
        EXPECT_EQ(ReadBytes(SaveFilePath(folder.Path())), before);
        EXPECT_EQ(Save({"show"}, folder).code, 0);
    }
    EXPECT_EQ(Save({"edit", "coins=6"}, folder).code, 0) << "free again once the game has ended";
    EXPECT_EQ(ReadSaveFile(folder.Path()).Value().data.coins, 6);
}

// A file from a newer version is neither an error nor overwritten: the edit succeeds, moves the
// old bytes to a second name, reports that name on the error stream and writes a fresh save.
TEST(SaveCommand, EditKeepsANewerVersionsFileAsideAndPrintsOutsideTextSafely) {
    TempFolder folder;
    const std::vector<uint8_t> newer = test::hostile::WideRoot(2);
    test::WriteBytes(SaveFilePath(folder.Path()), newer);
    Outcome edit = Save({"edit", "coins=9"}, folder);
    EXPECT_EQ(edit.code, 0) << edit.err;
    EXPECT_NE(edit.err.find("playerInfo.dat.newer"), std::string::npos) << edit.err;
    EXPECT_EQ(ReadBytes(folder.Path() / "playerInfo.dat.newer"), newer);
    EXPECT_EQ(ReadSaveFile(folder.Path()).Value().data.coins, 9);

    // The member name holds an escape character and the byte 0xff, which is not valid UTF-8. The
    // message must show the first as the four characters \x1b and the second as the replacement
    // character, bytes ef bf bd.
    Outcome bad = Save({"edit", "co\x1b[2Jins\xff=1"}, folder);
    EXPECT_EQ(bad.code, 2);
    // A raw escape byte would let the argument send control sequences to the terminal that prints
    // the message.
    EXPECT_EQ(bad.err.find('\x1b'), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("co\\x1b[2Jins\xef\xbf\xbd"), std::string::npos) << bad.err;
}

TEST(SaveCommand, EditStartsFromTheDesignersValuesAndShowPrintsEveryMember) {
    TempFolder folder;
    // Show needs an existing file and reports its absence, whereas the edit that follows may start
    // without one.
    Outcome none = Save({"show"}, folder);
    EXPECT_EQ(none.code, 2);
    EXPECT_NE(none.err.find("no save file at"), std::string::npos);

    // One assignment for each kind of value: a number, null, an empty array, a filled array, a
    // boolean and a time object.
    Outcome edit = Save({"edit", "coins=250", "skins=null", "ghostPowers=[]", "coinStars=[3,-2]",
                         "tutoDone=true", R"(firstOpenTime={"ticks": 637135310450000000, "kind": "Local"})"},
                        folder);
    ASSERT_EQ(edit.code, 0) << edit.err;
    PlayerData expected = content::StartingRecord();
    expected.coins = 250;
    // Null gives an absent array, which is a different value from the empty array expected for
    // ghostPowers on the next line.
    expected.skins.reset();
    expected.ghostPowers = std::vector<int32_t>{};
    expected.coinStars = std::vector<int32_t>{3, -2};
    expected.tutoDone = true;
    expected.firstOpenTime = {637135310450000000, DateTimeKind::Local};
    EXPECT_EQ(ReadSaveFile(folder.Path()).Value().data, expected);

    Outcome show = Save({"show"}, folder);
    ASSERT_EQ(show.code, 0) << show.err;
    // ordered_json keeps the members in the order of the text, so the check for the first key sees
    // the printed order. The plain json type would sort the keys.
    auto json = nlohmann::ordered_json::parse(show.out);
    EXPECT_EQ(json, ToJson(expected));
    EXPECT_EQ(json.begin().key(), "shields");
    EXPECT_EQ(json["skins"], nullptr);
    EXPECT_EQ(json["firstOpenTime"],
              (nlohmann::ordered_json{{"ticks", 637135310450000000}, {"kind", "Local"}}));

    // This edit finds a file, so it starts from that file's values; coinStars must still hold 3
    // and -2 from the first edit.
    ASSERT_EQ(Save({"edit", "coins=1"}, folder).code, 0);
    EXPECT_EQ(ReadSaveFile(folder.Path()).Value().data.coinStars, expected.coinStars)
        << "an edit keeps the other members";
}

TEST(SaveCommand, BadInputPrintsOneLineExitsWithTwoAndLeavesTheFileAlone) {
    TempFolder folder;
    ASSERT_EQ(Save({"edit", "coins=5"}, folder).code, 0);
    // One snapshot serves the whole table, because no case may change the file.
    const auto before = ReadBytes(SaveFilePath(folder.Path()));
    struct Case {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"edit", "gold=5"}, "unknown member 'gold'"},
        {{"edit", "coins=2.5"}, "member 'coins' takes a 32-bit integer, not 2.5"},
        {{"edit", "coins=2147483648"}, "takes a 32-bit integer"},
        {{"edit", "coins=\"5\""}, "takes a 32-bit integer"},
        {{"edit", "tutoDone=1"}, "member 'tutoDone' takes true or false"},
        {{"edit", "coinStars=[1,true]"}, "takes an array of 32-bit integers or null"},
        {{"edit", "skins=[0]"}, "takes an array of true and false or null"},
        {{"edit", R"(firstOpenTime={"ticks": -1, "kind": "Utc"})"}, "ticks must be a whole number"},
        {{"edit", R"(firstOpenTime={"ticks": 1, "kind": "Mars"})"}, "kind must be"},
        {{"edit", "firstOpenTime=5"}, R"(takes {"ticks": N)"},
        {{"edit", "coins=5", "coins="}, "is not JSON"},
        // Parsed, this crashed the copy and the comparisons that follow it.
        {{"edit", "coinStars=" + std::string(60000, '[')}, "is nested deeper than 64 arrays and objects"},
        {{"edit"}, "nothing to set"},
        {{"edit", "coins"}, "unexpected argument 'coins'"},
        {{"show", "coins=1"}, "unexpected argument"},
        {{"show", "--verbose"}, "unknown option --verbose"},
        {{"shout"}, "unknown command 'shout'"},
    };
    // Each case is checked for four things: exit code 2, the expected fragment of the message, a
    // single line of text and an unchanged file.
    for (const Case& c : cases) {
        Outcome r = Save(c.args, folder);
        EXPECT_EQ(r.code, 2) << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // Exactly one newline is allowed, so a usage text after the message, or a message broken
        // over lines, fails the case.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(ReadBytes(SaveFilePath(folder.Path())), before) << c.says;
    }
}

TEST(SaveCommand, EachEditBoundHoldsAtItsValueAndOnePastIsRefused) {
    // The limits come from the constant, so the table follows it if it changes.
    const std::string maxTicks = std::to_string(DateTime::kMaxTicks);
    const std::string past = std::to_string(DateTime::kMaxTicks + 1);
    // nested(2) gives [[]]. The brackets balance, so the text is well-formed JSON and only its
    // depth or its type can be refused.
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    struct Case {
        std::string assignment;
        const char* error; // nullptr: set
    } cases[] = {
        {"coins=2147483647", nullptr},
        {"coins=2147483648", "member 'coins' takes a 32-bit integer, not 2147483648"},
        {"coins=-2147483648", nullptr},
        {"coins=-2147483649", "member 'coins' takes a 32-bit integer, not -2147483649"},
        {"coinStars=[2147483647,-2147483648]", nullptr},
        {"coinStars=[2147483648]",
         "member 'coinStars' takes an array of 32-bit integers or null, not [2147483648]"},
        {"firstOpenTime={\"ticks\":0,\"kind\":\"Utc\"}", nullptr},
        {"firstOpenTime={\"ticks\":-1,\"kind\":\"Utc\"}", "ticks must be a whole number from 0 to"},
        {"firstOpenTime={\"ticks\":" + maxTicks + ",\"kind\":\"Utc\"}", nullptr},
        {"firstOpenTime={\"ticks\":" + past + ",\"kind\":\"Utc\"}", "ticks must be a whole number from 0 to"},
        // Nested as deep as may be parsed (and then refused as no array of integers), and one past.
        {"coinStars=" + nested(sr::kMaxJsonNesting), "takes an array of 32-bit integers or null"},
        {"coinStars=" + nested(sr::kMaxJsonNesting + 1), "is nested deeper than 64 arrays and objects"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, because a file left by an accepted case would make the later
        // check for no file fail.
        TempFolder dir;
        std::ostringstream out, err;
        const int code =
            app::RunSaveCommand({"edit", c.assignment, "--data-dir", dir.Path().string()}, out, err);
        // Accepted cases check only the exit code; the stored value is not read back here.
        if (!c.error) {
            EXPECT_EQ(code, 0) << c.assignment << ": " << err.str();
            continue;
        }
        EXPECT_EQ(code, 2) << c.assignment;
        EXPECT_NE(err.str().find(c.error), std::string::npos) << c.assignment << ": " << err.str();
        EXPECT_FALSE(std::filesystem::exists(SaveFilePath(dir.Path())))
            << c.assignment << ": nothing written";
    }
}

TEST(SaveCommand, AnUnreadableFileIsNamedAndLeftAsItWas) {
    TempFolder folder;
    // The bytes begin like a header, with record type 0 and root id 1 in little-endian order, and
    // then stop after one byte of the next four-byte field.
    const std::vector<uint8_t> garbage{0, 1, 0, 0, 0, 0xFF};
    test::WriteBytes(SaveFilePath(folder.Path()), garbage);
    for (const char* verb : {"show", "edit"}) {
        Outcome r = Save({verb, "coins=3"}, folder);
        // Show takes no assignment, so the run above ended with an argument error for it; running
        // it again without one reaches the file.
        if (std::string(verb) == "show") r = Save({verb}, folder);
        EXPECT_EQ(r.code, 2) << verb;
        EXPECT_NE(r.err.find("playerInfo.dat cannot be read: byte"), std::string::npos) << r.err;
        // Edit also stops here instead of starting afresh, so an unreadable file is not replaced
        // through this command.
        EXPECT_EQ(ReadBytes(SaveFilePath(folder.Path())), garbage);
    }
}

} // namespace
} // namespace game
