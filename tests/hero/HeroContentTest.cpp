// The hero as the designer made him: his outfits, his state machine and the calls its clips make.

#include "HeroTestWorld.hpp"
#include "content/game/GameManagerStart.hpp"
#include "content/hero/HeroTemplates.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/GameManager.hpp"
#include "game/GameTestWorld.hpp"
#include "menu/CustomChar.hpp"

#include <string>

namespace game::test {
namespace {

// Bases are built in the order listed, so the data folder exists before the world and outlives it.
struct ContentHero : DataFolder, HeroTestWorld {
    GameManager* manager = nullptr;

    ContentHero() {
        // Set before the manager is made, so that any save it looks for as it starts is sought in
        // the test's folder.
        device.dataPath = folder.Path();
        manager = world.Instantiate(content::GameManagerTemplate()).GetComponent<GameManager>();
    }
    // Kept apart from the constructor so that a test can first set the manager's selections, which
    // decide what the hero wears.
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
    // Stops the test on a wrong count, since the loop below would otherwise judge a list without
    // the expected outfits.
    ASSERT_EQ(hero.characters.size(), static_cast<size_t>(content::kOutfitModelCount));
    for (size_t i = 0; i < hero.characters.size(); ++i)
        EXPECT_EQ(hero.characters[i]->ActiveSelf(), i == 3) << i;
}

TEST(HeroContent, WearsTheSelectedFamilysGearInItsOutfitsMaterials) {
    struct Case {
        int32_t selectedChar;
        const char* family;
    };
    // -1 and 5 stand for values outside the usual choices: anything up to 0 must give Police and
    // anything from 2 up Light.
    for (const Case& c : {Case{-1, "Police"}, Case{1, "Ghost"}, Case{2, "Light"}, Case{5, "Light"}}) {
        SCOPED_TRACE(c.selectedChar);
        ContentHero t;
        t.manager->selectedChar = c.selectedChar;
        // None of these is 0, so a hero who ignores the outfit number and wears his family's first
        // palette is caught at the end of the loop.
        t.manager->polisOutfit = 2;
        t.manager->ghostOutfit = 1;
        t.manager->lightOutfit = 2;
        Spider& hero = t.Spawn();
        t.Seconds(0.02f);
        const auto* materials = hero.GetComponent<CustomChar>();
        ASSERT_TRUE(materials);
        const sr::Transform* gear = hero.GetTransform().Find("Figure")->Find("Gear");
        ASSERT_TRUE(gear);
        for (const char* family : {"Police", "Ghost", "Light"})
            EXPECT_EQ(gear->Find(family)->GetObject().ActiveSelf(), std::string(family) == c.family)
                << family;
        const sr::Transform* worn = gear->Find(c.family);
        // Body and joints take their colours from two separate materials, so each is compared with
        // its own.
        const auto* body = worn->Find("Body")->GetObject().GetComponent<sr::MeshRenderer>();
        const auto* joints = worn->Find("Joints")->GetObject().GetComponent<sr::MeshRenderer>();
        // The chosen outfit's palette, told apart from the family's first.
        EXPECT_EQ(body->material.BaseColor(), materials->alphaMat.BaseColor());
        EXPECT_EQ(joints->material.BaseColor(), materials->jointMat.BaseColor());
        const auto& first = c.selectedChar == 1   ? materials->ghostAM
                            : c.selectedChar <= 0 ? materials->polisAM
                                                  : materials->lightAM;
        // Needed because the comparisons above would also hold if CustomChar had picked the first
        // palette and the gear had copied it.
        EXPECT_NE(body->material.BaseColor(), first.front().BaseColor());
    }
}

TEST(HeroContent, TheStartClipPushesOnceAndSwitchesTheAutomaticReleaseOnOnce) {
    ContentHero t;
    Spider& hero = t.Spawn();
    // Read before the start, which is expected to add 2 to it.
    const float flyTime = hero.flyTime;
    t.Seconds(0.3f); // standing on nothing, he falls; only the start matters here
    // Clears the speed gained in the fall, so that what is measured afterwards comes from the
    // start alone.
    hero.rigid->SetVelocity({});
    hero.StartLevel();
    t.Seconds(2);
    EXPECT_TRUE(hero.startingWeb);
    EXPECT_FLOAT_EQ(hero.flyTime, flyTime + 2);
    // The leap's 24 and the run-up's 6000 x 0.02 forward, on 15 kg, less two seconds of drag.
    const float forward = (24 + 120) / hero.rigid->Mass();
    // With 15 kg the bound is 144 / 15 = 9.6, and the lower one 5.76. The leap without the push
    // would give 24 / 15 = 1.6, too little; a second push would give 264 / 15 = 17.6 before drag,
    // too much unless drag took nearly half.
    EXPECT_LT(hero.rigid->Velocity().z, forward);
    EXPECT_GT(hero.rigid->Velocity().z, forward * 0.6f);
}

TEST(HeroContent, EachSwingClipThrowsOneStrandAtTheThrow) {
    ContentHero t;
    Spider& hero = t.Spawn();
    for (int layer = 1; layer <= 2; ++layer)
        for (int variant = 0; variant < 3; ++variant) {
            // Layer 1 has S10 to S12 and layer 2 has S20 to S22.
            const std::string clip = "S" + std::to_string(layer * 10 + variant);
            // The trace keeps earlier throws, so each clip is measured against the count before
            // it. The check at 0.1 seconds shows that the throw came, and the one 0.4 seconds
            // later that it was not repeated.
            const size_t thrown = sr::Trace::EventsNamed("strand thrown").size();
            hero.animator->Play(clip, layer);
            t.Seconds(0.1f);
            EXPECT_EQ(sr::Trace::EventsNamed("strand thrown").size(), thrown + 1) << clip;
            t.Seconds(0.4f);
            EXPECT_EQ(sr::Trace::EventsNamed("strand thrown").size(), thrown + 1) << clip;
            // Removes the strand so that the next clip does not start with the last one still
            // held.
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
        // Read before the swing, because the swing may change the side for the next one.
        const int layer = hero.swingRight ? 1 : 2;
        hero.Swing(5);
        t.Seconds(0.1f);
        EXPECT_EQ(sr::Trace::EventsNamed("strand thrown").size(), thrown + 1) << swing;
        // Two letters are compared since any of the three variants may play. The other layer, 3 -
        // layer (2 for 1 and 1 for 2), must be at rest.
        EXPECT_EQ(animator.CurrentStateName(layer).substr(0, 2), layer == 1 ? "S1" : "S2");
        EXPECT_EQ(animator.CurrentStateName(3 - layer), "Rest");
        // A trigger nobody consumed would stay set and could end a later swing as soon as it
        // began.
        EXPECT_FALSE(animator.IsTriggerSet("S1Exit"));
        EXPECT_FALSE(animator.IsTriggerSet("S2Exit"));
        if (hero.currentWeb) t.world.Destroy(*hero.currentWeb);
        t.Seconds(0.4f);
    }
}

} // namespace
} // namespace game::test
