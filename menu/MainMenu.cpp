/*
 * Sets up the menu scene from the game manager's values, then answers its buttons. The effects and
 * music switches change the manager first and draw their image from what it then holds. Of its own
 * the menu remembers just the last coin number drawn, which the per-frame check compares with the
 * manager's balance, so coins granted elsewhere reach the text without a call.
 */
#include "menu/MainMenu.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/Adverts.hpp"
#include "game/Coins.hpp"
#include "game/GameManager.hpp"
#include "game/Playing.hpp"
#include "menu/SceneLoad.hpp"
#include "menu/Shown.hpp"
#include "menu/Upgrades.hpp"

#include <string>

namespace game {
namespace {

void Show(const sr::Ref<sr::ui::Image>& image, bool on) {
    if (sr::ui::Image* i = image.Get()) i->SetShown(on);
}

/// The menu's reward for a watched video.
void GrantVideoCoins() {
    GameManager* manager = GameManager::manager.Get();
    if (!manager) return;
    // Grant first: the shop's refresh reads the balance back from the manager.
    GrantCoins(*manager, kVideoCoins);
    // A shop that is not open shows the new balance from its next refresh.
    if (Upgrades* shop = manager->GetWorld().FindFirst<Upgrades>()) shop->ShowCurrentCoins();
}

} // namespace

void MainMenu::OnStart() {
    GameManager* shared = GameManager::Shared("MainMenu::OnStart");
    if (!shared) return;
    GameManager& manager = *shared;
    // Counted in game time: a level left paused stops it until the time scale is set below.
    Invoke(&MainMenu::CloseLoading, kLoadingSeconds);
    if (manager.goToUpgrades) {
        // The shop opens without the wait. The delayed CloseLoading still runs and hides the
        // picture a second time, which changes nothing.
        SetShown(loadingPic, false);
        // Asked for once: the next entry to the menu opens the main panel again.
        manager.goToUpgrades = false;
        SetShown(upgrades, true);
        SetShown(menu, false);
        GetCustomizeSpider();
    }
    // The limit itself is not enough: a lastLevel of 25 keeps the lock, 26 clears it.
    if (manager.lastLevel > kLockGLevel) {
        manager.lockG = false;
        manager.Save();
    }
    if (manager.highScore > kLockLScore) {
        manager.lockL = false;
        manager.Save();
    }
    SetPlaying(GetWorld(), 1, true, "MainMenu");
    Show(soundImg, manager.fxOn);
    Show(musicImg, manager.musicOn);
    // The shop checks the number itself, since a saved selection may have no preview model.
    if (SkinPreview* shop = upgradesSc.Get()) shop->TryNewSkin(manager.selectedSkin);
}

void MainMenu::LoadLevel(int32_t levelNum) {
    LoadSceneNumber(GetWorld(), levelNum);
}

void MainMenu::FxCheckBox() {
    GameManager* shared = GameManager::Shared("MainMenu::FxCheckBox");
    if (!shared) return;
    GameManager& manager = *shared;
    manager.IsFxOn(!manager.fxOn);
    Show(soundImg, manager.fxOn);
}

void MainMenu::MusicCheckBox() {
    GameManager* shared = GameManager::Shared("MainMenu::MusicCheckBox");
    if (!shared) return;
    GameManager& manager = *shared;
    manager.IsMusicOn(!manager.musicOn);
    Show(musicImg, manager.musicOn);
}

void MainMenu::OnUpdate() {
    const GameManager* manager = GameManager::manager.Get();
    sr::ui::Text* text = coinText.Get();
    // The counter starts at -1, so a balance of 0 still differs and is written on the first pass.
    // With no text the counter stays as it was, and the balance is written once a text is there.
    if (!manager || !text || manager->coins == shownCoins_) return;
    shownCoins_ = manager->coins;
    text->text = std::to_string(shownCoins_);
}

void MainMenu::SaveSettings() {
    GameManager* manager = GameManager::Shared("MainMenu::SaveSettings");
    if (!manager) return;
    // Success is read from the manager's count of written saves: if it has not risen across Save,
    // the message depends on whether saving is enabled at all.
    const int written = manager->SavesWritten();
    manager->Save();
    manager->ShowSystemMessage(manager->SavesWritten() > written ? "Progress saved"
                               : manager->SavesEnabled() ? "Not saved: the save file could not be written"
                                                         : GameManager::kNotSavingPrompt);
}

void MainMenu::HeroesButton() {
    // With one hero showing, as GetCustomizeSpider leaves them, this is false, so the press brings
    // both back rather than hiding the one.
    const bool bothShown = mainSpider && mainSpider->ActiveSelf() && mainSpider2 && mainSpider2->ActiveSelf();
    SetShown(mainSpider, !bothShown);
    SetShown(mainSpider2, !bothShown);
    if (GameManager* manager = GameManager::Shared("MainMenu::HeroesButton"))
        manager->ShowSystemMessage(bothShown ? "Heroes hidden" : "Both heroes shown");
}

void MainMenu::GetMainSpiders() {
    SetShown(mainSpider, true);
    SetShown(mainSpider2, true);
}

void MainMenu::GetCustomizeSpider() {
    SetShown(mainSpider, true);
    SetShown(mainSpider2, false);
}

void MainMenu::AdsButtons(int32_t num) {
    // A video watched in the menu grants its coins, whatever `num` is.
    if (Adverts* ads = Adverts::Instance.Get())
        ads->VideoAd(num, [](int32_t) { GrantVideoCoins(); });
    else
        sr::Log::Write("AdsButtons " + std::to_string(num) + ": no advertising bridge");
}

void MainMenu::CloseLoading() {
    SetShown(loadingPic, false);
}

} // namespace game
