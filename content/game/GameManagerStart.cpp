#include "content/game/GameManagerStart.hpp"

#include "content/ads/AdvertBridge.hpp"
#include "content/game/GameMixer.hpp"
#include "content/game/SystemMessageBox.hpp"
#include "engine/core/Object.hpp"
#include "game/GameManager.hpp"

#include <vector>

namespace content {

void ApplyStartingValues(game::GameManager& m) {
    m.admobP = ads::AdvertBridgeTemplate();
    m.systemMessageP = SystemMessageTemplate();
    m.mixer = CreateGameMixer();

    // A new player: nothing owned, nothing finished, the first character in its first outfit.
    m.shields = 0;
    m.coils = 0;
    m.selectedSkin = 0;
    m.selectedLevel = 0;
    m.lastLevel = 0;
    m.totalLevelNum = kLevelCount;
    m.selectedChar = 0;
    m.coins = 0;
    m.highScore = 0;
    m.polisOutfit = 0;
    m.ghostOutfit = 0;
    m.lightOutfit = 0;
    m.lastMusic = kNoTrackYet;
    m.userAge = 0;

    // No lesson shown, nothing rated or granted; both sounds on.
    m.tutoDone = false;
    m.firstTimeGeted = false;
    m.isRated = false;
    m.ageGeted = false;
    m.fxOn = true;
    m.musicOn = true;
    // The two progress locks hold until the main menu sees them earned.
    m.lockG = true;
    m.lockL = true;
    m.noAds = false;
    m.flyTaken = false;
    m.shieldTaken = false;
    m.coinTaken = false;
    m.coilSTaken = false;
    m.pizzaTaken = false;
    m.comeBackGeted = false;
    m.jumpTutoShowed = false;
    m.fightTutoShowed = false;

    // No stars yet; the first outfit is owned from the start.
    m.coinStars = std::vector<int32_t>(kLevelCount, 0);
    m.policePowers = std::vector<int32_t>(kPowerSlots, 0);
    m.ghostPowers = std::vector<int32_t>(kPowerSlots, 0);
    m.lightPowers = std::vector<int32_t>(kPowerSlots, 0);
    std::vector<bool> skins(kOutfitModelCount, false);
    skins[0] = true;
    m.skins = std::move(skins);
    // Not opened yet: the comeback timer records the first opening.
    m.firstOpenTime = {};

    m.tarFPS = kTargetFrameRate;
    m.endlessDoneCount = 0;
    m.goToUpgrades = false;
    // The main menu sets it when it starts.
    m.playing = false;
    m.escapeTimer = 0;
    m.escapeButtonActive = false;
    m.tempSystemMessage = {};
}

game::PlayerData StartingRecord() {
    game::GameManager manager;
    ApplyStartingValues(manager);
    game::PlayerData data;
    manager.SaveGame(data);
    return data;
}

sr::ObjectTemplate GameManagerTemplate() {
    return {"GameManager",
            [](sr::Object& root) { ApplyStartingValues(root.AddComponent<game::GameManager>()); }};
}

} // namespace content
