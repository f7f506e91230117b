#pragma once
/// What the level and the menu ask of adverts. The advertising bridge (ads/) is the one
/// implementation; they reach it through `Instance` and it knows neither of them: a rewarded video
/// carries, with its reward number, what watching it to the end grants.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <cstdint>
#include <functional>

namespace sr::ui {
class Button;
}

namespace game {

class Adverts : public sr::Component {
public:
    /// What a video watched to the end grants, called with the reward number of the latest request.
    using Reward = std::function<void(int32_t num)>;

    /// The bridge every caller uses: the newest one created; empty once it is destroyed.
    static inline sr::Ref<Adverts> Instance;

    /// Asks for an interstitial; the service decides whether one is shown.
    virtual void InterstitialAd() = 0;
    /// Asks for a rewarded video. A video watched to the end calls the `reward` of the latest
    /// request with that request's number (a later request replaces both), then saves the game.
    virtual void VideoAd(int32_t num, Reward reward) = 0;
    /// Gives the bridge the advert buttons of a scene built after it (the bridge outlives them).
    /// Where the service has already said adverts are disabled, they are hidden at once.
    virtual void SetAdButtons(sr::ui::Button* interstitial, sr::ui::Button* video) = 0;
};

} // namespace game
