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

PlayerData WithCoins(int32_t coins) {
    PlayerData d = content::StartingRecord();
    d.coins = coins;
    return d;
}

int Mode(const std::filesystem::path& p) {
    struct stat s {};
    stat(p.c_str(), &s);
    return static_cast<int>(s.st_mode & 0777);
}

TEST(SaveFile, FirstSaveMakesAFolderAndAFileOnlyItsUserCanRead) {
    TempFolder temp;
    const auto folder = temp.Path() / "a" / "data";
    EXPECT_EQ(ReadSaveFile(folder).status, LoadResult::Status::Missing);
    SaveResult saved = WriteSaveFile(folder, WithCoins(12));
    ASSERT_TRUE(saved.ok) << saved.error;
    EXPECT_EQ(Mode(folder), 0700);
    EXPECT_EQ(Mode(SaveFilePath(folder)), 0600);
    LoadResult loaded = ReadSaveFile(folder);
    ASSERT_EQ(loaded.status, LoadResult::Status::Loaded) << loaded.error;
    EXPECT_EQ(loaded.data, WithCoins(12));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1)
        << "no temporary file is left";
}

TEST(SaveFile, ASaveThatCannotBeWrittenLeavesThePreviousFileWhole) {
    TempFolder temp;
    ASSERT_TRUE(WriteSaveFile(temp.Path(), WithCoins(5)).ok);
    const auto before = ReadBytes(SaveFilePath(temp.Path()));
    SaveResult failed;
    {
        FileSizeLimit limit(before.size() / 2);
        failed = WriteSaveFile(temp.Path(), WithCoins(6));
    }
    EXPECT_FALSE(failed.ok);
    EXPECT_NE(failed.error.find("cannot write playerInfo.dat.tmp"), std::string::npos) << failed.error;
    EXPECT_EQ(ReadBytes(SaveFilePath(temp.Path())), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()), {}), 1)
        << "the temporary file is removed";
    EXPECT_TRUE(WriteSaveFile(temp.Path(), WithCoins(6)).ok) << "the next save goes through";
    EXPECT_EQ(ReadSaveFile(temp.Path()).data.coins, 6);
}

TEST(SaveFile, FilesThatCannotBeReadAreReportedAsSuch) {
    TempFolder temp;
    const auto path = SaveFilePath(temp.Path());
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path&);
        const char* says;
    } cases[] = {
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
         "not a regular file"},
        {"too large",
         [](const std::filesystem::path& p) {
             WriteBytes(p, {}), std::filesystem::resize_file(p, kMaxSaveFileBytes + 1);
         },
         "more than a save file can be"},
        {"empty", [](const std::filesystem::path& p) { WriteBytes(p, {}); }, "truncated: the header"},
        {"text",
         [](const std::filesystem::path& p) {
             WriteBytes(p, {'{', '}'});
         },
         "not a message"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(path);
        c.make(path);
        LoadResult r = ReadSaveFile(temp.Path());
        EXPECT_EQ(r.status, LoadResult::Status::Unreadable) << c.name;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << c.name << ": " << r.error;
    }
}

TEST(SaveFile, KeepingAsideNeverOverwritesAnEarlierKeptFile) {
    TempFolder temp;
    const auto path = SaveFilePath(temp.Path());
    WriteBytes(path, {1, 2, 3});
    SaveResult first = WriteSaveFile(temp.Path(), WithCoins(1), {.keepExistingAside = true});
    ASSERT_TRUE(first.ok) << first.error;
    EXPECT_EQ(first.keptAside.filename(), "playerInfo.dat.unreadable");
    WriteBytes(path, {4, 5});
    SaveResult second = WriteSaveFile(temp.Path(), WithCoins(2), {.keepExistingAside = true});
    ASSERT_TRUE(second.ok) << second.error;
    EXPECT_EQ(second.keptAside.filename(), "playerInfo.dat.unreadable-2");
    EXPECT_EQ(ReadBytes(first.keptAside), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(ReadBytes(second.keptAside), (std::vector<uint8_t>{4, 5}));
    EXPECT_EQ(ReadSaveFile(temp.Path()).data.coins, 2);
}

} // namespace
} // namespace game
