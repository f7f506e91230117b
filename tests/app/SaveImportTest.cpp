#include "app/SaveImport.hpp"
#include "game/PlayerDataRecord.hpp"
#include "game/SaveFile.hpp"
#include "tests/support/Files.hpp"

#include <gtest/gtest.h>

namespace {

// Imports the bytes of a save into a folder that already holds one, and checks that they either
// replace the old file whole or leave it as it was. SaveBytes encodes default player data with the
// given coins, so the tests have good bytes to import or to damage.
std::vector<uint8_t> SaveBytes(int coins) {
    game::PlayerData data;
    data.coins = coins;
    return game::EncodePlayerData(data).Value();
}

TEST(SaveImport, AWholeSaveReplacesTheOldOneByteForByte) {
    sr::test::TempFolder folder;
    ASSERT_TRUE(game::WriteSaveFile(folder.Path(), game::PlayerData{}));
    const std::vector<uint8_t> brought = SaveBytes(1234);
    ASSERT_TRUE(app::ImportSave(brought, folder.Path()));
    // The raw bytes are compared before the save is decoded, so a save that was read and encoded
    // again in another form would fail.
    const std::string stored = sr::test::ReadWhole(game::SaveFilePath(folder.Path()));
    EXPECT_EQ(stored, std::string(brought.begin(), brought.end()));
    sr::Result<game::LoadedSave> read = game::ReadSaveFile(folder.Path());
    ASSERT_TRUE(read);
    EXPECT_EQ(read.Value().data.coins, 1234);
}

TEST(SaveImport, ADamagedFileIsRefusedAndTheOldSaveKept) {
    // Both start as a good save and get one kind of damage: half the length, or the first byte
    // with its eight bits turned over.
    std::vector<uint8_t> cut = SaveBytes(5);
    cut.resize(cut.size() / 2);
    std::vector<uint8_t> flipped = SaveBytes(5);
    flipped[0] ^= 0xff;
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* says;
    } cases[] = {
        {"empty", {}, "empty"},
        {"cut short", cut, "not a save file"},
        {"a wrong first byte", flipped, "not a save file"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "not a save file"},
        {"too large", std::vector<uint8_t>(game::kMaxSaveFileBytes + 1, 0), "larger"},
    };
    for (const auto& c : cases) {
        // A new folder with a save in it for each case, so none depends on what an earlier import
        // left.
        sr::test::TempFolder folder;
        ASSERT_TRUE(game::WriteSaveFile(folder.Path(), game::PlayerData{}));
        const std::string before = sr::test::ReadWhole(game::SaveFilePath(folder.Path()));
        sr::Result<> imported = app::ImportSave(c.bytes, folder.Path());
        ASSERT_FALSE(imported) << c.what;
        EXPECT_NE(imported.GetError().message.find("the old save is kept"), std::string::npos) << c.what;
        EXPECT_NE(imported.GetError().message.find(c.says), std::string::npos) << imported.GetError().message;
        EXPECT_EQ(sr::test::ReadWhole(game::SaveFilePath(folder.Path())), before) << c.what;
    }
}

} // namespace
