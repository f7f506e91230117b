#pragma once
/// The main menu of scene 0: the first scene of the game and the one every level returns to.
///
/// Before its first frame it leaves the loading picture up for 6 seconds of game time (or opens
/// the upgrades shop at once when the level scene asked for it), clears the two progress locks
/// once they are earned, lets time run again, shows the sound switches as the game manager has
/// them and has the shop preview the selected skin. Its buttons switch effects and music, save,
/// switch between the two menu hero displays and load the other scenes.
///
/// Fields keep the game's own names (docs/glossary.md); the scene's designer data sets them
/// (content/menu/MainMenuScene.hpp). Every value it reads or writes belongs to the game manager,
/// which must exist before the menu starts.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <cstdint>

namespace sr {
class Object;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace sr

namespace game {

/// What the menu asks of the upgrades shop: show the preview model of skin `num` (and select it
/// when it is owned). The shop's component implements it.
class SkinPreview : public sr::Component {
public:
    virtual void TryNewSkin(int32_t num) = 0;
};

class MainMenu : public sr::Component {
public:
    /// Seconds of game time the loading picture stays up after the menu starts.
    static constexpr float kLoadingSeconds = 6.0f;
    /// `lastLevel` above this clears `lockG`; `highScore` above the other clears `lockL`.
    static constexpr int32_t kLockGLevel = 25;
    static constexpr int32_t kLockLScore = 250000;

    sr::Ref<sr::ui::Image> soundImg; ///< drawn while effects are on
    sr::Ref<sr::ui::Image> musicImg; ///< drawn while music is on
    sr::Ref<sr::Object> upgrades;    ///< the upgrades shop panel
    sr::Ref<sr::Object> menu;        ///< the main panel
    sr::Ref<sr::Object> mainSpider;  ///< the first menu hero, also shown in the shop
    sr::Ref<sr::Object> mainSpider2; ///< the second menu hero, only on the main panel
    sr::Ref<sr::Object> loadingPic;  ///< up when the scene opens
    sr::Ref<SkinPreview> upgradesSc; ///< the shop's component; empty while the scene has none
    sr::Ref<sr::ui::Text> coinText;  ///< the coin balance on the main panel, kept up to date

    /// Loads scene `levelNum` in place of this one (0 main menu, 1 level, 2 arcade). A number the
    /// game has no scene for is logged and changes nothing.
    void LoadLevel(int32_t levelNum);
    /// Switches effects (the game manager stores, applies and saves it) and shows `soundImg` to match.
    void FxCheckBox();
    /// The same for music and `musicImg`.
    void MusicCheckBox();
    /// Writes the save file and says whether it was written.
    void SaveSettings();
    /// The HEROES button: shows both menu heroes, or hides them when both are shown, and says so.
    void HeroesButton();
    /// Both menu heroes, as on the main panel.
    void GetMainSpiders();
    /// Only the first menu hero, as in the shop.
    void GetCustomizeSpider();
    /// A rewarded video (game/Adverts.hpp): watched, it grants kVideoCoins whatever `num` is.
    void AdsButtons(int32_t num);
    /// Hides the loading picture (6 seconds after the start).
    void CloseLoading();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    int32_t shownCoins_ = -1;
};

} // namespace game
