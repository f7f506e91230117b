// The desktop's stand-in advertising service: its answers come a frame later, its video panel can
// be closed with the reward only after its countdown of real time, and a skipped, replaced or
// lost panel grants nothing.

#include "engine/services/LocalAdService.hpp"
#include "engine/core/Object.hpp"
#include "engine/services/Services.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiSystem.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A world with UI and the ad service, counting callbacks. The members are initialised in the order
// they are declared, so services must stay above ads, which is created through it.
struct StandIn : sr::test::TestWorld {
    sr::ui::UiSystem& ui = world.AddSystem(std::make_unique<sr::ui::UiSystem>(world));
    sr::Services& services = world.AddSystem(std::make_unique<sr::Services>());
    sr::LocalAdService& ads = services.SetAds(std::make_unique<sr::LocalAdService>(world));
    int loaded = 0, completed = 0;

    // At scale 0 a countdown on game time would never finish, so the videos below can end only if
    // the service counts real time.
    StandIn() { world.SetTimeScale(0); } // play stands still behind a failure

    void Video() {
        ads.ShowRewardedVideo({.loaded = [this] { ++loaded; }, .completed = [this] { ++completed; }});
    }
    bool Up(const char* control) const { return ui.FindControl(control) != nullptr; }
};

} // namespace

// The callback must not run inside Initialise, and the extra second shows that it does not come
// again in later frames.
TEST(LocalAdService, InitialisationSucceedsInTheNextFrameNotDuringTheCall) {
    StandIn t;
    int successes = 0;
    t.ads.Initialise({.success = [&](const sr::AdUser&) { ++successes; }, .failure = {}});
    EXPECT_EQ(successes, 0);
    t.Frames(1);
    EXPECT_EQ(successes, 1);
    t.Seconds(1);
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(t.ads.AdsEnabled());
    EXPECT_FALSE(t.ads.WantsOwnExitDialog());
}

// The checks sit on both sides of the five seconds: about 2.5 s in, the label rounds the remaining
// 2.5 up to 3; at about 4.8 s closing is still refused; at about 5.1 s it works.
TEST(LocalAdService, AVideoCanBeClosedWithItsRewardOnlyAfterFiveRealSeconds) {
    StandIn t;
    t.Video();
    EXPECT_EQ(t.loaded, 0);
    t.Frames(1);
    EXPECT_EQ(t.loaded, 1);
    ASSERT_NE(t.ads.Panel(), nullptr);
    EXPECT_TRUE(t.Up(sr::LocalAdService::kSkipControl));
    EXPECT_FALSE(t.ui.Click(sr::LocalAdService::kCloseControl));
    t.Seconds(2.5);
    const auto* countdown = t.ads.Panel()->GetTransform().Find("Countdown");
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->GetObject().GetComponent<sr::ui::Text>()->text, "Close in 3");
    t.Seconds(2.3);
    EXPECT_FALSE(t.ui.Click(sr::LocalAdService::kCloseControl))
        << "the game's clock is stopped, not this one";
    t.Seconds(0.3);
    ASSERT_TRUE(t.ui.Click(sr::LocalAdService::kCloseControl));
    // The click alone does not pay out: completed is still 0 after this frame and is exactly 1 a
    // second later.
    t.Frames(1);
    EXPECT_EQ(t.completed, 0) << "handed over in the next frame";
    t.Seconds(1);
    EXPECT_EQ(t.completed, 1);
    EXPECT_EQ(t.ads.Panel(), nullptr);
    EXPECT_EQ(t.loaded, 1);
}

TEST(LocalAdService, ASkippedReplacedOrLostVideoGrantsNothing) {
    enum class End { Skip, Replaced, Destroyed, ServiceReplaced };
    for (End end : {End::Skip, End::Replaced, End::Destroyed, End::ServiceReplaced}) {
        SCOPED_TRACE(static_cast<int>(end));
        StandIn t;
        t.Video();
        t.Seconds(1);
        // Taken while the video is up, because the Destroyed case needs the panel object itself.
        sr::Object* first = t.ads.Panel();
        ASSERT_NE(first, nullptr);
        switch (end) {
        case End::Skip:
            ASSERT_TRUE(t.ui.Click(sr::LocalAdService::kSkipControl));
            break;
        case End::Replaced:
            t.ads.ShowInterstitial();
            break;
        case End::Destroyed: // the scene it was shown in ends
            t.world.Destroy(*first);
            break;
        case End::ServiceReplaced:
            // t.ads still refers to the service replaced here, so the lines after the switch go
            // through t.ui and t.completed only.
            t.services.SetAds(std::make_unique<sr::LocalAdService>(t.world));
            break;
        }
        // Longer than the five-second countdown, so a video that had survived its ending could be
        // closed with its reward by now and the count would show it.
        t.Seconds(6);
        // Whatever panel is still up now is not the video's; closing it grants nothing either.
        t.ui.Click(sr::LocalAdService::kCloseControl);
        t.Seconds(1);
        EXPECT_EQ(t.completed, 0);
        EXPECT_FALSE(t.Up(sr::LocalAdService::kSkipControl));
    }
}

// One frame is enough to bring the panel up, and its close control works right away, where a video
// would still be counting down.
TEST(LocalAdService, AnInterstitialClosesAtOnceAndHasNoSkip) {
    StandIn t;
    t.ads.ShowInterstitial();
    t.Frames(1);
    EXPECT_FALSE(t.Up(sr::LocalAdService::kSkipControl));
    ASSERT_TRUE(t.ui.Click(sr::LocalAdService::kCloseControl));
    t.Seconds(0.1);
    EXPECT_EQ(t.ads.Panel(), nullptr);
}
