#include "menu/Upgrades.hpp"

#include "engine/core/Log.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/Coins.hpp"
#include "game/GameManager.hpp"
#include "menu/Shown.hpp"

#include <string>

namespace game {
namespace {

bool Owned(const GameManager& manager, int32_t skin) {
    return manager.skins && static_cast<size_t>(skin) < manager.skins->size() &&
           (*manager.skins)[static_cast<size_t>(skin)];
}

} // namespace

void Upgrades::OnEnable() {
    // Shown while the designer's data is still being made: prepared at its next showing.
    if (characters.empty()) return;
    Prepare();
    // Coins come while the shop is closed too (a watched video, the comeback gift).
    ShowCurrentCoins();
}

void Upgrades::OnStart() {
    Prepare();
}

void Upgrades::Prepare() {
    if (prepared_) return;
    prepared_ = true;
    if (const GameManager* manager = GameManager::Shared("Upgrades::Prepare"))
        tempSkin = manager->selectedSkin;
    ShowCurrentCoins();
}

void Upgrades::TryNewSkin(int32_t num) {
    if (num < 0 || static_cast<size_t>(num) >= characters.size()) {
        // The menu passes the save file's selection, which may be any number.
        sr::Log::Write("TryNewSkin: no skin " + std::to_string(num));
        return;
    }
    if (tempSkin >= 0 && static_cast<size_t>(tempSkin) < characters.size())
        SetShown(characters[static_cast<size_t>(tempSkin)], false);
    tempSkin = num;
    SetShown(characters[static_cast<size_t>(num)], true);
    GameManager* shared = GameManager::Shared("Upgrades::TryNewSkin");
    if (!shared) return;
    GameManager& manager = *shared;
    if (!Owned(manager, num)) {
        SetShown(bottomO, true);
        return;
    }
    SetShown(bottomO, false);
    manager.selectedSkin = num;
}

void Upgrades::BuyButton() {
    GameManager* shared = GameManager::Shared("Upgrades::BuyButton");
    if (!shared) return;
    GameManager& manager = *shared;
    if (!CanPay(manager, kSkinPrice)) {
        SetShown(noCoinO, true);
        return;
    }
    if (tempSkin < 0 || static_cast<size_t>(tempSkin) >= characters.size()) return;
    if (!Pay(manager, kSkinPrice)) return;
    // A save file may list fewer skins than the shop has.
    std::vector<bool>& skins = manager.skins ? *manager.skins : manager.skins.emplace();
    if (skins.size() <= static_cast<size_t>(tempSkin)) skins.resize(static_cast<size_t>(tempSkin) + 1, false);
    skins[static_cast<size_t>(tempSkin)] = true;
    manager.selectedSkin = tempSkin;
    ShowCurrentCoins();
    SetShown(bottomO, false);
    manager.Save();
}

void Upgrades::ShowSelectedSkin() {
    const GameManager* manager = GameManager::Shared("Upgrades::ShowSelectedSkin");
    if (!manager) return;
    TryNewSkin(manager->selectedSkin);
    SetShown(noCoinO, false);
}

void Upgrades::ShowCurrentCoins() {
    const GameManager* manager = GameManager::Shared("Upgrades::ShowCurrentCoins");
    if (sr::ui::Text* text = coinText.Get(); text && manager) text->text = std::to_string(manager->coins);
}

} // namespace game
