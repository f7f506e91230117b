#pragma once
/// The advertising service: banner, interstitial and rewarded-video adverts, the privacy-policy
/// page and the service's own exit dialog.
///
/// A phone build talks to the platform's advertising service; the desktop and headless builds use
/// a stand-in that shows its own panels (LocalAdService.hpp); tests use a double of their own. Game
/// code finds the one serving its world through `Services::Ads` (Services.hpp).
///
/// Requests come on the main thread. Notifications (the listeners' calls) never run inside the
/// request that asked for them: the service queues them and hands them over in its frame work
/// (`DeliverNotifications`, which `Services` calls in the input stage of every frame), so a
/// listener may touch scene objects and save. A listener may be called after the object that made
/// it is gone: listeners hold weak handles (Ref<T>), never raw pointers to components.

#include <functional>
#include <string>

namespace sr {

class World;

/// Who the service says the player is, after a successful initialisation.
struct AdUser {
    std::string id;
};

/// Answers to an initialisation: exactly one of the two is called, once, later.
struct AdInitListener {
    std::function<void(const AdUser& user)> success;
    std::function<void(const std::string& message)> failure;
};

/// Notifications of one rewarded video.
struct AdVideoListener {
    /// The video is ready and showing.
    std::function<void()> loaded;
    /// The player watched it to the end; called at most once, never for a skipped or failed video.
    std::function<void()> completed;
};

class AdService {
public:
    virtual ~AdService() = default;

    /// Starts the service. Answers once, later, through `listener`.
    virtual void Initialise(AdInitListener listener) = 0;
    /// Whether adverts are shown to this player; meaningful after a successful initialisation.
    virtual bool AdsEnabled() const = 0;
    virtual void ShowBanner() = 0;
    /// Shows an interstitial advert; nothing is reported back.
    virtual void ShowInterstitial() = 0;
    /// Shows a rewarded video; `listener` hears when it is ready and when it was watched through.
    virtual void ShowRewardedVideo(AdVideoListener listener) = 0;
    virtual void ShowPrivacyPolicy() = 0;
    /// True when the service shows its own dialog for the back key.
    virtual bool WantsOwnExitDialog() const = 0;
    /// Shows the service's exit dialog; the service may end the app from it.
    virtual void ShowExitDialog() = 0;

    /// Frame work: hands over the notifications that arose before this frame. Main thread only.
    virtual void DeliverNotifications(World& /*world*/) {}
};

} // namespace sr
