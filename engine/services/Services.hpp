#pragma once
/// Where game code finds the platform's services: one `Services` per world, added like any other
/// engine system by whoever makes the world (the runners through content::AddGameSystems, tests
/// with their own doubles). It owns what it serves. Its one part in the frame: in the input stage it
/// lets the advertising service hand over its queued notifications (AdService.hpp).
///
///     if (sr::GameServices* games = sr::Services::Games(GetWorld())) games->ShowLeaderboard(id);
///     if (sr::AdService* ads = sr::Services::Ads(GetWorld())) ads->ShowInterstitial();
///
/// A world without the system, or a system without a service, serves nothing: callers skip the
/// steps that need the service.

#include "engine/core/System.hpp"
#include "engine/services/AdService.hpp"
#include "engine/services/GameServices.hpp"

#include <memory>

namespace sr {

class World;

class Services : public System {
public:
    explicit Services(std::unique_ptr<GameServices> games = nullptr, std::unique_ptr<AdService> ads = nullptr)
        : games_(std::move(games)), ads_(std::move(ads)) {}

    /// The game services of `world`, or null when it has none.
    static GameServices* Games(const World& world);
    /// The advertising service of `world`, or null when it has none.
    static AdService* Ads(const World& world);

    GameServices* GameServicesOrNull() const { return games_.get(); }
    /// Replaces the game services (a test's double); returns the new one, which the system owns.
    template <class T> T& SetGameServices(std::unique_ptr<T> games) {
        T& ref = *games;
        games_ = std::move(games);
        return ref;
    }

    AdService* AdServiceOrNull() const { return ads_.get(); }
    /// Replaces the advertising service (a test's double); returns the new one, which the system owns.
    /// Notifications the old one had queued are dropped with it.
    template <class T> T& SetAds(std::unique_ptr<T> ads) {
        T& ref = *ads;
        ads_ = std::move(ads);
        return ref;
    }

    /// Frame stage 3: the advertising service's notifications.
    void Input(World& world) override;

private:
    std::unique_ptr<GameServices> games_;
    std::unique_ptr<AdService> ads_;
};

} // namespace sr
