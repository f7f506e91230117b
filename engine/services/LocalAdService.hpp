#pragma once
/// The desktop's and headless runs' advertising service: a stand-in with no network that shows
/// panels of its own, so every advert flow can be played and tested.
///
/// - Initialisation always succeeds, answered in the next frame; adverts are enabled.
/// - A rewarded video is a full-screen panel over the current scene ("advert"): the title
///   "Advert", a line saying it is a stand-in, a countdown of `videoSeconds` of real (unscaled)
///   time, since play stands still behind a failure, and then the "Close" button
///   (`kCloseControl`), which completes the video. The "Skip" button (`kSkipControl`) is there
///   from the start and closes the panel without the reward.
/// - An interstitial is the same panel without a reward or a countdown: "Close" at once, no skip.
/// - Banner, privacy policy and exit dialog write a log line each; it wants no exit dialog of its
///   own, so the game's own back-key handling applies.
///
/// One panel at a time: a new advert closes the one up (a video closed that way grants nothing).
/// The panel belongs to the scene it was shown in, so a scene change ends it without a reward.
/// Notifications are queued and handed over in the first frame after the one they arose in.

#include "engine/services/AdService.hpp"

#include "engine/core/Handle.hpp"

#include <memory>

namespace sr {

class Object;

struct LocalAdServiceDef {
    /// Real seconds before a rewarded video can be closed with its reward.
    float videoSeconds = 5.0f;
    /// Sorting order of the panel's canvas: above every canvas of the game's scenes.
    int sortingOrder = 1000;
};

class LocalAdService : public AdService {
public:
    static constexpr const char* kPanelName = "advert";
    static constexpr const char* kCloseControl = "advert-close";
    static constexpr const char* kSkipControl = "advert-skip";

    /// Panels are made in `world`, which must outlive the service.
    explicit LocalAdService(World& world, LocalAdServiceDef def = {});
    ~LocalAdService() override;

    void Initialise(AdInitListener listener) override;
    bool AdsEnabled() const override { return true; }
    void ShowBanner() override;
    void ShowInterstitial() override;
    void ShowRewardedVideo(AdVideoListener listener) override;
    void ShowPrivacyPolicy() override;
    bool WantsOwnExitDialog() const override { return false; }
    void ShowExitDialog() override;
    void DeliverNotifications(World& world) override;

    /// The panel up now, or null.
    Object* Panel() const { return panel_.Get(); }

    /// Notifications waiting for their frame; shared with the panels, which queue the completion.
    class Queue;

private:
    Object& OpenPanel(bool rewarded, AdVideoListener listener);

    World& world_;
    LocalAdServiceDef def_;
    std::shared_ptr<Queue> queue_;
    Ref<Object> panel_;
};

} // namespace sr
