#pragma once
/// The game manager: the one object that lives for the whole run and owns every value that
/// outlives a scene. Every other component reaches it through `GameManager::Shared`.
///
/// It stands in the main menu scene, on an object kept across scenes. At creation the first
/// instance becomes `manager`; a later one (each reload of the main menu scene brings one)
/// destroys its own object. Each instance then keeps the screen awake, sets the frame-rate target
/// and loads the save file. Before the first frame it applies the sound switches to the mixer;
/// every frame it turns the back key into a two-press quit in the menus: a second press within
/// the prompt's 2 seconds quits, a later one prompts again.
///
/// The saved fields are the save record's: `PlayerData` is a base of the game manager, so each
/// is written once (game/PlayerData.hpp) and reached as `manager->coins` all the same. The fields
/// declared here are not saved. The main menu scene's data gives every field its starting value
/// (content/game/GameManagerStart.hpp); nothing here sets them beyond the plain zeros.

#include "engine/audio/AudioMixer.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Template.hpp"
#include "game/PlayerData.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace sr {
class Object;
namespace files {
class DataLock;
}
} // namespace sr

namespace game {

class GameManager : public sr::Component, public PlayerData {
public:
    /// The live game manager: empty until the first one is created and after it is destroyed.
    /// Read it through `Shared`, which says so when it is empty.
    static inline sr::Ref<GameManager> manager;
    /// The live game manager, or nullptr while there is none (a scene started without the main
    /// menu scene, which makes it): then one log line, "<who>: no game manager, skipped", the
    /// first time each `who` asks, and the caller skips what needs it. Where no game manager is the
    /// normal case (a hero or a bomber in a test of its own), `manager.Get()` asks without a word.
    static GameManager* Shared(std::string_view who);

    /// Mixer levels: a switch turned on later, on at start-up, and off.
    static constexpr float kSwitchOnDb = 3.0f;
    static constexpr float kStartOnDb = 1.0f;
    static constexpr float kOffDb = -80.0f;
    static constexpr const char* kQuitPrompt = "Press again for quit";
    /// How long after the prompt a second press of the back key quits: as long as it is shown.
    static constexpr float kQuitPromptSeconds = 2.0f;
    /// Shown when another game holds the data folder.
    static constexpr const char* kNotSavingPrompt = "Another game is using this save: progress is not saved";
    static constexpr const char* kSaveLeftAlonePrompt = "The save file cannot be used: progress is not saved";

    sr::ObjectTemplate admobP;             ///< the advertising bridge's template (CreateAdMob)
    sr::ObjectTemplate systemMessageP;     ///< the system message box's template
    std::shared_ptr<sr::AudioMixer> mixer; ///< exposes "musVol" and "fxVol", in decibels; the switches'
                                           ///< levels, lowered by the options' volumes
    int32_t selectedLevel = 0;             ///< the level chosen to play; `lastLevel` before the first frame
    int32_t lastMusic = 0;                 ///< the track drawn last, so that the next one is another
    int32_t tarFPS = 0;                    ///< target frame rate, frames per second
    bool goToUpgrades = false;
    bool playing = false;
    float escapeTimer = 0;           ///< real seconds since the quit prompt
    bool escapeButtonActive = false; ///< the prompt is up: the next press quits
    sr::Ref<sr::Object> tempSystemMessage;

    /// Makes a system message box from `systemMessageP` and shows `mes` in it for 2 seconds.
    void ShowSystemMessage(const std::string& mes);
    /// Sets `musicOn`, "musVol" to 3 dB (on) or -80 dB (off), then saves.
    void IsMusicOn(bool isOn);
    /// Sets `fxOn`, "fxVol" to 3 dB (on) or -80 dB (off), then saves.
    void IsFxOn(bool isOn);
    /// Instantiates the advertising bridge's template.
    void CreateAdMob();

    /// Writes the save file from the current values. A failure is logged and play goes on; the
    /// previous file is kept. While another game (or a `save edit`) holds the data folder it
    /// tries the lock again first, and saves once it has it; else it does nothing.
    void Save();
    /// False while another holder has the data folder, or when the save file stands there but
    /// may not be read or is a link the game does not follow: this game runs without saving.
    bool SavesEnabled() const { return !savesOff_ && !saveLeftAlone_; }
    /// Saves of this run that reached the disk, and saves that failed.
    int SavesWritten() const { return savesWritten_; }
    int SavesFailed() const { return savesFailed_; }
    /// Reads the save file, when there is one. An unreadable file is logged and changes nothing;
    /// it is kept aside under another name before the next save replaces it. So is a file with
    /// members this version does not know, whose known members are loaded.
    void Load();
    /// Copies the 36 saved fields into `data`.
    void SaveGame(PlayerData& data) const;
    /// Copies the 36 saved fields from `data`.
    void LoadGame(const PlayerData& data);

    GameManager();
    ~GameManager() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void SetMixer(const char* parameter, float db);
    /// Takes the data folder's lock for as long as this manager lives; when another game has it,
    /// says so and turns saving off until a later try takes it.
    void LockDataFolder();
    /// While saving is off for a busy folder: one more try, and saving on again when it worked.
    void TryTheLockAgain();

    /// The file found at Load could not be read: move it aside before the next save.
    bool keepFileAside_ = false;
    /// ... because a newer version wrote it (else because it is unreadable).
    bool fileIsNewer_ = false;
    std::unique_ptr<sr::files::DataLock> folderLock_;
    bool savesOff_ = false;
    /// The save file is left alone for this run (see SavesEnabled).
    bool saveLeftAlone_ = false;
    int savesWritten_ = 0;
    int savesFailed_ = 0;
    /// The switches' levels last set, before the options screen's volumes.
    float musicDb_ = kOffDb, fxDb_ = kOffDb;
    uint64_t optionsSeen_ = 0;
};

} // namespace game
