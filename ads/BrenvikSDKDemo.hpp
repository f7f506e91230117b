#pragma once
/// The advertising bridge: the game's one link to the advertising service (engine/services/
/// AdService.hpp). At creation it becomes the shared `Instance`, keeps its object across scene
/// changes and initialises the service; once the service has answered it shows the banner, or,
/// when adverts are disabled, hides the advert buttons. The HUD and the main menu ask it for
/// interstitials and rewarded videos; a video watched to the end grants its reward (a continue of
/// the failed run where a HUD is up, `kVideoCoins` in the main menu), then the game is saved.
/// Every frame it hands the back key to the service's own exit dialog where the service wants one.
///
/// Fields keep the names of the game's rules. A world without an advertising service keeps the
/// bridge idle: requests are logged and dropped.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/services/AdService.hpp"

#include <cstdint>
#include <string>

namespace sr::ui {
class Button;
}

namespace game {

class BrenvikSDKDemo : public sr::Component {
public:
    /// The bridge every caller uses: the newest one created; empty once it is destroyed.
    static inline sr::Ref<BrenvikSDKDemo> Instance;

    /// The service's answer to the ads-enabled query after a successful initialisation.
    bool adsEnabled = false;
    sr::Ref<sr::ui::Button> interstitialAdButton; ///< hidden when adverts are disabled; may be unset
    sr::Ref<sr::ui::Button> videoAdButton;        ///< hidden when adverts are disabled; may be unset
    /// The reward number of the video asked for last; a later request overwrites it.
    int32_t rewNum = 0;
    /// Who the service says the player is; kept, not used for adverts.
    sr::AdUser user;

    void BannerAd();
    /// Asks for an interstitial; the service decides whether one is shown.
    void InterstitialAd();
    /// Stores `rNum` and asks for a rewarded video, which grants IncreaseGolds(rewNum) when watched.
    void VideoAd(int32_t rNum);
    /// The reward of a watched video: RewardEarn(num) of the HUD, or kVideoCoins (game/Coins.hpp)
    /// without one; then a save. `reason` only describes the grant.
    void IncreaseGolds(int32_t num, const std::string& reason);
    /// Applies `adsEnabled`: the banner, or "Ads is not enabled" and the advert buttons hidden.
    void HandleAds();
    void PrivacyPolicyButton();
    /// "ExitButton", then what the back key does after its own log line.
    void ExitButton();

    /// Gives the bridge the advert buttons of a scene built after it (the bridge outlives them).
    /// Where the service has already said adverts are disabled, they are hidden at once.
    void SetAdButtons(sr::ui::Button* interstitial, sr::ui::Button* video);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    sr::AdService* Service() const;
    void HideButtons();
    /// The service's dialog where it wants one, or "Game exit".
    void Exit();

    /// True once the service answered a successful initialisation.
    bool answered_ = false;
};

} // namespace game
