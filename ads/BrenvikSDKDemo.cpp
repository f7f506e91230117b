/*
 * Forwards the game's advert requests to the advertising service and carries the service's answers
 * back into the game. Each request looks the service up afresh through the world, so the bridge
 * holds no pointer to it between calls. Initialisation and rewarded videos finish through
 * callbacks, which reach the bridge by a `Ref` and do nothing once it is gone. The two flags set
 * by the initialisation callback, `adsEnabled` and `answered_`, decide whether the advert buttons
 * get hidden.
 */
#include "ads/BrenvikSDKDemo.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/device/Device.hpp"
#include "engine/services/Services.hpp"
#include "engine/ui/Controls.hpp"
#include "game/GameManager.hpp"

#include <utility>

namespace game {
namespace {

constexpr const char* kVideoReason = "video complete";

void Hide(const sr::Ref<sr::ui::Button>& button) {
    if (sr::ui::Button* b = button.Get()) b->GetObject().SetActive(false);
}

} // namespace

sr::AdService* BrenvikSDKDemo::Service() const {
    sr::AdService* ads = sr::Services::Ads(GetWorld());
    if (!ads) sr::Log::Write("BrenvikSDKDemo: no advertising service");
    return ads;
}

void BrenvikSDKDemo::OnCreate() {
    Instance = this;
    GetObject().KeepAcrossScenes();
    sr::AdService* ads = Service();
    if (!ads) return;
    // The answers come in a later frame, when this bridge may be gone.
    sr::Ref<BrenvikSDKDemo> self(this);
    // A failure only logs its message: `answered_` stays false, so no banner is asked for and the
    // buttons are left as they are.
    ads->Initialise({.success =
                         [self](const sr::AdUser& u) {
                             BrenvikSDKDemo* bridge = self.Get();
                             if (!bridge) return;
                             bridge->user = u;
                             // Looked up again rather than captured; a null service here counts as
                             // adverts disabled.
                             sr::AdService* service = sr::Services::Ads(bridge->GetWorld());
                             bridge->adsEnabled = service && service->AdsEnabled();
                             // Set before HandleAds so that buttons handed over later are judged
                             // by this answer.
                             bridge->answered_ = true;
                             bridge->HandleAds();
                         },
                     .failure = [](const std::string& message) { sr::Log::Write(message); }});
}

void BrenvikSDKDemo::HandleAds() {
    if (adsEnabled) {
        BannerAd();
        return;
    }
    sr::Log::Write("Ads is not enabled");
    HideButtons();
}

void BrenvikSDKDemo::HideButtons() {
    Hide(interstitialAdButton);
    Hide(videoAdButton);
}

void BrenvikSDKDemo::SetAdButtons(sr::ui::Button* interstitial, sr::ui::Button* video) {
    interstitialAdButton = interstitial;
    videoAdButton = video;
    // The buttons may arrive before or after the answer. Before it, HandleAds hides them later;
    // after it, they must be hidden here.
    if (answered_ && !adsEnabled) HideButtons();
}

void BrenvikSDKDemo::BannerAd() {
    if (sr::AdService* ads = Service()) ads->ShowBanner();
}

void BrenvikSDKDemo::InterstitialAd() {
    if (sr::AdService* ads = Service()) ads->ShowInterstitial();
}

void BrenvikSDKDemo::VideoAd(int32_t rNum, Reward reward) {
    // Both are stored before the request. With VideoAd(50, a) followed by VideoAd(100, b), a
    // completion of either video from then on calls b(100).
    rewNum = rNum;
    reward_ = std::move(reward);
    sr::AdService* ads = Service();
    if (!ads) return;
    sr::Ref<BrenvikSDKDemo> self(this);
    ads->ShowRewardedVideo({.loaded = [] { sr::Log::Write("onAdsLoad"); },
                            .completed =
                                [self] {
                                    // The number asked for last, not the one of this request.
                                    if (BrenvikSDKDemo* bridge = self.Get())
                                        bridge->IncreaseGolds(bridge->rewNum, kVideoReason);
                                }});
}

void BrenvikSDKDemo::IncreaseGolds(int32_t num, const std::string& reason) {
    sr::Log::Write("IncreaseGolds " + std::to_string(num) + ": " + reason);
    // Runs before the save, so what the reward changes is in place by then; an empty reward is
    // skipped and the save still happens.
    if (reward_) reward_(num);
    if (GameManager* manager = GameManager::manager.Get()) manager->Save();
}

void BrenvikSDKDemo::PrivacyPolicyButton() {
    if (sr::AdService* ads = Service()) ads->ShowPrivacyPolicy();
}

void BrenvikSDKDemo::ExitButton() {
    sr::Log::Write("ExitButton");
    Exit();
}

void BrenvikSDKDemo::OnUpdate() {
    const sr::World& world = GetWorld();
    // HasDevice must be tested first, as GetDevice is only reached when it holds.
    if (!world.HasDevice() || !world.GetDevice().BackKeyPressed()) return;
    sr::Log::Write("Escape key was pressed.");
    Exit();
}

void BrenvikSDKDemo::Exit() {
    // Bypasses Service(), so a missing service adds no log line of its own and takes the same path
    // as one without a dialog.
    sr::AdService* ads = sr::Services::Ads(GetWorld());
    if (ads && ads->WantsOwnExitDialog()) {
        ads->ShowExitDialog();
        return;
    }
    sr::Log::Write("Game exit");
}

} // namespace game
