#include "content/game/GameManagerStart.hpp"

#include "content/ads/AdvertBridge.hpp"
#include "content/game/GameMixer.hpp"
#include "content/game/SystemMessageBox.hpp"
#include "engine/core/Object.hpp"
#include "game/GameManager.hpp"

#include <vector>

namespace content {

game::PlayerData StartingRecord() {
    // The first outfit is owned from the start.
    std::vector<bool> skins(kOutfitModelCount, false);
    skins[0] = true;
    // A new player: nothing owned, nothing finished, the first character in its first outfit, no
    // lesson shown, nothing rated or granted. Each member not named here starts at 0 or false.
    return {
        .totalLevelNum = kLevelCount,
        // Both sounds on.
        .fxOn = true,
        .musicOn = true,
        // The two progress locks hold until the main menu sees them earned.
        .lockG = true,
        .lockL = true,
        // No stars yet, no powers.
        .coinStars = std::vector<int32_t>(kLevelCount, 0),
        .policePowers = std::vector<int32_t>(kPowerSlots, 0),
        .ghostPowers = std::vector<int32_t>(kPowerSlots, 0),
        .lightPowers = std::vector<int32_t>(kPowerSlots, 0),
        .skins = std::move(skins),
        // Not opened yet: the comeback timer records the first opening.
        .firstOpenTime = {},
    };
}

void ApplyStartingValues(game::GameManager& m) {
    m.admobP = ads::AdvertBridgeTemplate();
    m.systemMessageP = SystemMessageTemplate();
    m.mixer = CreateGameMixer();
    m.LoadGame(StartingRecord());
    m.selectedLevel = 0;
    m.lastMusic = kNoTrackYet;
    m.tarFPS = kTargetFrameRate;
    m.goToUpgrades = false;
    // The main menu sets it when it starts.
    m.playing = false;
    m.escapeTimer = 0;
    m.escapeButtonActive = false;
    m.tempSystemMessage = {};
}

sr::ObjectTemplate GameManagerTemplate() {
    return {"GameManager",
            [](sr::Object& root) { ApplyStartingValues(root.AddComponent<game::GameManager>()); }};
}

} // namespace content
