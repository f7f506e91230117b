#pragma once
/// The advertising bridge: the game's one link to the advertising service (engine/services/
/// AdService.hpp), and what the game asks of adverts (game/Adverts.hpp). At creation it becomes
/// the shared `Adverts::Instance`, keeps its object across scene changes and initialises the
/// service; once the service has answered it shows the banner, or, when adverts are disabled,
/// hides the advert buttons. The HUD and the main menu ask it for interstitials and rewarded
/// videos; a video watched to the end grants the reward its latest request named (a continue of
/// the failed run from the HUD, coins from the main menu), then the game is saved. Every frame it
/// hands the back key to the service's own exit dialog where the service wants one.
///
/// Fields keep the names the game's design gave them (docs/glossary.md). A world without an
/// advertising service keeps the bridge idle: requests are logged and dropped.

#include "engine/core/Handle.hpp"
#include "engine/services/AdService.hpp"
#include "game/Adverts.hpp"

#include <cstdint>
#include <string>

namespace sr::ui {
class Button;
}

namespace game {

class BrenvikSDKDemo : public Adverts {
public:
    /// The service's answer to the ads-enabled query after a successful initialisation.
    bool adsEnabled = false;
    sr::Ref<sr::ui::Button> interstitialAdButton; ///< hidden when adverts are disabled; may be unset
    sr::Ref<sr::ui::Button> videoAdButton;        ///< hidden when adverts are disabled; may be unset
    /// The reward number of the video asked for last; a later request overwrites it.
    int32_t rewNum = 0;
    /// Who the service says the player is; kept, not used for adverts.
    sr::AdUser user;

    void BannerAd();
    void InterstitialAd() override;
    /// Stores `rNum` and `reward` and asks for a rewarded video, which grants IncreaseGolds(rewNum)
    /// when watched.
    void VideoAd(int32_t rNum, Reward reward) override;
    /// The reward of a watched video: the latest request's reward with `num`, then a save.
    /// `reason` only describes the grant.
    void IncreaseGolds(int32_t num, const std::string& reason);
    /// Applies `adsEnabled`: the banner, or "Ads is not enabled" and the advert buttons hidden.
    void HandleAds();
    void PrivacyPolicyButton();
    /// "ExitButton", then what the back key does after its own log line.
    void ExitButton();

    void SetAdButtons(sr::ui::Button* interstitial, sr::ui::Button* video) override;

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
    /// What the video asked for last grants.
    Reward reward_;
};

} // namespace game
