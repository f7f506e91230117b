// The hero as the designer made him: his outfits, his state machine and the calls its clips make.

#include "HeroTestWorld.hpp"
#include "content/hero/HeroTemplates.hpp"
#include "content/menu/GameManagerStart.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "game/GameManager.hpp"

#include <filesystem>
#include <string>

namespace game::test {
namespace {

struct ContentHero : HeroTestWorld {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "strandrunner-hero-content";
    GameManager* manager = nullptr;

    ContentHero() {
        std::filesystem::create_directories(data);
        device.dataPath = data;
        manager = world.Instantiate(content::menu::GameManagerTemplate()).GetComponent<GameManager>();
    }
    ~ContentHero() {
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
    Spider& Spawn() {
        return *world.Instantiate(content::HeroTemplate(), {30, 21, 0}, sr::Quat::Identity())
                    .GetComponent<Spider>();
    }
};

TEST(HeroContent, TheStateMachineCompilesCleanly) {
    EXPECT_TRUE(content::HeroAnimation()->Problems().empty());
}

TEST(HeroContent, HasOneOutfitPerSkinAndShowsOnlyTheSelectedOne) {
    ContentHero t;
    t.manager->selectedSkin = 3;
    Spider& hero = t.Spawn();
    ASSERT_EQ(hero.characters.size(), static_cast<size_t>(content::menu::kOutfitModelCount));
    for (size_t i = 0; i < hero.characters.size(); ++i)
        EXPECT_EQ(hero.characters[i]->ActiveSelf(), i == 3) << i;
}

TEST(HeroContent, TheStartClipPushesOnceAndSwitchesTheAutomaticReleaseOnOnce) {
    ContentHero t;
    Spider& hero = t.Spawn();
    const float flyTime = hero.flyTime;
    t.Seconds(0.3f); // standing on nothing, he falls; only the start matters here
    hero.rigid->SetVelocity({});
    hero.StartLevel();
    t.Seconds(2);
    EXPECT_TRUE(hero.startingWeb);
    EXPECT_FLOAT_EQ(hero.flyTime, flyTime + 2);
    // The leap's 24 and the run-up's 6000 x 0.02 forward, on 15 kg, less two seconds of drag.
    const float forward = (24 + 120) / hero.rigid->Mass();
    EXPECT_LT(hero.rigid->Velocity().z, forward);
    EXPECT_GT(hero.rigid->Velocity().z, forward * 0.6f);
}

TEST(HeroContent, EachSwingClipThrowsOneStrandAtTheThrow) {
    ContentHero t;
    Spider& hero = t.Spawn();
    for (int layer = 1; layer <= 2; ++layer)
        for (int variant = 0; variant < 3; ++variant) {
            const std::string clip = "S" + std::to_string(layer * 10 + variant);
            const size_t thrown = sr::Trace::EventsNamed("strand thrown").size();
            hero.animator->Play(clip, layer);
            t.Seconds(0.1f);
            EXPECT_EQ(sr::Trace::EventsNamed("strand thrown").size(), thrown + 1) << clip;
            t.Seconds(0.4f);
            EXPECT_EQ(sr::Trace::EventsNamed("strand thrown").size(), thrown + 1) << clip;
            if (hero.currentWeb) t.world.Destroy(*hero.currentWeb);
            t.Steps(1);
        }
}

TEST(HeroContent, SwingsReachTheirClipsAndTheExitTriggersNeverWait) {
    ContentHero t;
    Spider& hero = t.Spawn();
    sr::Animator& animator = *hero.animator;
    for (int swing = 0; swing < 4; ++swing) {
        const size_t thrown = sr::Trace::EventsNamed("strand thrown").size();
        const int layer = hero.swingRight ? 1 : 2;
        hero.Swing(5);
        t.Seconds(0.1f);
        EXPECT_EQ(sr::Trace::EventsNamed("strand thrown").size(), thrown + 1) << swing;
        EXPECT_EQ(animator.CurrentStateName(layer).substr(0, 2), layer == 1 ? "S1" : "S2");
        EXPECT_EQ(animator.CurrentStateName(3 - layer), "Rest");
        EXPECT_FALSE(animator.IsTriggerSet("S1Exit"));
        EXPECT_FALSE(animator.IsTriggerSet("S2Exit"));
        if (hero.currentWeb) t.world.Destroy(*hero.currentWeb);
        t.Seconds(0.4f);
    }
}

} // namespace
} // namespace game::test
