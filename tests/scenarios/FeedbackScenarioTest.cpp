// The feedback a player feels, on the real level scene: the power button's rising tone and its
// slider pulsing at full power, the whoosh of a strand that sticks, the burst of a pickup that
// outlives the pickup, and the shake and flash of a hit, which only a drawn picture shows.

#include "content/street/Props.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/SliderLook.hpp"
#include "hero/Spider.hpp"
#include "hero/WebStrand.hpp"
#include "level/FollowTarget.hpp"
#include "level/PowerButton.hpp"
#include "level/PowerFeel.hpp"
#include "level/ScreenFeedback.hpp"
#include "tests/scenarios/LevelRun.hpp"

#include <gtest/gtest.h>

namespace {

struct Feel : sr::test::LevelRun {
    Feel() : LevelRun("feedback") {
        EXPECT_TRUE(Ui().Click("start"));
        Frames(45);
    }
    game::Spider& Hero() { return *playManager->spider.Get(); }
    game::PowerFeel& Power() { return *hud->powerButton->GetComponent<game::PowerFeel>(); }
    game::ScreenFeedback& Screen() { return *hud->feedback.Get(); }
};

TEST(FeedbackScenario, ThePowerButtonsToneRisesWhileHeldAndItsSliderPulsesAtFullPower) {
    Feel run;
    game::PowerFeel& feel = run.Power();
    ASSERT_TRUE(feel.chargeSound && feel.sliderLook);
    const sr::ui::Color calm = feel.sliderLook->fill;
    ASSERT_TRUE(run.Ui().Press("power"));
    run.Frames(5);
    EXPECT_TRUE(feel.chargeSound->IsPlaying());
    EXPECT_FALSE(feel.Pulsing()) << "the power is still rising";
    run.Frames(20);
    EXPECT_TRUE(feel.Pulsing());
    EXPECT_NE(feel.sliderLook->fill, calm);
    run.Ui().Release("power");
    run.Frames(1);
    EXPECT_FALSE(feel.chargeSound->IsPlaying());
    EXPECT_FALSE(feel.Pulsing());
    EXPECT_EQ(feel.sliderLook->fill, calm);
}

TEST(FeedbackScenario, AStrandThatSticksWhooshesAndIsDrawnToTheBuildingsFaceBehindItsCatchPoint) {
    Feel run;
    for (int beat = 0; beat < 10 && !run.Hero().hinge; ++beat)
        run.Beat();
    sr::Object* web = run.Hero().currentWeb.Get();
    ASSERT_TRUE(web && run.Hero().hinge) << "a strand stuck";
    sr::Object* anchor = web->GetComponent<game::WebStrand>()->fix.Get();
    ASSERT_NE(anchor, nullptr);
    auto* whoosh = anchor->GetComponent<sr::AudioSource>();
    ASSERT_NE(whoosh, nullptr);
    EXPECT_EQ(whoosh->PlayCount(), 1u);

    // The joint holds at the catch point in the hero's plane; the blob sits on the building
    // fronts' line behind it (x 24.4), the thread reaching it from the catch point.
    const sr::Vec3 tip = anchor->GetTransform().Position();
    sr::Transform* onWall = nullptr;
    sr::Transform* toWall = nullptr;
    for (sr::Transform* child : anchor->GetTransform().Children()) {
        if (child->GetObject().Name() == game::WebStrand::kOnWall) onWall = child;
        if (child->GetObject().Name() == game::WebStrand::kToWall) toWall = child;
    }
    ASSERT_TRUE(onWall && toWall);
    EXPECT_GT(tip.x, 29);
    EXPECT_NEAR(onWall->Position().x, 24.4f, 0.01f);
    EXPECT_NEAR(onWall->Position().y, tip.y, 0.01f);
    EXPECT_NEAR(toWall->LocalScale().y, sr::Distance(tip, onWall->Position()), 0.01f);
    const sr::Vec3 end = toWall->TransformPoint({0, 1, 0});
    EXPECT_NEAR(sr::Distance(end, onWall->Position()), 0, 0.01f) << "the thread ends on the wall";
}

TEST(FeedbackScenario, APickupsBurstFliesOnAfterThePickupHasGone) {
    Feel run;
    game::GameManager::manager->coinTaken = true; // no lesson stops the game
    // In the hero's body, a moment ahead of him.
    const sr::Vec3 at = run.Hero().GetTransform().Position() + sr::Vec3{0, -1.3f, 0.3f};
    sr::Object& coin = run.world.Instantiate(content::CoinTemplate(), at, sr::Quat::Identity());
    const sr::Ref<sr::Object> taken(&coin);
    sr::ParticleEffect* burst = coin.GetComponentInChildren<sr::ParticleEffect>();
    ASSERT_NE(burst, nullptr);
    const sr::Ref<sr::ParticleEffect> sparks(burst);
    for (int frame = 0; frame < 30 && taken; ++frame)
        run.Frames(1);
    EXPECT_FALSE(taken) << "the hero took the coin";
    ASSERT_TRUE(sparks);
    EXPECT_FALSE(sparks->Particles().empty());
    run.Frames(60);
    EXPECT_FALSE(sparks) << "the burst goes once its sparks have";
}

TEST(FeedbackScenario, AHitShakesTheCameraAndFlashesOnlyInADrawnPicture) {
    Feel run;
    game::ScreenFeedback& screen = run.Screen();
    game::FollowTarget& camera = *run.playManager->mainCam.Get();
    const auto placeNow = [&] { return camera.target->Position() + camera.offset; };

    // Headless: nothing shakes or flashes. A shield takes this hit, so play goes on.
    run.hud->ChangeInventory(1 - run.hud->run.Shields(), 0);
    run.Hero().TakeBombDamage(false, nullptr);
    ASSERT_EQ(run.hud->run.Shields(), 0);
    run.Frames(2);
    EXPECT_EQ(camera.GetTransform().Position(), placeNow());
    EXPECT_FALSE(screen.flash->Shown());

    screen.drawnOnly = false;
    screen.Hit(true);
    run.Frames(2);
    EXPECT_GT(sr::Distance(camera.GetTransform().Position(), placeNow()), 0.01f);
    EXPECT_LE(sr::Distance(camera.GetTransform().Position(), placeNow()), screen.shakeSize + 1e-4f);
    EXPECT_TRUE(screen.flash->Shown());
    EXPECT_EQ(screen.flash->color.r, screen.knockOutFlash.r);
    run.Frames(30);
    EXPECT_EQ(camera.GetTransform().Position(), placeNow()) << "the shake is over and left no drift";
    EXPECT_FALSE(screen.flash->Shown());
}

} // namespace
