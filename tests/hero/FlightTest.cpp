// The timed flight: its motion, its end, a flight given during a flight and the trail fade.

#include "HeroPlayWorld.hpp"

namespace game::test {
namespace {

// Gives a playing hero timed flights and follows them to their end and through the fading of the
// trails. Flying starts the clock flyTCnt from zero, and when the length is reached the hero gets
// his swing back and his flight flags are cleared. The trails then fade on their own over a few
// steps, with shutingR set meanwhile. That fade is not tied to one flight, so a new flight begun
// during it loses its trails as well.
TEST(Flight, EndsAfterItsLengthGivesTheSkillsBackAndFadesTheTrailsInFiveSteps) {
    HeroPlayWorld t;
    Spider& hero = t.MakePlayingHero();
    hero.isJumped = true;
    hero.Fight();
    hero.Flying(1);
    EXPECT_TRUE(t.hud->flyPanel->ActiveSelf());
    for (const sr::Ref<sr::Trail>& trail : hero.flyTrail) {
        EXPECT_TRUE(trail->Enabled());
        EXPECT_FLOAT_EQ(trail->time, 0.15f);
    }
    hero.upFly = true;
    const float y = hero.GetTransform().Position().y;
    t.Seconds(0.5f);
    EXPECT_FALSE(hero.canSwing);
    EXPECT_NEAR(hero.GetTransform().Position().y - y, 5, 0.25f); // 10 units per second up
    EXPECT_NEAR(hero.flyTCnt, 0.5f, 0.03f);
    t.Seconds(0.52f);
    EXPECT_FALSE(hero.flyMod);
    EXPECT_FALSE(hero.fighting);
    EXPECT_FALSE(hero.isJumped);
    EXPECT_FALSE(hero.upFly);
    EXPECT_TRUE(hero.canSwing);
    EXPECT_FALSE(t.hud->flyPanel->ActiveSelf());
    EXPECT_TRUE(hero.shutingR);
    t.Steps(6);
    EXPECT_FALSE(hero.shutingR);
    for (const sr::Ref<sr::Trail>& trail : hero.flyTrail)
        EXPECT_FALSE(trail->Enabled());
}

TEST(Flight, AFlightDuringAFlightStartsItsLengthAgain) {
    HeroPlayWorld t;
    Spider& hero = t.MakePlayingHero();
    hero.Flying(1);
    t.Seconds(0.6f);
    hero.Flying(1);
    t.Seconds(0.9f); // 1.5 seconds after the first start
    EXPECT_TRUE(hero.flyMod);
    // This is 1.04 s after the second start, just past its full length.
    t.Seconds(0.14f);
    EXPECT_FALSE(hero.flyMod);
    // The first flight never ended by itself; the second call restarted its clock.
    EXPECT_EQ(sr::Trace::EventsNamed("flight ended").size(), 1u);
}

TEST(Flight, AFlightWhileTheOldTrailsFadeLosesThemWithinAboutFiveSteps) {
    HeroPlayWorld t;
    Spider& hero = t.MakePlayingHero();
    hero.Flying(0.5f);
    t.Seconds(0.52f);
    ASSERT_TRUE(hero.shutingR);
    // Two steps in, the fade is still under way when the next flight switches the trails on again.
    t.Steps(2);
    hero.Flying(2);
    EXPECT_TRUE(hero.flyTrail[0]->Enabled());
    // The fade keeps running over the new flight's trails.
    t.Steps(6);
    EXPECT_TRUE(hero.flyMod);
    EXPECT_FALSE(hero.shutingR);
    for (const sr::Ref<sr::Trail>& trail : hero.flyTrail)
        EXPECT_FALSE(trail->Enabled());
}

} // namespace
} // namespace game::test
