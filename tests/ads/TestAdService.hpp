#pragma once
// An advertising service whose answers the test gives: it keeps the listeners it was handed, so
// the test decides when (and whether) a notification arrives, and records what was asked of it.

#include "engine/services/AdService.hpp"

#include <vector>

namespace game::test {

struct TestAdService : sr::AdService {
    bool enabled = true;
    bool ownExitDialog = false;

    std::vector<sr::AdInitListener> initialisations;
    std::vector<sr::AdVideoListener> videos;
    int banners = 0, interstitials = 0, privacyPages = 0, exitDialogs = 0;

    void Initialise(sr::AdInitListener listener) override { initialisations.push_back(std::move(listener)); }
    bool AdsEnabled() const override { return enabled; }
    void ShowBanner() override { ++banners; }
    void ShowInterstitial() override { ++interstitials; }
    void ShowRewardedVideo(sr::AdVideoListener listener) override { videos.push_back(std::move(listener)); }
    void ShowPrivacyPolicy() override { ++privacyPages; }
    bool WantsOwnExitDialog() const override { return ownExitDialog; }
    void ShowExitDialog() override { ++exitDialogs; }

    /// The answer to the latest initialisation.
    void Succeed() { initialisations.back().success(sr::AdUser{"player-1"}); }
    void Fail(const std::string& message) { initialisations.back().failure(message); }
    /// The video asked for `index`-th (from 0) is ready, then watched to the end.
    void Watch(size_t index) {
        videos.at(index).loaded();
        videos.at(index).completed();
    }
};

} // namespace game::test
