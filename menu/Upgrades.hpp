#pragma once
/// The upgrades shop of the main menu scene: a preview model per skin, a button per skin, the buy
/// bar while the previewed skin is not owned, and the coin balance. Every skin costs `kSkinPrice`
/// (game/Coins.hpp).
///
/// Previewing a skin that is owned selects it at once (it is saved with the next save); a skin that
/// is not owned only shows, and leaving the shop keeps the last owned selection, which is the
/// outfit the hero wears in the level scene. A purchase with too few coins shows the notice
/// `noCoinO`, which closes itself; a purchase that goes through is saved at once.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "menu/MainMenu.hpp"

#include <cstdint>
#include <vector>

namespace sr {
class Object;
namespace ui {
class Text;
}
} // namespace sr

namespace game {

class Upgrades : public SkinPreview {
public:
    std::vector<sr::Ref<sr::Object>> characters; ///< preview models; the index is the skin number
    sr::Ref<sr::Object> bottomO;                 ///< the buy bar
    sr::Ref<sr::Object> noCoinO;                 ///< the notice of too few coins
    int32_t tempSkin = 0;                        ///< the skin previewed now
    sr::Ref<sr::ui::Text> coinText;              ///< the coin balance

    /// Previews skin `num` and selects it when it is owned. A number with no preview model is
    /// logged and changes nothing.
    void TryNewSkin(int32_t num) override;
    /// Buys the previewed skin (the buy bar's button).
    void BuyButton();
    /// Writes the coin balance into `coinText`.
    void ShowCurrentCoins();
    /// Leaving the shop: the preview goes back to the skin the player owns and has selected, so
    /// the menu hero never wears a skin only tried on.
    void ShowSelectedSkin();

protected:
    /// Before the shop's first frame: shown in the middle of a frame (a click), it is ready before
    /// that frame is drawn. Each showing brings the coin balance up to date.
    void OnEnable() override;
    void OnStart() override;

private:
    void Prepare();

    bool prepared_ = false;
};

} // namespace game
