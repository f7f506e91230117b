// The game manager: one instance across scene loads, the save file at creation and on demand,
// the mixer levels of the sound switches, and the two-press quit on the back key.

#include "engine/audio/AudioMixer.hpp"
#include "engine/services/FolderLock.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/PlayerDataRecord.hpp"
#include "game/SaveFile.hpp"
#include "game/SystemMessager.hpp"
#include "level/Hud.hpp"
#include "level/PlayManager.hpp"
#include "menu/City.hpp"
#include "menu/ComebackTimer.hpp"
#include "menu/CustomChar.hpp"
#include "menu/Levels.hpp"
#include "menu/MainMenu.hpp"
#include "menu/RateUs.hpp"
#include "menu/Upgrades.hpp"
#include "tests/game/GameTestWorld.hpp"
#include "tests/game/HostileSaves.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace game {
namespace {

using test::GameTestWorld;

// Has the manager copy its present values into a record, without touching the disk, so a test can
// compare them all with one equality check.
PlayerData Saved(const GameManager& m) {
    PlayerData d;
    m.SaveGame(d);
    return d;
}

/// A record with every member away from the designer's values.
PlayerData Progress() {
    // Starts from the designer's record and moves the values away from it, so a field that saving
    // or loading forgets shows up as a difference.
    PlayerData d = content::StartingRecord();
    d.shields = 3;
    d.coils = -4;
    d.selectedSkin = 2;
    d.endlessDoneCount = 17;
    d.lastLevel = 26;
    d.totalLevelNum = 41;
    d.selectedChar = 1;
    // The largest 32-bit value, paired with the smallest one in userAge, checks that whole numbers
    // keep their full range in the file.
    d.coins = 2147483647;
    d.highScore = 250001;
    d.polisOutfit = 4;
    d.ghostOutfit = 5;
    d.lightOutfit = 6;
    // Written as a subtraction because 2147483648 alone does not fit an int, and the minus sign
    // would be applied to it afterwards.
    d.userAge = -2147483647 - 1;
    d.tutoDone = d.fightTutoShowed = d.jumpTutoShowed = d.firstTimeGeted = d.comeBackGeted = true;
    d.isRated = d.ageGeted = d.noAds = d.flyTaken = d.shieldTaken = d.coinTaken = d.coilSTaken = true;
    d.pizzaTaken = true;
    d.fxOn = d.musicOn = d.lockG = d.lockL = false;
    // The arrays cover different shapes: shorter than the designer's, absent, empty and filled.
    // Absent and empty must stay apart after a round trip.
    d.coinStars = std::vector<int32_t>{2, 1, 0};
    d.policePowers = std::nullopt;
    d.ghostPowers = std::vector<int32_t>{};
    d.lightPowers = std::vector<int32_t>{9, 9, 9, 9, 9};
    d.skins = std::vector<bool>{true, true};
    // The kind is stored beside the number, so a time that came back with the right number but
    // another kind would fail the comparison.
    d.firstOpenTime = {638000000000000000, DateTimeKind::Local};
    return d;
}

TEST(GameManager, ASecondInstanceRemovesItselfAndTheFirstKeepsEveryValue) {
    GameTestWorld t;
    // Each load of this scene makes a manager of its own, so the second load brings a rival for
    // the one that was kept.
    t.world.RegisterScene(0, [](sr::World& w) { w.Instantiate(content::GameManagerTemplate()); });
    t.world.LoadScene(0);
    t.Frames(2);
    GameManager* first = GameManager::manager.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GetObject().KeptAcrossScenes());
    EXPECT_EQ(t.device.sleepTimeout, -1);
    EXPECT_EQ(t.device.targetFrameRate, 60);
    // A mix of saved fields and of fields that live in memory only, such as selectedLevel and
    // lastMusic. A newcomer that took over could not get those back from the file.
    first->coins = 44;
    first->tutoDone = true;
    first->selectedLevel = 7;
    first->lastMusic = 2;
    first->goToUpgrades = true;

    t.world.LoadScene(0);
    t.Frames(3);
    // The count shows that the second instance is really gone, and the pointer checks show that
    // the first is the one that stayed.
    auto managers = t.world.FindAll<GameManager>();
    ASSERT_EQ(managers.size(), 1u);
    EXPECT_EQ(managers[0], first);
    EXPECT_EQ(GameManager::manager.Get(), first);
    EXPECT_EQ(first->coins, 44);
    EXPECT_TRUE(first->tutoDone);
    EXPECT_EQ(first->selectedLevel, 7);
    EXPECT_EQ(first->lastMusic, 2);
    EXPECT_TRUE(first->goToUpgrades);
}

TEST(GameManager, AFreshInstallKeepsTheDesignersValuesAndTheFirstSaveWritesThem) {
    GameTestWorld t;
    GameManager& m = t.MakeManager();
    EXPECT_EQ(Saved(m), content::StartingRecord());
    // Creating a manager without a save writes nothing; the file appears with the first call to
    // Save.
    EXPECT_FALSE(std::filesystem::exists(t.SavePath()));
    m.Save();
    sr::Result<LoadedSave> file = ReadSaveFile(t.folder.Path());
    ASSERT_TRUE(file) << file.GetError().message;
    EXPECT_EQ(file.Value().data, content::StartingRecord());
}

TEST(GameManager, LoadTakesEverySavedFieldAndItsArraysWholeAndLeavesTheOthers) {
    GameTestWorld t;
    // The file has to be there before the manager is made, because loading happens at creation.
    ASSERT_TRUE(WriteSaveFile(t.folder.Path(), Progress()));
    GameManager& m = t.MakeManager();
    EXPECT_EQ(Saved(m), Progress());
    EXPECT_EQ(m.coinStars->size(), 3u) << "the file's shorter array replaces the designer's";
    // The empty optional is the saved state of policePowers. The designer's array must not be put
    // back in its place, just as the empty ghostPowers must not turn into an absent one.
    EXPECT_FALSE(m.policePowers.has_value());
    EXPECT_TRUE(m.ghostPowers.has_value() && m.ghostPowers->empty());
    // Fields the file does not carry keep the designer's values.
    EXPECT_EQ(m.selectedLevel, 0);
    EXPECT_EQ(m.lastMusic, content::kNoTrackYet);
    EXPECT_FALSE(m.goToUpgrades);
    EXPECT_FALSE(m.playing);
    EXPECT_EQ(m.tarFPS, content::kTargetFrameRate);
    // selectedLevel is still 0 straight after creation, as checked above, and takes the value 26
    // by the time the first frame has run.
    t.Frames(1);
    EXPECT_EQ(m.selectedLevel, 26) << "selectedLevel follows lastLevel before the first frame";

    m.coins = 1;
    m.Save();
    EXPECT_EQ(ReadSaveFile(t.folder.Path()).Value().data.coins, 1);
}

TEST(GameManager, AnUnreadableFileChangesNothingAndIsKeptAsideAtTheNextSave) {
    const std::vector<uint8_t> good = EncodePlayerData(Progress()).Value();
    std::vector<uint8_t> truncated(good.begin(), good.end() - 30);
    // The class record's member count (after the header, the library record, the record type, the
    // object id and the class name), its top byte set: far more members than the file holds.
    constexpr size_t kMemberCountAt = 17 + (1 + 4 + 1 + kPlayerDataLibrary.size()) + (1 + 4 + 1 + 10);
    // Each damaged copy starts from a good file and breaks one thing, so the reader gets well into
    // the file before it meets the fault.
    std::vector<uint8_t> badCount = good;
    // The count takes four bytes with the lowest first, so the fourth is the top one. With 0x7F
    // there it is at least 2,130,706,432 and still positive as a signed number, so a check for
    // negative counts alone would let it pass.
    badCount[kMemberCountAt + 3] = 0x7F;
    // Cuts off the final byte and puts 99 in its place, so the length stays right and just the
    // closing record is wrong.
    std::vector<uint8_t> badRecord(good.begin(), good.end() - 1); // an unknown record for the message end
    badRecord.push_back(99);
    for (const auto& damaged : {badCount, badRecord, truncated}) {
        GameTestWorld t;
        test::WriteBytes(t.SavePath(), damaged);
        GameManager& m = t.MakeManager();
        // A reader that filled the manager as it went along would leave some of Progress() behind
        // here. The full comparison shows that nothing is taken over from a file that fails part
        // of the way.
        EXPECT_EQ(Saved(m), content::StartingRecord());
        EXPECT_TRUE(t.Logged("Load: playerInfo.dat is unreadable, keeping the starting values: byte"));
    }
    GameTestWorld t;
    const std::vector<uint8_t>& damaged = truncated;
    test::WriteBytes(t.SavePath(), damaged);
    GameManager& m = t.MakeManager();
    // Loading alone must not move or change the file, so the player's damaged data is still there
    // if the game ends without saving.
    EXPECT_EQ(test::ReadBytes(t.SavePath()), damaged) << "the file stays until a save";

    m.coins = 9;
    m.Save();
    // The old bytes are moved aside whole before the new save takes the name, so both can be read
    // afterwards.
    EXPECT_EQ(test::ReadBytes(t.folder.Path() / "playerInfo.dat.unreadable"), damaged);
    EXPECT_EQ(ReadSaveFile(t.folder.Path()).Value().data.coins, 9);
    EXPECT_TRUE(t.Logged("kept as playerInfo.dat.unreadable"));
    m.Save();
    EXPECT_FALSE(std::filesystem::exists(t.folder.Path() / "playerInfo.dat.unreadable-2"))
        << "a readable file is simply replaced";
}

TEST(GameManager, AFailedSaveIsLoggedAndPlayGoesOnWithThePreviousFile) {
    GameTestWorld t;
    GameManager& m = t.MakeManager();
    m.Save();
    const auto before = test::ReadBytes(t.SavePath());
    {
        // While this object lives a file may not grow past 64 bytes, so the save that the switch
        // starts runs out of room. The limit ends with the block, before the checks below.
        test::FileSizeLimit full(64);
        m.IsMusicOn(false);
    }
    EXPECT_TRUE(t.Logged("Save: playerInfo.dat not written, the previous save is kept"));
    // A byte for byte match shows that the failed attempt did not write into the existing file,
    // not even in part.
    EXPECT_EQ(test::ReadBytes(t.SavePath()), before);
    EXPECT_FALSE(m.musicOn) << "the switch itself took effect";
    t.Frames(2);
}

TEST(GameManager, ANewerVersionsFileLoadsWhatItKnowsAndIsKeptAsideBeforeTheFirstSave) {
    GameTestWorld t;
    const std::vector<uint8_t> newer = test::hostile::WideRoot(3); // three members it does not know
    test::WriteBytes(t.SavePath(), newer);
    GameManager& m = t.MakeManager();
    // The members the reader knows hold the starting values here, so they load as usual, and the
    // three extra ones are reported instead of failing the load.
    EXPECT_EQ(Saved(m), content::StartingRecord());
    EXPECT_TRUE(t.Logged("holds 3 members this version does not know (first 'x0')"));
    m.coins = 77;
    m.Save();
    // Saving writes known members alone, so the extra ones would be lost without this copy.
    EXPECT_EQ(test::ReadBytes(t.folder.Path() / "playerInfo.dat.newer"), newer) << "kept whole";
    EXPECT_TRUE(t.Logged("Save: the newer version's save file was kept as playerInfo.dat.newer"));
    EXPECT_EQ(ReadSaveFile(t.folder.Path()).Value().data.coins, 77);
    // The file on disk is now one this version wrote, with nothing unknown in it, so a second save
    // has no reason to set another copy aside.
    m.Save();
    EXPECT_FALSE(std::filesystem::exists(t.folder.Path() / "playerInfo.dat.newer-2")) << "only once";
}

TEST(GameManager, ASecondGameOnAFolderInUseRunsWithoutSavingAndSaysSo) {
    GameTestWorld t;
    ASSERT_TRUE(WriteSaveFile(t.folder.Path(), Progress()));
    const auto before = test::ReadBytes(t.SavePath());
    // The lock sits in an optional so that reset() can release it halfway through the test, which
    // stands for the first game ending.
    std::optional<sr::files::FolderLock> firstGame(t.folder.Path());
    ASSERT_TRUE(firstGame->Held());
    GameManager& m = t.MakeManager();
    EXPECT_FALSE(m.SavesEnabled());
    // Reading needs no lock, so the second game starts from the real progress although it may not
    // write.
    EXPECT_EQ(Saved(m), Progress()) << "it still loads the player's progress";
    t.Frames(1);
    EXPECT_TRUE(t.Logged("another game is using this data folder, so this one runs without saving"));
    ASSERT_TRUE(m.tempSystemMessage);
    auto* messager = m.tempSystemMessage->GetComponent<SystemMessager>();
    ASSERT_TRUE(messager && messager->messageBoxT);
    EXPECT_EQ(messager->messageBoxT->text, GameManager::kNotSavingPrompt);
    m.coins = 1;
    // The switch saves on its own, so both that path and the direct call to Save are tried while
    // the folder is held.
    m.IsMusicOn(false);
    m.Save();
    EXPECT_EQ(test::ReadBytes(t.SavePath()), before) << "the first game's file is untouched";
    // The save file is the one entry in the folder, so the refused saves left no temporary file
    // behind and the lock shows no file of its own there.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.folder.Path()), {}), 1);

    // The first game holds the folder while it runs: nobody else gets it.
    firstGame.reset();
    // The old manager has to go first, and the frame after it completes the removal; otherwise the
    // next one would count as a second instance and remove itself.
    GameManager::manager->GetObject().GetWorld().Destroy(GameManager::manager->GetObject());
    t.Frames(1);
    GameManager& holder = t.MakeManager();
    EXPECT_TRUE(holder.SavesEnabled());
    // A separate lock object finds the folder busy, which shows that the new manager took the lock
    // and still has it.
    EXPECT_TRUE(sr::files::FolderLock(t.folder.Path()).Busy());
    holder.Save();
    // The coins are those of Progress(), not the 1 set earlier: that change lived in the manager
    // that could not save and went with it.
    EXPECT_EQ(ReadSaveFile(t.folder.Path()).Value().data.coins, Progress().coins);
}

TEST(GameManager, AGameStartedBesideABriefHolderSavesOnceTheLockIsFree) {
    // A `save edit` holds the folder for a moment; a game launched in that moment saves later.
    GameTestWorld t;
    std::optional<sr::files::FolderLock> edit(t.folder.Path());
    GameManager& m = t.MakeManager();
    t.Frames(1);
    ASSERT_FALSE(m.SavesEnabled());
    m.coins = 5;
    // This save is turned down and not kept for later, so the 5 coins are never written; the file
    // ends up with the 6 set after the lock is free.
    m.Save();
    EXPECT_FALSE(std::filesystem::exists(t.SavePath())) << "not while the edit holds the folder";
    EXPECT_TRUE(m.tempSystemMessage) << "the prompt shows";

    edit.reset();
    m.coins = 6;
    // Once the other holder is gone, this save and one frame are enough to take the lock, write
    // the file and clear the prompt. No restart is needed.
    m.Save();
    t.Frames(1);
    EXPECT_TRUE(m.SavesEnabled());
    EXPECT_FALSE(m.tempSystemMessage) << "the prompt went with the other holder";
    EXPECT_TRUE(t.Logged("the data folder is free now, so this game saves again"));
    EXPECT_EQ(ReadSaveFile(t.folder.Path()).Value().data.coins, 6);
    EXPECT_TRUE(sr::files::FolderLock(t.folder.Path()).Busy()) << "and it holds the folder from now on";
}

TEST(GameManager, WhatKilledSavesAndDamagedFilesLeftIsCleanedAtTheStart) {
    namespace fs = std::filesystem;
    GameTestWorld t;
    const fs::path dir = t.folder.Path();
    // Opens the folder to everyone, so the start has something to tighten: the checks below expect
    // 0700.
    fs::permissions(dir, fs::perms(0777));
    // mkostemp fills in six characters, as in a1B2c3. The ending notmine has seven, so that file
    // must be left alone.
    test::WriteBytes(dir / "playerInfo.dat.tmp-a1B2c3", {1, 2});
    test::WriteBytes(dir / "playerInfo.dat.tmp-notmine", {1, 2}); // not a name mkostemp makes
    // An older version refused every save once a hundred damaged files stood aside.
    for (int n = 1; n <= 100; ++n)
        test::WriteBytes(
            dir / ("playerInfo.dat.unreadable" + (n == 1 ? std::string() : "-" + std::to_string(n))), {9});
    // The save itself is damaged too, with bytes unlike the {9} in the old files, so it can be
    // recognised once it has been set aside.
    test::WriteBytes(t.SavePath(), {0, 1, 2});
    GameManager& m = t.MakeManager();
    EXPECT_TRUE(t.Logged("removed 1 temporary files that interrupted saves left"));
    EXPECT_TRUE(t.Logged("was open to others (0777); it is now its user's alone (0700)"));
    EXPECT_EQ(fs::status(dir).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(dir / "playerInfo.dat.tmp-a1B2c3"));
    EXPECT_TRUE(fs::exists(dir / "playerInfo.dat.tmp-notmine"));
    m.Save();
    // Shows that a hundred older copies no longer keep the save from being written. The folder is
    // counted only after that.
    ASSERT_EQ(m.SavesWritten(), 1);
    int kept = 0;
    bool newestKept = false;
    // Counts the names that begin with the prefix; rfind with position 0 matches at the start
    // alone. Of the 100 old files and the one just set aside, 10 may stay, and the newest must be
    // among them.
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("playerInfo.dat.unreadable", 0) == 0) {
            ++kept;
            newestKept = newestKept || test::ReadBytes(e.path()) == std::vector<uint8_t>{0, 1, 2};
        }
    EXPECT_EQ(kept, 10);
    EXPECT_TRUE(newestKept);
}

TEST(GameManager, ALinkedSaveIsWrittenThroughOnlyToARegularFileOfTheUsersOwn) {
    namespace fs = std::filesystem;
    {
        GameTestWorld t;
        test::TempFolder elsewhere;
        const fs::path real = elsewhere.Path() / "real.dat";
        ASSERT_TRUE(WriteSaveFile(elsewhere.Path(), Progress()));
        // The record is written under its usual name and then renamed, so the link is the one way
        // the game can reach it.
        fs::rename(SaveFilePath(elsewhere.Path()), real);
        fs::create_symlink(real, t.SavePath());
        GameManager& m = t.MakeManager();
        EXPECT_EQ(Saved(m), Progress());
        m.coins = 9;
        m.Save();
        EXPECT_TRUE(fs::is_symlink(t.SavePath())) << "the link stays";
        // The new file must replace the target in the target's own folder. A leftover temporary
        // file would make the count 2.
        EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere.Path()), {}), 1)
            << "the target replaced, no leftovers";
        sr::Result<LoadedSave> back = ReadSaveFile(t.folder.Path());
        ASSERT_TRUE(back);
        EXPECT_EQ(back.Value().data.coins, 9);
    }
    // The first target exists but is a device, not a regular file. The second does not exist at
    // all, so that link points nowhere. Both must switch saving off.
    for (const char* target : {"/dev/null", "/nonexistent/playerInfo.dat"}) {
        GameTestWorld t;
        fs::create_symlink(target, t.SavePath());
        GameManager& m = t.MakeManager();
        t.Frames(1);
        EXPECT_FALSE(m.SavesEnabled()) << target;
        EXPECT_TRUE(t.Logged("which is not a regular file in a folder of yours; it is left as it is"))
            << target;
        m.Save();
        // The link still names the same target, so the refused save neither replaced it with a
        // plain file nor pointed it elsewhere.
        EXPECT_EQ(fs::read_symlink(t.SavePath()), target);
        ASSERT_TRUE(m.tempSystemMessage);
        // This prompt is a different one from the text for a folder in use, so the player is told
        // which of the two reasons applies.
        EXPECT_EQ(m.tempSystemMessage->GetComponent<SystemMessager>()->messageBoxT->text,
                  GameManager::kSaveLeftAlonePrompt);
    }
}

TEST(GameManager, ASaveThisUserMayNotReadIsLeftWhereItIsAndTheRunIsNotSaved) {
    // File permissions do not stop the superuser from reading, so taking them away would prove
    // nothing in this process. The check runs in a child that gives up its rights.
    if (::geteuid() == 0) {
        // The superuser may read any file, and the game's world is not made as another user
        // here: a child as an ordinary user checks that such a file is told apart from damage.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const uid_t nobody = 65534;
            // The group has to change first: once the user id is dropped, the process may no
            // longer change its group. Exit code 3 means the setup failed, not the check.
            if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(3);
            bool ok = false;
            try {
                // The folder is made after the change of user, so the child owns it. It is removed
                // when the try block ends, which is needed because _exit runs no destructors.
                const test::TempFolder folder;
                ok = static_cast<bool>(WriteSaveFile(folder.Path(), Progress()));
                std::filesystem::permissions(SaveFilePath(folder.Path()), std::filesystem::perms::none);
                // Both halves matter: the read must fail, and the reason must be reported as
                // forbidden, so the file is not taken for a damaged one and moved aside.
                ok = ok && !ReadSaveFile(folder.Path()) && SaveFileForbidden(folder.Path());
            } catch (const std::exception&) {
                ::_exit(3); // no folder of its own to be had
            }
            ::_exit(ok ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child ended by a signal has no exit code to read, so that counts as a failure before
        // the code is looked at.
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "no ordinary user with a folder of its own here";
        // Code 1 from the child fails the test here. With 0 it is still marked as skipped, since
        // the part with a running game was not tried.
        EXPECT_EQ(WEXITSTATUS(status), 0);
        GTEST_SKIP() << "the game's run on such a file needs an ordinary user";
    }
    GameTestWorld t;
    ASSERT_TRUE(WriteSaveFile(t.folder.Path(), Progress()));
    std::filesystem::permissions(t.SavePath(), std::filesystem::perms::none);
    GameManager& m = t.MakeManager();
    EXPECT_FALSE(m.SavesEnabled());
    EXPECT_TRUE(t.Logged("playerInfo.dat may not be read by this user; it is left as it is"));
    m.Save();
    // Reading is allowed again just for the comparison, which shows that the refused save left the
    // contents as they were.
    std::filesystem::permissions(t.SavePath(), std::filesystem::perms::owner_read);
    EXPECT_EQ(ReadSaveFile(t.folder.Path()).Value().data, Progress());
    EXPECT_FALSE(std::filesystem::exists(t.folder.Path() / "playerInfo.dat.unreadable"));
}

TEST(GameManager, SoundSwitchesSetTheMixerAndSave) {
    struct Case {
        bool musicOn, fxOn;
        float musVol, fxVol;
    } cases[] = {{true, true, 1.0f, 1.0f}, {false, true, -80.0f, 1.0f}, {true, false, 1.0f, -80.0f}};
    for (const Case& c : cases) {
        GameTestWorld t;
        PlayerData d = content::StartingRecord();
        d.musicOn = c.musicOn;
        d.fxOn = c.fxOn;
        ASSERT_TRUE(WriteSaveFile(t.folder.Path(), d));
        GameManager& m = t.MakeManager();
        // The levels are read after the first frame, when the manager has started, and not
        // straight after it was made.
        t.Frames(1);
        EXPECT_EQ(m.mixer->GetFloat("musVol"), c.musVol);
        EXPECT_EQ(m.mixer->GetFloat("fxVol"), c.fxVol);
    }
    GameTestWorld t;
    GameManager& m = t.MakeManager();
    t.Frames(1);
    m.IsMusicOn(false);
    EXPECT_EQ(m.mixer->GetFloat("musVol"), -80.0f);
    EXPECT_FALSE(ReadSaveFile(t.folder.Path()).Value().data.musicOn) << "saved at once";
    m.IsMusicOn(true);
    // Turning the music on by the switch sets 3, not the 1 that a start with music on gives. The
    // two ways differ, and the tests hold both values fixed.
    EXPECT_EQ(m.mixer->GetFloat("musVol"), 3.0f);
    EXPECT_TRUE(ReadSaveFile(t.folder.Path()).Value().data.musicOn);
    m.IsFxOn(false);
    EXPECT_EQ(m.mixer->GetFloat("fxVol"), -80.0f);
    EXPECT_FALSE(ReadSaveFile(t.folder.Path()).Value().data.fxOn);
    m.IsFxOn(true);
    EXPECT_EQ(m.mixer->GetFloat("fxVol"), 3.0f);
}

// The quit prompt lapses with its message: a second press while it is up quits, a later one
// prompts again (a press half a minute later must not end a run).
TEST(GameManager, BackKeyQuitsOnlyWithinThePromptsTwoSeconds) {
    struct Case {
        int framesBetween; // real-time frames of 1/60 s between the two presses
        bool quits;
    };
    // The gaps are 0.5 s, about 1.92 s, about 2.08 s and about 33 s. The middle two sit close on
    // either side of the 2 s limit.
    for (const Case c : {Case{30, true}, Case{115, true}, Case{125, false}, Case{2000, false}}) {
        SCOPED_TRACE(c.framesBetween);
        GameTestWorld t;
        GameManager& m = t.MakeManager();
        t.Frames(1);
        // With game time stopped, a prompt that counted game time would stay up for good and the
        // two later cases would quit.
        t.world.SetTimeScale(0); // the prompt counts real time
        t.device.backKey = true;
        t.Frames(1);
        // The key is down for a single frame, so the press is not still there in the next one,
        // where it could be taken for the second.
        t.device.backKey = false;
        EXPECT_TRUE(m.escapeButtonActive);
        // The first press arms the quit and shows the message, but must not quit by itself.
        EXPECT_FALSE(t.device.quit);
        sr::Object* box = m.tempSystemMessage.Get();
        ASSERT_NE(box, nullptr);
        auto* messager = box->GetComponent<SystemMessager>();
        ASSERT_NE(messager, nullptr);
        ASSERT_TRUE(messager->messageBoxT);
        EXPECT_EQ(messager->messageBoxT->text, "Press again for quit");
        t.Frames(c.framesBetween);
        EXPECT_EQ(bool(m.tempSystemMessage), c.quits) << "the message lasts 2 s of real time";
        t.device.backKey = true;
        t.Frames(1);
        t.device.backKey = false;
        EXPECT_EQ(t.device.quit, c.quits);
        // After a press that came too late the prompt is armed once more, just as after the first
        // press, so the player gets a new 2 s.
        if (!c.quits) {
            EXPECT_TRUE(m.escapeButtonActive) << "prompted again";
            EXPECT_TRUE(m.tempSystemMessage);
        }
    }
}

// Counts the log lines equal to the whole text. A comparison gives 0 or 1, so adding it up gives
// the number of matches.
size_t LinesWith(const std::string& text) {
    size_t n = 0;
    for (const auto& line : sr::Log::Lines())
        n += line == text;
    return n;
}

// A scene started without the main menu scene has no game manager: each component that reads
// the shared values says so once and skips what needs them; none follows the empty handle.
TEST(GameManager, WithoutOneEachReaderSaysSoOnceAndSkipsWhatNeedsIt) {
    GameTestWorld t;
    // The test means nothing if a manager from an earlier test is still about, so it stops here in
    // that case.
    ASSERT_FALSE(GameManager::manager);
    sr::Object& o = t.world.CreateObject("screens without a game");
    auto& hud = o.AddComponent<Hud>();
    auto& menu = o.AddComponent<MainMenu>();
    auto& city = o.AddComponent<City>();
    auto& shop = o.AddComponent<Upgrades>();
    auto& outfits = o.AddComponent<CustomChar>();
    auto& rate = o.AddComponent<RateUs>();
    o.AddComponent<ComebackTimer>();
    o.AddComponent<Levels>();
    o.AddComponent<PlayManager>();
    // Runs the components' start steps, which give the OnStart and Prepare lines expected below.
    // The button handlers are called by hand after that.
    t.Frames(2);
    hud.FxCheckBox();
    hud.PausePlay(1);
    hud.GotoUpgradesButton();
    hud.ShowNextPanel();
    menu.SaveSettings();
    city.GoButton();
    shop.BuyButton();
    outfits.OutfitButton(1);
    rate.RateButtons(0);
    for (const char* who :
         {"Hud::OnStart", "MainMenu::OnStart", "ComebackTimer::OnStart", "Levels::Prepare",
          "PlayManager::OnStart", "Upgrades::Prepare", "Hud::FxCheckBox", "Hud::PausePlay",
          "Hud::GotoUpgradesButton", "Hud::ShowNextPanel", "MainMenu::SaveSettings", "City::GoButton",
          "Upgrades::BuyButton", "CustomChar::OutfitButton", "RateUs::RateButtons"})
        EXPECT_EQ(LinesWith(std::string(who) + ": no game manager, skipped"), 1u) << who;
    // The same handler is called again and more frames run, yet the count stays at 1. A reader
    // asked in each frame would otherwise fill the log.
    hud.FxCheckBox();
    t.Frames(2);
    EXPECT_EQ(LinesWith("Hud::FxCheckBox: no game manager, skipped"), 1u) << "each reader is told once";

    // A game manager made later is the one they find; once it is gone they are told again.
    GameManager& m = t.MakeManager();
    // The argument is the name under which a reader is told. With a manager present the call
    // returns it and adds no line.
    EXPECT_EQ(GameManager::Shared("Hud::FxCheckBox"), &m);
    t.world.Destroy(m.GetObject());
    // The manager is gone from the world after this frame, and the shared handle must then read as
    // empty instead of pointing at the old object.
    t.Frames(1);
    EXPECT_EQ(GameManager::Shared("Hud::FxCheckBox"), nullptr);
    // One line from the first spell without a manager and one from this call: the note that a
    // reader was told does not outlast the manager that came between.
    EXPECT_EQ(LinesWith("Hud::FxCheckBox: no game manager, skipped"), 2u);
}

} // namespace
} // namespace game
