#include "game/GameManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "engine/device/Device.hpp"
#include "engine/services/FolderLock.hpp"
#include "engine/services/SmallFile.hpp"
#include "game/PlayerOptions.hpp"
#include "game/SaveFile.hpp"
#include "game/Scenes.hpp"
#include "game/SystemMessager.hpp"

#include <algorithm>
#include <set>

namespace game {
namespace {
// Sleep timeout meaning "never sleep".
constexpr int kNeverSleep = -1;

// The callers told that there is no game manager: each is told once while there is none.
std::set<std::string, std::less<>>& ToldNoManager() {
    // Emptied whenever a manager is created or destroyed, so each new stretch without one is
    // logged afresh.
    static std::set<std::string, std::less<>> told;
    return told;
}
} // namespace

GameManager* GameManager::Shared(std::string_view who) {
    if (GameManager* live = manager.Get()) return live;
    // `emplace` reports true only for a name not yet in the set, so a caller that asks every frame
    // logs one line.
    if (ToldNoManager().emplace(who).second) sr::Log::Write(std::string(who) + ": no game manager, skipped");
    return nullptr;
}

// Defined here, where `FolderLock` is a complete type: the header only forward-declares it, and
// destroying the `unique_ptr` needs the full type.
GameManager::GameManager() = default;
GameManager::~GameManager() = default;

void GameManager::OnCreate() {
    if (!manager) {
        GetObject().KeepAcrossScenes();
        manager = this;
        ToldNoManager().clear();
        LockDataFolder();
    } else {
        // A reload of the main menu scene: the first instance stays with all its values.
        GetWorld().Destroy(GetObject());
    }
    // A duplicate instance gets here as well, since the branch above does not return.
    sr::Device& device = GetWorld().GetDevice();
    device.SetSleepTimeout(kNeverSleep);
    device.SetTargetFrameRate(tarFPS);
    // Has to come before OnStart, which takes `lastLevel` and the two sound switches from the
    // loaded values.
    Load();
}

void GameManager::OnStart() {
    selectedLevel = lastLevel;
    SetMixer("musVol", musicOn ? kStartOnDb : kOffDb);
    SetMixer("fxVol", fxOn ? kStartOnDb : kOffDb);
    if (manager == this && (savesOff_ || saveLeftAlone_))
        ShowSystemMessage(saveLeftAlone_ ? kSaveLeftAlonePrompt : kNotSavingPrompt);
}

void GameManager::OnUpdate() {
    sr::World& world = GetWorld();
    if (optionsSeen_ != OptionsRevision()) {
        optionsSeen_ = OptionsRevision();
        SetMixer("musVol", musicDb_);
        SetMixer("fxVol", fxDb_);
    }
    // The prompt lapses with its message: a later press asks again, so a press long after the first
    // never quits in the middle of something else.
    if (escapeButtonActive) {
        escapeTimer += world.GetTime().unscaledDelta;
        if (escapeTimer > kQuitPromptSeconds) escapeButtonActive = false;
    }
    if (!world.GetDevice().BackKeyPressed()) return;
    // In a stage the back key pauses (the pause panel's buttons take it); the quit is the menu's.
    if (world.SceneNumber() == kLevelScene || world.SceneNumber() == kArcadeScene) return;
    if (escapeButtonActive) {
        world.GetDevice().Quit();
        return;
    }
    escapeTimer = 0;
    escapeButtonActive = true;
    ShowSystemMessage(kQuitPrompt);
}

void GameManager::OnDestroy() {
    // A duplicate that goes away must leave the reference to the first instance alone.
    if (manager == this) {
        manager.Reset();
        ToldNoManager().clear();
    }
    folderLock_.reset();
}

void GameManager::LockDataFolder() {
    const auto folder = GetWorld().GetDevice().PersistentDataPath();
    folderLock_ = sr::files::LockDataFolder(folder);
    if (folderLock_->Held()) {
        // The folder is this game's alone now: what a killed save left can go, and a folder that
        // anyone may write in is closed.
        if (std::string tightened = sr::files::TightenOwnFolder(folder, 002); !tightened.empty())
            sr::Log::Write(tightened);
        if (int removed = sr::files::RemoveLeftoverTemporaryFiles(SaveFilePath(folder)); removed > 0)
            sr::Log::Write("Load: removed " + std::to_string(removed) +
                           " temporary files that interrupted saves left");
    }
    // A lock that cannot be taken for another reason keeps nobody out: saves go on and say why
    // they fail, if they do.
    if (!folderLock_->Busy()) return;
    savesOff_ = true;
    sr::Log::Write(folder.string() +
                   ": another game is using this data folder, so this one runs without saving");
}

void GameManager::TryTheLockAgain() {
    if (!savesOff_ || !folderLock_ || !folderLock_->TryAgain()) return;
    savesOff_ = false;
    sr::Log::Write(GetWorld().GetDevice().PersistentDataPath().string() +
                   ": the data folder is free now, so this game saves again");
    // The prompt says saving is off; it goes with the other holder.
    if (tempSystemMessage)
        if (auto* messager = tempSystemMessage->GetComponent<SystemMessager>();
            messager && messager->messageBoxT && messager->messageBoxT->text == kNotSavingPrompt)
            GetWorld().Destroy(*tempSystemMessage);
}

void GameManager::SetMixer(const char* parameter, float db) {
    const bool music = std::string_view(parameter) == "musVol";
    (music ? musicDb_ : fxDb_) = db;
    // The options screen's level lowers a switch that is on; off stays off.
    if (db > kOffDb)
        db = std::max(kOffDb, db + VolumeDb(music ? Options().musicVolume : Options().effectsVolume));
    if (mixer && !mixer->SetFloat(parameter, db))
        sr::Log::Write(std::string("mixer has no parameter ") + parameter);
}

void GameManager::ShowSystemMessage(const std::string& mes) {
    if (!systemMessageP) {
        sr::Log::Write("ShowSystemMessage: no message box template");
        return;
    }
    sr::Object& box = GetWorld().Instantiate(systemMessageP);
    tempSystemMessage = &box;
    if (auto* messager = box.GetComponent<SystemMessager>()) messager->ShowMessage(mes);
}

void GameManager::IsMusicOn(bool isOn) {
    musicOn = isOn;
    SetMixer("musVol", isOn ? kSwitchOnDb : kOffDb);
    Save();
}

void GameManager::IsFxOn(bool isOn) {
    fxOn = isOn;
    SetMixer("fxVol", isOn ? kSwitchOnDb : kOffDb);
    Save();
}

void GameManager::CreateAdMob() {
    if (!admobP) {
        sr::Log::Write("CreateAdMob: no advertising bridge template");
        return;
    }
    GetWorld().Instantiate(admobP);
}

void GameManager::Save() {
    TryTheLockAgain();
    if (savesOff_ || saveLeftAlone_) return;
    PlayerData data;
    SaveGame(data);
    const auto folder = GetWorld().GetDevice().PersistentDataPath();
    sr::Result<WrittenSave> written =
        WriteSaveFile(folder, data,
                      {.keepExistingAside = keepFileAside_,
                       .asideSuffix = fileIsNewer_ ? kNewerSuffix : kUnreadableSuffix});
    if (!written) {
        ++savesFailed_;
        sr::Log::Write(std::string("Save: ") + kSaveFileName +
                       " not written, the previous save is kept: " + written.GetError().message);
        return;
    }
    if (!written.Value().keptAside.empty())
        sr::Log::Write(std::string("Save: the ") + (fileIsNewer_ ? "newer version's" : "unreadable") +
                       " save file was kept as " + written.Value().keptAside.filename().string());
    keepFileAside_ = false;
    ++savesWritten_;
    sr::Trace::Event(GetWorld(), "save");
}

void GameManager::Load() {
    const auto folder = GetWorld().GetDevice().PersistentDataPath();
    auto leaveAlone = [&](const std::string& why) {
        sr::Log::Write(std::string("Load: ") + why + "; it is left as it is and this run is not saved");
        saveLeftAlone_ = true;
    };
    if (sr::Result<std::filesystem::path> target = SaveTarget(folder); !target)
        return leaveAlone(target.GetError().message);
    sr::Result<LoadedSave> read = ReadSaveFile(folder);
    if (read.Missing()) return;
    if (!read && SaveFileForbidden(folder))
        return leaveAlone(std::string(kSaveFileName) + " may not be read by this user");
    if (!read) {
        sr::Log::Write(std::string("Load: ") + kSaveFileName +
                       " is unreadable, keeping the starting values: " + read.GetError().message);
        keepFileAside_ = true;
        fileIsNewer_ = false;
        return;
    }
    const LoadedSave& file = read.Value();
    LoadGame(file.data);
    if (!file.unknownMembers.empty()) {
        // A newer version wrote members this one would drop at its save: keep its file.
        sr::Log::Write(std::string("Load: ") + kSaveFileName + " holds " +
                       std::to_string(file.unknownMembers.size()) +
                       " members this version does not know (first '" + file.unknownMembers[0] +
                       "'); the file is kept aside at the next save");
        keepFileAside_ = true;
        fileIsNewer_ = true;
    }
}

void GameManager::SaveGame(PlayerData& data) const {
    data = *this;
}

void GameManager::LoadGame(const PlayerData& data) {
    static_cast<PlayerData&>(*this) = data;
}

} // namespace game
