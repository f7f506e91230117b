// The save file on disk: the first save, a save that cannot be written, files that cannot be
// read, and keeping an unreadable file aside.

#include "game/SaveFile.hpp"
#include "game/PlayerDataRecord.hpp"
#include "tests/game/GameTestWorld.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace game {
namespace {

using test::FileSizeLimit;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// Tests saving and loading directly, without the command line, by writing records into a temporary
// folder and then examining the results, the file modes and the folder's entries. WithCoins makes
// records that differ in one member, so the coin count tells which save is on disk. The tests also
// damage or block the file on purpose, to check that a failed save leaves the old one intact and
// that a bad file is told apart from an absent one.
PlayerData WithCoins(int32_t coins) {
    PlayerData d = content::StartingRecord();
    d.coins = coins;
    return d;
}

// Keeps only the permission bits. The structure starts zeroed, so if stat fails the result is 0,
// which matches neither expected mode.
int Mode(const std::filesystem::path& p) {
    struct stat s {};
    stat(p.c_str(), &s);
    return static_cast<int>(s.st_mode & 0777);
}

TEST(SaveFile, FirstSaveMakesAFolderAndAFileOnlyItsUserCanRead) {
    TempFolder temp;
    // Neither level exists yet, so the save has to create both folders.
    const auto folder = temp.Path() / "a" / "data";
    EXPECT_TRUE(ReadSaveFile(folder).Missing());
    sr::Result<WrittenSave> saved = WriteSaveFile(folder, WithCoins(12));
    ASSERT_TRUE(saved) << saved.GetError().message;
    EXPECT_EQ(Mode(folder), 0700);
    EXPECT_EQ(Mode(SaveFilePath(folder)), 0600);
    sr::Result<LoadedSave> loaded = ReadSaveFile(folder);
    ASSERT_TRUE(loaded) << loaded.GetError().message;
    EXPECT_EQ(loaded.Value().data, WithCoins(12));
    // Counts the folder's entries; the empty braces stand for the end iterator.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1)
        << "no temporary file is left";
}

TEST(SaveFile, ASaveThatCannotBeWrittenLeavesThePreviousFileWhole) {
    TempFolder temp;
    ASSERT_TRUE(WriteSaveFile(temp.Path(), WithCoins(5)));
    const auto before = ReadBytes(SaveFilePath(temp.Path()));
    // The lambda confines the size limit to this one call. Half the earlier size lets the write
    // start but not finish, and the limit is gone before the later save.
    sr::Result<WrittenSave> failed = [&] {
        FileSizeLimit limit(before.size() / 2);
        return WriteSaveFile(temp.Path(), WithCoins(6));
    }();
    EXPECT_FALSE(failed);
    EXPECT_NE(failed.GetError().message.find("cannot write playerInfo.dat.tmp"), std::string::npos)
        << failed.GetError().message;
    EXPECT_EQ(ReadBytes(SaveFilePath(temp.Path())), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()), {}), 1)
        << "the temporary file is removed";
    EXPECT_TRUE(WriteSaveFile(temp.Path(), WithCoins(6))) << "the next save goes through";
    EXPECT_EQ(ReadSaveFile(temp.Path()).Value().data.coins, 6);
}

TEST(SaveFile, FilesThatCannotBeReadAreReportedAsSuch) {
    TempFolder temp;
    const auto path = SaveFilePath(temp.Path());
    // The makers are plain function pointers, so the lambdas capture nothing and receive the path
    // as an argument.
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path&);
        const char* says;
    } cases[] = {
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
         "not a regular file"},
        {"too large",
         [](const std::filesystem::path& p) {
             // Growing an empty file gives a size one byte over the limit without writing that
             // much data.
             WriteBytes(p, {}), std::filesystem::resize_file(p, kMaxSaveFileBytes + 1);
         },
         "more than a save file can be"},
        {"empty", [](const std::filesystem::path& p) { WriteBytes(p, {}); }, "truncated: the header"},
        {"text",
         [](const std::filesystem::path& p) {
             // Two bytes are also too short for a header, yet the wrong content is what gets
             // reported, not the length.
             WriteBytes(p, {'{', '}'});
         },
         "not a message"},
    };
    for (const Case& c : cases) {
        // An earlier case may have left a folder at this path; remove_all handles folders and
        // files alike.
        std::filesystem::remove_all(path);
        c.make(path);
        sr::Result<LoadedSave> r = ReadSaveFile(temp.Path());
        // Missing is kept for an absent file; a file that exists but cannot be read must not pass
        // for a first start.
        EXPECT_TRUE(!r && !r.Missing()) << c.name;
        EXPECT_NE(r.GetError().message.find(c.says), std::string::npos)
            << c.name << ": " << r.GetError().message;
    }
}

TEST(SaveFile, KeepingAsideNeverOverwritesAnEarlierKeptFile) {
    TempFolder temp;
    const auto path = SaveFilePath(temp.Path());
    WriteBytes(path, {1, 2, 3});
    sr::Result<WrittenSave> first = WriteSaveFile(temp.Path(), WithCoins(1), {.keepExistingAside = true});
    ASSERT_TRUE(first) << first.GetError().message;
    EXPECT_EQ(first.Value().keptAside.filename(), "playerInfo.dat.unreadable");
    // Replaces the save just written with other bad bytes, so the second save has something to
    // keep while the first kept name is already taken.
    WriteBytes(path, {4, 5});
    sr::Result<WrittenSave> second = WriteSaveFile(temp.Path(), WithCoins(2), {.keepExistingAside = true});
    ASSERT_TRUE(second) << second.GetError().message;
    EXPECT_EQ(second.Value().keptAside.filename(), "playerInfo.dat.unreadable-2");
    EXPECT_EQ(ReadBytes(first.Value().keptAside), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(ReadBytes(second.Value().keptAside), (std::vector<uint8_t>{4, 5}));
    EXPECT_EQ(ReadSaveFile(temp.Path()).Value().data.coins, 2);
}

} // namespace
} // namespace game
