// Hits, the fall zone, the failure and the continue.

#include "HeroPlayWorld.hpp"
#include "street/QuesMark.hpp"

namespace game::test {
namespace {

// The coil is the only thing between the hero and failure: the first fall spends it, and the
// second, with the same zone marker, finds none left and ends the run.
TEST(FallZone, OneCoilBouncesTheHeroBackAndBlocksSwingsForASecondThenNoCoilFails) {
    HeroPlayWorld t;
    Spider& hero = t.MakePlayingHero();
    // The first number is the change in shields and the second the change in coils, so this is no
    // shield and one coil.
    t.hud->ChangeInventory(0, 1);
    // Jumping uses up the jump beforehand, so a cleared isJumped after the fall shows that the
    // rescue gave it back.
    hero.Jump();
    t.Steps(1);
    hero.rigid->SetVelocity({0, -20, 3});
    sr::Object& zone = t.MakeMarker(Triggerer::kFallZone);
    hero.TrigAnim(Triggerer::kFallZone, zone);
    EXPECT_FALSE(hero.isJumped);
    EXPECT_TRUE(t.powerButton->coilDisable);
    // An impulse reaches the velocity only when physics steps. The rescue adds to the fall instead
    // of replacing it: -20 + 600 = 580 upward.
    t.Steps(1);
    EXPECT_NEAR(hero.rigid->Velocity().y, -20 + 600, 1e-3);
    EXPECT_EQ(t.hud->run.Coils(), 0);
    EXPECT_TRUE(hero.isStart);
    // With the step already taken, 0.98 s have passed here and swings are still blocked. The next
    // wait brings it to 1.04 s, just past the one second block.
    t.Seconds(0.96f);
    EXPECT_TRUE(t.powerButton->coilDisable);
    t.Seconds(0.06f);
    EXPECT_FALSE(t.powerButton->coilDisable);
    EXPECT_EQ(sr::Trace::EventsNamed("coil rescue").size(), 1u);

    hero.TrigAnim(Triggerer::kFallZone, zone);
    EXPECT_FALSE(hero.isStart);
    EXPECT_TRUE(hero.rigid->IsKinematic());
    EXPECT_FALSE(hero.capsule->Enabled());
    EXPECT_TRUE(t.hud->levelFail->ActiveSelf());
    EXPECT_EQ(t.world.GetTime().timeScale, 0.0f);
    EXPECT_FALSE(t.manager->playing);
    EXPECT_EQ(sr::Trace::EventsNamed("failure").size(), 1u);
}

// A knocked out hero is past rescue, so the fall zone must not look at his coils at all: both stay
// in stock and no rescue is traced.
TEST(FallZone, AKnockedOutHeroFailsAndKeepsHisCoils) {
    HeroPlayWorld t;
    Spider& hero = t.MakePlayingHero();
    t.hud->ChangeInventory(0, 2);
    hero.TakeBombDamage(false, nullptr);
    // An assertion, not an expectation: without the knock-out the coil would rescue him and the
    // checks below would mean nothing.
    ASSERT_TRUE(hero.isFinish);
    hero.TrigAnim(Triggerer::kFallZone, t.MakeMarker(Triggerer::kFallZone));
    EXPECT_EQ(t.hud->run.Coils(), 2);
    EXPECT_FALSE(hero.isStart);
    EXPECT_TRUE(t.hud->levelFail->ActiveSelf());
    EXPECT_EQ(t.world.GetTime().timeScale, 0.0f);
    EXPECT_TRUE(sr::Trace::EventsNamed("coil rescue").empty());
}

// Runs every kind of marker in the list past a hero who is already out, then a second bomb. None
// of them may change his stock, start a flight or be consumed.
TEST(KnockOut, TheHeroIsOutOfPlayNoPickupsNoFlightsNoSecondKnockOut) {
    HeroPlayWorld t;
    Spider& hero = t.MakePlayingHero();
    hero.TakeBombDamage(false, nullptr);
    ASSERT_TRUE(hero.isFinish);
    // Read before the loop, so the check compares against whatever count the manager started with.
    const int coins = t.manager->coins;
    for (int32_t num : {Triggerer::kCoin, Triggerer::kShield, Triggerer::kCoil, Triggerer::kPizza,
                        Triggerer::kFlight, Triggerer::kQuestionMark, Triggerer::kObstacle}) {
        SCOPED_TRACE(num);
        // A Ref turns empty when its object is destroyed, so the check below can tell a consumed
        // pickup from one left in place. An obstacle also needs its Obstacle component.
        sr::Ref<sr::Object> marker = num == Triggerer::kObstacle ? &t.MakeObstacle() : &t.MakeMarker(num);
        // A question mark needs more than the bare marker: a QuesMark with at least one entry in
        // takes.
        if (num == Triggerer::kQuestionMark)
            marker->AddComponent<QuesMark>().takes.emplace_back(&t.world.CreateObject("FlightFigure"));
        hero.TrigAnim(num, *marker);
        // The step gives a removal the chance to be carried out before the marker is looked at.
        t.Steps(1);
        EXPECT_TRUE(HeroTestWorld::Alive(marker)) << "the pickup stays where it was";
    }
    hero.TakeBombDamage(false, nullptr); // a later bomb
    EXPECT_EQ(t.manager->coins, coins);
    EXPECT_EQ(t.hud->run.Shields() + t.hud->run.Coils(), 0);
    EXPECT_FALSE(hero.flyMod);
    EXPECT_EQ(t.device.vibrations, 1) << "one knock-out, one shake";
    EXPECT_EQ(sr::Trace::EventsNamed("knock-out").size(), 1u);
    EXPECT_TRUE(sr::Trace::EventsNamed("lesson step").empty());
}

// A knocked out hero who never reaches the fall zone must still fail, or the run would hang. What
// counts is one second at rest, not the time since the knock-out: two seconds of falling leave the
// run going.
TEST(FallZone, AKnockedOutHeroWhoComesToRestFailsThere) {
    HeroPlayWorld t;
    Spider& hero = t.MakePlayingHero();
    t.hud->ChangeInventory(0, 2);
    hero.TakeBombDamage(false, nullptr);
    ASSERT_TRUE(hero.isFinish);
    // Thrown back and falling, he is still on his way to the fall zone.
    hero.rigid->SetVelocity({0, -6, -2});
    t.Seconds(2);
    EXPECT_TRUE(hero.isStart);
    EXPECT_FALSE(t.hud->levelFail->ActiveSelf());
    // On a roof he lies still: a second later he fails as a fall fails him.
    hero.rigid->SetVelocity({});
    // There is no roof in this world, so gravity is switched off to keep his velocity at zero.
    hero.rigid->SetUseGravity(false);
    // 0.9 s at rest is too short and 1.1 s is enough, which puts the failure at one second.
    t.Seconds(0.9f);
    EXPECT_FALSE(t.hud->levelFail->ActiveSelf());
    t.Seconds(0.2f);
    EXPECT_FALSE(hero.isStart);
    EXPECT_TRUE(t.hud->levelFail->ActiveSelf());
    // Failing at rest spends no coil either, just as in the fall zone.
    EXPECT_EQ(t.hud->run.Coils(), 2);
    EXPECT_EQ(sr::Trace::EventsNamed("knocked out at rest").size(), 1u);
}

// One row of the table: what strikes the hero and in what state, then what must come of it. For
// example, one shield against a bomb ends with shieldsAfter 0 and nobody knocked out.
struct HitCase {
    const char* name;
    bool obstacle; // else a bomb
    int shields;
    bool fighting, flying;
    // broken speaks of the obstacle that is built in every row, so in the bomb rows it must stay
    // false.
    bool broken, knockedOut;
    int shieldsAfter;
    // GoogleTest finds this by argument lookup and prints the row's name instead of its raw bytes.
    friend void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }
};

class Hit : public testing::TestWithParam<HitCase> {};

// The order is state first, then the hit, then the checks, because a kick or a flight only counts
// if it is running at the moment of the hit.
TEST_P(Hit, CostsAShieldBreaksTheObstacleOrKnocksTheHeroOut) {
    const HitCase& c = GetParam();
    HeroPlayWorld t;
    Spider& hero = t.MakePlayingHero();
    t.hud->ChangeInventory(c.shields, 0);
    if (c.fighting) hero.Fight();
    if (c.flying) hero.Flying(3);
    // A forward speed of 10 is set so that the last check can show it is dropped by a knock-out.
    hero.rigid->SetVelocity({0, 2, 10});
    sr::Ref<sr::Object> obstacle = &t.MakeObstacle();
    if (c.obstacle)
        hero.TrigAnim(Triggerer::kObstacle, *obstacle);
    else
        hero.TakeBombDamage(false, nullptr);
    EXPECT_EQ(obstacle->GetComponent<Obstacle>()->obsBreaked, c.broken);
    EXPECT_EQ(hero.isFinish, c.knockedOut);
    EXPECT_EQ(t.hud->run.Shields(), c.shieldsAfter);
    EXPECT_EQ(t.device.vibrations, c.knockedOut ? 1 : 0);
    if (c.knockedOut) {
        EXPECT_EQ(t.hud->runEnd, c.obstacle ? RunEnd::kObstacle : RunEnd::kBomb);
        EXPECT_FALSE(t.hud->canSwi);
        hero.flyMod = false; // only the throw back is weighed here
        t.Steps(1);
        // The throw back is scaled by the step: -1000 x 0.02 = -20. Had the old speed been kept,
        // the result would be -10.
        EXPECT_NEAR(hero.rigid->Velocity().z, -1000 * kStep, 1e-3);
    }
}

// A kick or a flight breaks an obstacle before any shield is asked for: the kick row starts with
// one shield and keeps it. A flight gives no cover against a bomb, as the last row shows.
INSTANTIATE_TEST_SUITE_P(
    Hits, Hit,
    testing::Values(HitCase{"shield_absorbs_bomb", false, 1, false, false, false, false, 0},
                    HitCase{"shield_absorbs_obstacle_by_breaking_it", true, 1, false, false, true, false, 0},
                    HitCase{"obstacle_without_shield_knocks_out", true, 0, false, false, false, true, 0},
                    HitCase{"bomb_without_shield_knocks_out", false, 0, false, false, false, true, 0},
                    HitCase{"kick_breaks_obstacle", true, 1, true, false, true, false, 1},
                    HitCase{"flight_breaks_obstacle", true, 0, false, true, true, false, 0},
                    HitCase{"bomb_hits_a_flying_hero", false, 0, false, true, false, true, 0}),
    [](const auto& p) { return std::string(p.param.name); });

// The two passes differ only in whether the level driver has a tutoLevel. Each builds its own
// world, since a failure leaves the time scale and the panel changed.
TEST(Failure, OnTheTutorialStreetANewHeroComesAtOnceElseThePanelFreezesTheGame) {
    for (bool tutorialStreet : {true, false}) {
        SCOPED_TRACE(tutorialStreet ? "tutorial street" : "other street");
        HeroPlayWorld t(true);
        sr::Object& street = t.world.CreateObject("Street");
        if (tutorialStreet) t.playManager->tutoLevel = &street;
        t.playManager->bornPos = &t.world.CreateObject("Spawn").GetTransform();
        t.playManager->spiderP = {"NewHero", [](sr::Object& o) { o.AddComponent<Spider>(); }};
        Spider& hero = t.MakePlayingHero();
        hero.TrigAnim(Triggerer::kFallZone, t.MakeMarker(Triggerer::kFallZone));
        // On the tutorial street the driver's spider must be another object than the hero who
        // fell; elsewhere it is still him.
        EXPECT_EQ(t.playManager->spider.Get() != &hero, tutorialStreet);
        EXPECT_EQ(t.hud->levelFail->ActiveSelf(), !tutorialStreet);
        EXPECT_EQ(t.world.GetTime().timeScale, tutorialStreet ? 1.0f : 0.0f);
        EXPECT_FALSE(hero.isStart);
    }
}

// The continue must undo everything the failure did: the frozen time, the stopped manager, the
// kinematic body and the ended run.
TEST(Continue, PutsTheHeroBack15UpAnd5AheadInAFlightWithHisColliderOffUntilItEnds) {
    HeroPlayWorld t;
    Spider& hero = t.MakePlayingHero();
    hero.TrigAnim(Triggerer::kFallZone, t.MakeMarker(Triggerer::kFallZone));
    ASSERT_EQ(t.world.GetTime().timeScale, 0.0f);
    // Taken after the failure and before the continue, because the new place is measured from
    // where he failed. No step runs before the comparison, so it can be exact.
    const sr::Vec3 failedAt = hero.GetTransform().Position();
    hero.RewardContinue();
    EXPECT_EQ(hero.GetTransform().Position(), (failedAt + sr::Vec3{0, 15, 5}));
    EXPECT_EQ(t.world.GetTime().timeScale, 1.0f);
    EXPECT_TRUE(t.manager->playing);
    EXPECT_TRUE(hero.isStart);
    EXPECT_FALSE(hero.isFinish);
    EXPECT_FALSE(hero.rigid->IsKinematic());
    EXPECT_TRUE(hero.flyMod);
    EXPECT_FALSE(hero.capsule->Enabled());
    // The two waits, 2.4 s and then 2.6 s in all, close in on the end of this flight. It is
    // shorter than the flyTime of 4 that the hero was given.
    t.Seconds(2.4f);
    EXPECT_TRUE(hero.flyMod);
    EXPECT_FALSE(hero.capsule->Enabled());
    // Flying forward at flyspeed x 1000 x dt per second.
    EXPECT_NEAR(hero.rigid->Velocity().z, 1000 * kStep, 1e-3);
    t.Seconds(0.2f);
    EXPECT_FALSE(hero.flyMod);
    EXPECT_TRUE(hero.capsule->Enabled());
}

} // namespace
} // namespace game::test
