// The trigger markers the hero handles: the pickups with and without their lessons, the question
// mark, the time-scale reset, the markers whose partners this scene lacks, and the finish.

#include "HeroPlayWorld.hpp"
#include "street/QuesMark.hpp"

#include <set>

namespace game::test {
namespace {

// One table row: what a single meeting with the marker must change. The counts are gains, so a row
// of zeros and falses says the number must leave the hero and the counters as they were.
struct PickupCase {
    int32_t num;
    // A pointer to member, so one row can name which manager flag to set and check; null means the
    // pickup has no lesson.
    bool GameManager::*lessonFlag; // the lesson this pickup starts while the flag is false, if any
    bool removed;
    int coins, shields, coils;
    bool flies;
    bool burst; // the pickup effect: burst played, figure hidden
    friend void PrintTo(const PickupCase& c, std::ostream* os) { *os << "trigger " << c.num; }
};

// Each of the 14 rows runs twice, with the lesson flag false and true, giving 28 tests. For rows
// without a flag the bool changes nothing, and both runs must end alike.
class Pickup : public testing::TestWithParam<std::tuple<PickupCase, bool>> {};

TEST_P(Pickup, DoesWhatItsNumberSaysAndStartsItsLessonOnlyWhileNotTaken) {
    const auto& [c, alreadyTaken] = GetParam();
    HeroPlayWorld t;
    Spider& hero = t.MakePlayingHero();
    // The flag is written in both runs, so the outcome does not rest on the value the manager
    // starts with.
    if (c.lessonFlag) t.manager->*c.lessonFlag = alreadyTaken;
    const int coins = t.manager->coins;
    sr::Object& marker = t.MakeMarker(c.num);
    // The step below may destroy the marker, which would leave the plain reference dangling; the
    // Ref can still be asked whether its object lives.
    const sr::Ref<sr::Object> kept = &marker;
    hero.TrigAnim(c.num, marker);
    // Later steps of a row still reach the marker: its removal waits for the frame's end.
    EXPECT_EQ(marker.GetComponent<sr::MeshRenderer>()->Enabled(), !c.burst);
    EXPECT_EQ(marker.GetComponent<sr::ParticleEffect>()->IsEmitting(), c.burst);
    // A null member pointer counts as false here. Trigger 5 must open its lesson in the _new run
    // and not in the _taken one; trigger 2 must open none in either.
    EXPECT_EQ(t.hud->tutoObj.Get() != nullptr, c.lessonFlag && !alreadyTaken);
    t.Steps(1);
    EXPECT_EQ(!HeroTestWorld::Alive(kept), c.removed);
    EXPECT_EQ(t.manager->coins - coins, c.coins);
    EXPECT_EQ(t.hud->run.Coins(), c.coins) << "the run's own count";
    EXPECT_EQ(t.hud->run.Shields(), c.shields);
    EXPECT_EQ(t.hud->run.Coils(), c.coils);
    EXPECT_EQ(hero.flyMod, c.flies);
    EXPECT_FALSE(hero.isFinish);
    // The meeting is traced exactly once for each number, even for rows that change nothing else.
    const auto met = sr::Trace::EventsNamed("trigger met");
    ASSERT_EQ(met.size(), 1u);
    EXPECT_EQ(met[0].at("number"), c.num);
}

using G = GameManager;
INSTANTIATE_TEST_SUITE_P(
    Numbers, Pickup,
    testing::Combine(testing::Values(PickupCase{1, &G::flyTaken, true, 0, 0, 0, true, false},
                                     PickupCase{2, nullptr, false, 0, 0, 0, false, false}, // no level driver
                                     PickupCase{3, nullptr, false, 0, 0, 0, false, false},
                                     PickupCase{5, &G::coinTaken, true, 1, 0, 0, false, true},
                                     PickupCase{6, nullptr, false, 0, 0, 0, false, false},
                                     PickupCase{7, &G::pizzaTaken, true, 0, 0, 0, false, true},
                                     PickupCase{8, nullptr, false, 0, 0, 0, false, false},
                                     PickupCase{9, nullptr, false, 0, 0, 0, false, false},
                                     PickupCase{10, nullptr, false, 0, 0, 0, false, false},
                                     PickupCase{11, nullptr, false, 0, 0, 0, false, false},
                                     PickupCase{15, nullptr, false, 0, 0, 0, false, false},
                                     PickupCase{16, &G::shieldTaken, true, 0, 1, 0, false, true},
                                     PickupCase{17, &G::coilSTaken, true, 0, 0, 1, false, true},
                                     PickupCase{18, nullptr, true, 0, 0, 0, false, false}), // no rewards
                     testing::Bool()),
    [](const auto& p) {
        // The suffix is needed because each number occurs twice and test names must be unique: row
        // 5 becomes trigger5_new and trigger5_taken.
        return "trigger" + std::to_string(std::get<0>(p.param).num) +
               (std::get<1>(p.param) ? "_taken" : "_new");
    });

TEST(Pickup, AFlightPickupLetsGoOfTheStrandWithItsPushWhileAQuestionMarkFlightKeepsItsStrand) {
    for (bool questionMark : {false, true}) {
        SCOPED_TRACE(questionMark ? "question mark" : "flight pickup");
        HeroPlayWorld t;
        Spider& hero = t.MakePlayingHero();
        hero.CreateWeb();
        sr::Ref<sr::Object> strand = hero.currentWeb;
        // LeaveWeb changes nothing while the hero has no joint, so he is given one here; it is
        // switched off so that it does not act on him.
        auto& own = hero.GetObject().AddComponent<sr::HingeJoint>();
        own.SetEnabled(false);
        hero.hinge = &own;
        sr::Object& marker = t.MakeMarker(questionMark ? Triggerer::kQuestionMark : Triggerer::kFlight);
        if (questionMark) {
            auto& mark = marker.AddComponent<QuesMark>();
            mark.takes.emplace_back(&t.world.CreateObject("FlightFigure")); // only reward 0: a flight
        }
        // Cleared just before the call, so the lesson message looked for below can come neither
        // from the setup nor from the previous pass of the loop.
        sr::Log::Clear();
        hero.TrigAnim(questionMark ? Triggerer::kQuestionMark : Triggerer::kFlight, marker);
        EXPECT_TRUE(hero.flyMod);
        EXPECT_TRUE(GameTestWorld::Logged("create tuto")) << "the first flight brings its lesson";
        EXPECT_EQ(hero.firstWeb, !questionMark); // the release push is the first release's
        // The strand that never stuck goes at once when the flight removes it; a released strand
        // lives on its own timer.
        t.Steps(1);
        EXPECT_EQ(HeroTestWorld::Alive(strand), !questionMark);
    }
}

// The reward is drawn at random, so the test reads the drawn number back from the mark and checks
// the matching gain. If the draw is even, 40 draws miss a given number with a chance of 0.75^40,
// about 1 in 100,000.
TEST(QuestionMark, EachRewardNumberGivesItsRewardAndNoEffect) {
    HeroPlayWorld t;
    Spider& hero = t.MakePlayingHero();
    std::set<int32_t> seen;
    for (int draw = 0; draw < 40; ++draw) {
        sr::Object& marker = t.MakeMarker(Triggerer::kQuestionMark);
        auto& mark = marker.AddComponent<QuesMark>();
        for (int i = 0; i < 4; ++i) {
            sr::Object& figure = t.world.CreateObject("Reward", &marker);
            figure.SetActive(false);
            mark.takes.emplace_back(&figure);
        }
        // Hero and counters are shared by all 40 draws and keep growing, so each draw is judged by
        // its difference.
        const int coins = t.manager->coins, shields = t.hud->run.Shields(), coils = t.hud->run.Coils();
        // A flight left on from an earlier draw would fail the check below for rewards 1 to 3.
        hero.flyMod = false;
        hero.TrigAnim(Triggerer::kQuestionMark, marker);
        EXPECT_TRUE(marker.GetComponent<sr::MeshRenderer>()->Enabled());
        seen.insert(mark.rnd);
        EXPECT_EQ(hero.flyMod, mark.rnd == 0);
        EXPECT_EQ(t.manager->coins - coins, mark.rnd == 1 ? 1 : 0);
        EXPECT_EQ(t.hud->run.Shields() - shields, mark.rnd == 2 ? 1 : 0);
        EXPECT_EQ(t.hud->run.Coils() - coils, mark.rnd == 3 ? 1 : 0);
        t.Steps(1);
    }
    // Equality checks both ways: each of the four numbers came up, and no number outside the list
    // of figures did.
    EXPECT_EQ(seen, (std::set<int32_t>{0, 1, 2, 3}));
}

TEST(TimeScaleReset, ActsOncePerStart) {
    HeroPlayWorld t;
    Spider& hero = t.MakePlayingHero();
    sr::Object& marker = t.MakeMarker(Triggerer::kTimeScaleReset);
    t.world.SetTimeScale(0.5f);
    t.manager->playing = false;
    // Counted after the scale is set to 0.5, so whatever that setting traces stays out of the
    // difference.
    const size_t changes = sr::Trace::EventsNamed("time scale changed").size();
    hero.TrigAnim(Triggerer::kTimeScaleReset, marker);
    EXPECT_EQ(t.world.GetTime().timeScale, 1.0f);
    EXPECT_TRUE(t.manager->playing);
    // Resumed the way every other rule resumes play, so the trace shows who did it.
    const auto traced = sr::Trace::EventsNamed("time scale changed");
    ASSERT_EQ(traced.size(), changes + 1);
    EXPECT_EQ(traced.back().at("by"), "TrigAnim");
    t.world.SetTimeScale(0.5f);
    hero.TrigAnim(Triggerer::kTimeScaleReset, marker);
    EXPECT_EQ(t.world.GetTime().timeScale, 0.5f);
    hero.StartLevel();
    hero.TrigAnim(Triggerer::kTimeScaleReset, marker);
    EXPECT_EQ(t.world.GetTime().timeScale, 1.0f);
}

TEST(Finish, RunsOncePerLevelShrinksTheHeroAndShowsTheStagePanelOnce) {
    HeroPlayWorld t(true);
    Spider& hero = t.MakePlayingHero();
    // A second hero shows that the finish is taken once for the level, not once for each hero: his
    // meeting comes later and must leave him unfinished.
    Spider& second = t.MakePlayingHero({30, 20, 5});
    sr::Object& marker = t.MakeMarker(Triggerer::kFinish);
    hero.TrigAnim(Triggerer::kFinish, marker);
    // Kept to compare identity after the two further calls; a second portal would be a different
    // object.
    sr::Ref<sr::Object> portal = t.playManager->tempPortal;
    ASSERT_TRUE(portal);
    EXPECT_NEAR(portal->GetTransform().Position().z, 20, 1e-4);
    hero.TrigAnim(Triggerer::kFinish, marker);
    second.TrigAnim(Triggerer::kFinish, marker);
    EXPECT_EQ(t.playManager->tempPortal.Get(), portal.Get());
    EXPECT_FALSE(second.isFinish);
    EXPECT_TRUE(hero.isFinish);
    EXPECT_TRUE(hero.portalSmalling);
    // Kinematic and without gravity, he is no longer moved by forces while he shrinks.
    EXPECT_TRUE(hero.rigid->IsKinematic());
    EXPECT_FALSE(hero.rigid->UseGravity());
    for (const sr::Ref<sr::Trail>& trail : hero.flyTrail)
        EXPECT_FALSE(trail->Enabled());
    // 0.2 of scale per second: from 1 to below 0.3 in 3.5 seconds.
    t.Seconds(3.4f);
    // After 3.4 seconds the scale is 1 - 0.68 = 0.32, still above 0.3, so the panel must wait. The
    // next 0.3 seconds cross the limit.
    EXPECT_FALSE(t.hud->nextpanelShowed);
    EXPECT_GT(hero.GetTransform().LocalScale().x, 0.3f);
    t.Seconds(0.3f);
    EXPECT_TRUE(t.hud->nextpanelShowed);
    const float scale = hero.GetTransform().LocalScale().x;
    t.Seconds(1);
    // Exact equality is meant: shrinking has stopped for good. Had it gone on, another second
    // would have taken off 0.2 more.
    EXPECT_EQ(hero.GetTransform().LocalScale().x, scale);
    EXPECT_EQ(sr::Trace::EventsNamed("finish reached").size(), 1u);
}

} // namespace
} // namespace game::test
