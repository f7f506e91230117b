// The bomber's chase and throw cycle, and its bombs' throw, fuse and contact rules.

#include "goblin/Goblin.hpp"
#include "content/Systems.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/ui/ScreenRect.hpp"
#include "game/GameManager.hpp"
#include "goblin/GoblinBomb.hpp"
#include "goblin/GoblinHud.hpp"
#include "hero/Spider.hpp"
#include "street/Obstacle.hpp"
#include "street/Triggerer.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <string>

namespace game::test {
namespace {

using sr::test::kStep;

// Plays the bomber's chase, his throws and his bombs' explosions in a small world built in code.
// CreateTempBomb puts a bomb in the hand and ThrowBomb releases it, but only once StartGlidin has
// given the bomber a hero. The effects and sounds are empty objects known by name, so a test tells
// a hit from an explosion on nothing by counting names, and the trace events say what the bomb
// met. The timing tests count fixed steps of 0.02 s.
sr::ObjectTemplate Named(const char* name) {
    return {name, [](sr::Object&) {}};
}

// The collider is a trigger, so a bomb reports what it touches without pushing it. The trail
// starts switched off, and finding it active later proves that the throw turned it on.
sr::ObjectTemplate BombTemplate() {
    return {
        "Bomb", [](sr::Object& root) {
            // On a mass of 1 an impulse equals the change in velocity, which lets tests read
            // forces from the body. Gravity stays off until the throw switches it on.
            auto& body = root.AddComponent<sr::RigidBody>(sr::RigidBodyDef{.mass = 1, .useGravity = false});
            root.AddComponent<sr::SphereCollider>(sr::SphereColliderDef{.radius = 0.5f, .isTrigger = true});
            auto& bomb = root.AddComponent<GoblinBomb>();
            bomb.rigid = &body;
            sr::Object& trail = root.GetWorld().CreateObject("BombTrail", &root);
            trail.SetActive(false);
            bomb.trailO = &trail;
            bomb.explodeEffect = Named("Boom");
            bomb.emptyExplodeEffect = Named("EmptyBoom");
            bomb.hitBombSound = Named("HitSound");
            bomb.emptyBombSound = Named("EmptySound");
        }};
}

// The goblin and hero pointers stay null until MakeGoblin or MakeHero runs, and a second call
// points them at a new object without removing the earlier one.
struct GoblinWorld : ::testing::Test, sr::test::TestWorld {
    sr::test::TraceRecording trace;
    Goblin* goblin = nullptr;
    Spider* hero = nullptr;

    GoblinWorld() { content::AddGameSystems(world); }
    // This pointer is static and outlives the test, while the manager it may name belongs to this
    // world. Clearing it keeps the next test from reading a destroyed object.
    ~GoblinWorld() override { GameManager::manager = nullptr; }

    void MakeGoblin(sr::Vec3 at = {3, 10, -30}) {
        sr::Object& o = world.CreateObject("Goblin");
        o.GetTransform().SetPosition(at);
        goblin = &o.AddComponent<Goblin>();
        goblin->bombP = BombTemplate();
        // The hand is a child of the bomber, so a bomb parented to it moves along with him until
        // it is thrown.
        goblin->bombBornPos = &world.CreateObject("Hand", &o).GetTransform();
        goblin->bombBornPos->SetLocalPosition({0, -1, 1});
    }
    Spider& MakeHero(sr::Vec3 at = {0, 20, 0}) {
        sr::Object& o = world.CreateObject("Hero");
        o.GetTransform().SetPosition(at);
        hero = &o.AddComponent<Spider>();
        return *hero;
    }
};

TEST_F(GoblinWorld, ThrowsInTheFirstStepPastEachDrawnIntervalAndDrawsNewRates) {
    MakeGoblin();
    goblin->fireRate = 1.5f;
    goblin->playing = true;
    Steps(1);
    int throws = 0;
    // Twelve throws of at most 2.6 s each, plus a step, need fewer than 1600 steps; the limit only
    // stops the loop if throws fail to come.
    for (int i = 0; i < 2000 && throws < 12; ++i) {
        // Interval and timer are read before the step, because a throw resets the timer and draws
        // a new interval within it.
        const float interval = goblin->nextFRate;
        ASSERT_GE(interval, 1.6f);
        ASSERT_LE(interval, 2.6f);
        const float before = goblin->timer;
        Steps(1);
        if (goblin->timer == 0) {
            ++throws;
            // Together these two pin the throw to one step. With an interval of 1.61 the timer
            // stands at 1.60, which is not past it, and the next 0.02 takes it to 1.62, which is.
            EXPECT_LE(before, interval) << "a throw was late by a step";
            EXPECT_GT(before + kStep, interval);
            EXPECT_GE(goblin->speed, 4.6f);
            EXPECT_LE(goblin->speed, 5.1f);
            EXPECT_GE(goblin->speedForY, 5.0f);
            EXPECT_LE(goblin->speedForY, 6.0f);
        } else {
            EXPECT_FLOAT_EQ(goblin->timer, before + kStep);
        }
    }
    EXPECT_EQ(throws, 12);
}

TEST_F(GoblinWorld, ClosesTheGapAlongZAndInHeightOnlyWhilePlaying) {
    MakeGoblin({3, 10, -30});
    Spider& spider = MakeHero({0, 20, 0});
    goblin->StartGlidin(spider.GetTransform());
    goblin->SetPlaying(false);
    Steps(1);
    // A value other than zero shows that the stopped timer is held, neither advanced nor reset.
    goblin->timer = 0.5f;
    Steps(50);
    EXPECT_EQ(goblin->GetTransform().Position(), (sr::Vec3{3, 10, -30}));
    EXPECT_FLOAT_EQ(goblin->timer, 0.5f);

    goblin->SetPlaying(true);
    // Copied before the step, since a throw would draw new rates.
    const float speed = goblin->speed, speedForY = goblin->speedForY;
    Steps(1);
    const sr::Vec3 p = goblin->GetTransform().Position();
    EXPECT_FLOAT_EQ(p.x, 3);
    // Each step closes a share of the remaining gap, not a fixed distance. At a speed of 5 the
    // share is 0.1, so a gap of 30 shrinks by 3 and z goes from -30 to -27. Height works the same
    // way with its own rate on a gap of 10, and x is left alone.
    EXPECT_FLOAT_EQ(p.z, -30 + speed * kStep * 30);
    EXPECT_FLOAT_EQ(p.y, 10 + speedForY * kStep * 10);
    EXPECT_EQ(sr::Trace::EventsNamed("bomber stopped").size(), 1u);
    EXPECT_EQ(sr::Trace::EventsNamed("bomber resumed").size(), 1u);
}

TEST_F(GoblinWorld, ForwardForceFollowsTheHerosSpeedAboveTheFloor) {
    struct Case {
        float heroSpeed, force;
    };
    // Speeds 10 and 0 both end at the least force of 20; only the 50 is fast enough to raise it,
    // to 34.
    for (Case c : {Case{10, 20}, Case{50, 34}, Case{0, 20}}) {
        SCOPED_TRACE(c.heroSpeed);
        MakeGoblin();
        Spider& spider = MakeHero();
        goblin->StartGlidin(spider.GetTransform());
        goblin->CreateTempBomb();
        sr::Object* bomb = goblin->tempBomb.Get();
        ASSERT_NE(bomb, nullptr);
        EXPECT_EQ(&bomb->GetTransform().Parent()->GetObject(), &goblin->bombBornPos->GetObject());
        EXPECT_EQ(bomb->GetTransform().Position(), goblin->bombBornPos->Position());
        // Set after the bomb is armed, which shows that the force is worked out at the throw and
        // not at the arming.
        spider.spiderSpeed = c.heroSpeed;
        goblin->ThrowBomb();
        EXPECT_FLOAT_EQ(goblin->bombZForce, c.force);
        EXPECT_GE(goblin->bombYForce, 3.6f);
        EXPECT_LE(goblin->bombYForce, 4.8f);
        EXPECT_EQ(bomb->GetTransform().Parent(), nullptr);
        EXPECT_TRUE(bomb->GetComponent<GoblinBomb>()->throwed);
        EXPECT_TRUE(bomb->GetTransform().Find("BombTrail")->GetObject().ActiveSelf());
        auto* body = bomb->GetComponent<sr::RigidBody>();
        EXPECT_TRUE(body->UseGravity());
        Steps(1);
        // The impulse is twice the force on a body of 1 kg.
        EXPECT_NEAR(body->Velocity().z, 2 * c.force, 1e-3);
        // The bomber and hero go before the next case makes its own pair. The thrown bomb has no
        // parent any more, so it is not removed with them.
        world.Destroy(goblin->GetObject());
        world.Destroy(spider.GetObject());
        Steps(1);
    }
}

TEST_F(GoblinWorld, WithoutAHeroTheBombStaysInTheHand) {
    MakeGoblin();
    goblin->CreateTempBomb();
    goblin->ThrowBomb();
    ASSERT_TRUE(goblin->tempBomb);
    EXPECT_EQ(goblin->tempBomb->GetTransform().Parent(), goblin->bombBornPos.Get());
    EXPECT_FALSE(goblin->tempBomb->GetComponent<GoblinBomb>()->throwed);
}

TEST_F(GoblinWorld, ArmingAThrowShowsTheChaseDisplaysBombWarning) {
    MakeGoblin();
    sr::Object& img = world.CreateObject("bombIndicator");
    auto& hud = world.CreateObject("ChaseDisplay").AddComponent<GoblinHud>();
    hud.bombIndicatorImg = &img.AddComponent<sr::ui::ScreenRect>();
    img.SetActive(false);
    goblin->bombWarning = &hud;
    // The warning belongs to the arming, so it is up before the bomb leaves the hand.
    goblin->CreateTempBomb();
    EXPECT_TRUE(hud.throwing);
    EXPECT_TRUE(img.ActiveSelf());
}

TEST_F(GoblinWorld, DoubleThrowsComeOnlyAfterSixRunsAndTheSecondBombFliesHigher) {
    auto& manager = world.CreateObject("GameManager").AddComponent<GameManager>();
    GameManager::manager = &manager;
    MakeGoblin();
    Spider& spider = MakeHero();
    goblin->StartGlidin(spider.GetTransform());

    // Six is the last count without doubles, and seven below is the first with them.
    manager.endlessDoneCount = 6;
    for (int i = 0; i < 30; ++i) {
        goblin->CreateTempBomb();
        EXPECT_FALSE(goblin->throw2bomb);
    }
    manager.endlessDoneCount = 7;
    int doubles = 0;
    for (int i = 0; i < 300; ++i) {
        goblin->CreateTempBomb();
        EXPECT_FALSE(goblin->throw3bomb);
        if (goblin->throw2bomb) ++doubles;
    }
    // About a third of 300 armings should be doubles. The bounds lie 40 to either side of 100 to
    // leave room for the random draw.
    EXPECT_GT(doubles, 60);
    EXPECT_LT(doubles, 140);

    // Doubles come by chance, so bombs are armed until one turns up; only then is there a second
    // bomb to compare.
    while (!goblin->throw2bomb)
        goblin->CreateTempBomb();
    goblin->ThrowBomb();
    Steps(1);
    const float vy1 = goblin->tempBomb->GetComponent<sr::RigidBody>()->Velocity().y;
    const float vy2 = goblin->tempBomb2->GetComponent<sr::RigidBody>()->Velocity().y;
    // Both bombs fall under the same gravity for the same step, so it cancels out and leaves the
    // extra upward speed of the second.
    EXPECT_NEAR(vy2 - vy1, 2.0f, 1e-3);
}

TEST_F(GoblinWorld, AThrownBombThatMeetsNothingGoesOffAfterTwoSeconds) {
    sr::Object& bomb = world.Instantiate(BombTemplate(), {0, 100, 0}, sr::Quat::Identity());
    auto* b = bomb.GetComponent<GoblinBomb>();
    Steps(1);
    EXPECT_FALSE(bomb.DestroyRequested()) << "the fuse runs only once thrown";
    b->ThrowBomb(4, 20);
    Steps(99); // 1.98 s
    EXPECT_FALSE(bomb.DestroyRequested());
    // Now 101 steps, or 2.02 s, have passed since the throw.
    Steps(2);
    EXPECT_EQ(CountNamed("Bomb"), 0u);
    EXPECT_EQ(CountNamed("EmptyBoom"), 1u);
    EXPECT_EQ(CountNamed("EmptySound"), 1u);
    EXPECT_EQ(CountNamed("Boom"), 0u);
    auto events = sr::Trace::EventsNamed("bomb exploded");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["on"], "empty");
}

TEST_F(GoblinWorld, ABombInTheHandHitsTheHeroThroughAChildCollider) {
    Spider& spider = MakeHero({0, 0, 0});
    spider.GetObject().AddComponent<sr::RigidBody>(
        sr::RigidBodyDef{.useGravity = false, .isKinematic = true});
    // The collider sits on a child without a Spider of its own, so the bomb has to find the hero
    // from the part it touched.
    sr::Object& part = world.CreateObject("HeroBody", &spider.GetObject());
    part.AddComponent<sr::SphereCollider>(sr::SphereColliderDef{.radius = 1});
    // The centres are 0.5 apart and the radii add up to 1.5, so they overlap from the start. The
    // bomb is never thrown: contact counts in the hand too.
    world.Instantiate(BombTemplate(), {0, 0, 0.5f}, sr::Quat::Identity());
    Steps(2);
    EXPECT_EQ(CountNamed("Bomb"), 0u);
    EXPECT_EQ(CountNamed("Boom"), 1u);
    EXPECT_EQ(CountNamed("HitSound"), 1u);
    EXPECT_TRUE(spider.isFinish) << "no shield: the hero is knocked out";
    ASSERT_EQ(sr::Trace::EventsNamed("bomb exploded").size(), 1u);
    EXPECT_EQ(sr::Trace::EventsNamed("bomb exploded")[0]["on"], "hero");
}

TEST_F(GoblinWorld, ABombBreaksAnObstacleAndPassesThroughOtherMarkers) {
    sr::Object& coin = world.CreateObject("Coin");
    coin.AddComponent<sr::SphereCollider>(sr::SphereColliderDef{.radius = 1, .isTrigger = true});
    coin.AddComponent<Triggerer>(Triggerer::kCoin);
    sr::Object& bomb = world.Instantiate(BombTemplate(), {0, 0, 0}, sr::Quat::Identity());
    // The coin lies right on the bomb, so they touch in these steps and the bomb must let it pass.
    Steps(2);
    EXPECT_FALSE(bomb.DestroyRequested());

    sr::Object& obs = world.CreateObject("Obstacle");
    obs.GetTransform().SetPosition({0, 0, 0.5f});
    obs.AddComponent<sr::SphereCollider>(sr::SphereColliderDef{.radius = 1, .isTrigger = true});
    obs.AddComponent<Triggerer>(Triggerer::kObstacle);
    // A Ref, because the obstacle is destroyed by the hit and a plain pointer could not be tested
    // afterwards.
    sr::Ref<Obstacle> obstacle = &obs.AddComponent<Obstacle>();
    Steps(2);
    EXPECT_FALSE(obstacle) << "a broken obstacle is removed";
    EXPECT_EQ(sr::Trace::EventsNamed("obstacle broken").size(), 1u);
    EXPECT_EQ(CountNamed("Bomb"), 0u);
    EXPECT_EQ(CountNamed("Boom"), 1u);
    EXPECT_EQ(CountNamed("HitSound"), 1u);
    EXPECT_EQ(sr::Trace::EventsNamed("bomb exploded")[0]["on"], "obstacle");
}

} // namespace
} // namespace game::test
