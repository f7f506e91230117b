// The system message box and the connectivity check.

#include "content/game/ConnectionCheck.hpp"
#include "content/game/SystemMessageBox.hpp"
#include "game/NeedInternet.hpp"
#include "game/SystemMessager.hpp"
#include "tests/game/GameTestWorld.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

using test::GameTestWorld;

// Runs the message box and the connectivity check frame by frame and shows that both go by real
// time, so they still act while the time scale is 0. The connection tests share a fixture holding
// the game manager, the check and its error panel. Each sets the playing flag before calling
// Place, because the first check is done by the end of the first frame. After that they change the
// device's reachability and count frames up to the next check, reading the outcome from the panel
// and the time scale.
TEST(SystemMessager, TheBoxLeavesAfterTwoSecondsOfRealTimeWhileTimeStandsStill) {
    GameTestWorld t;
    t.world.SetTimeScale(0);
    sr::Object& box = t.world.Instantiate(content::SystemMessageTemplate());
    auto* messager = box.GetComponent<SystemMessager>();
    messager->ShowMessage("hello");
    EXPECT_EQ(messager->messageBoxT->text, "hello");
    sr::Ref<sr::Object> ref(&box);
    t.Frames(4, 0.5);
    EXPECT_TRUE(ref) << "2.0 s is not yet more than 2 s";
    // The fifth half second makes 2.5 s. Only the Ref may be asked afterwards, since box would
    // name a destroyed object.
    t.Frames(1, 0.5);
    EXPECT_FALSE(ref);
}

struct ConnectionFixture : GameTestWorld {
    GameManager& manager = MakeManager();
    NeedInternet* check = nullptr;
    sr::Object* panel = nullptr;

    // Kept apart from construction so that a test can choose the playing flag and the reachability
    // before the check exists.
    void Place() {
        sr::Object& o = world.Instantiate(content::ConnectionCheckTemplate());
        check = o.GetComponent<NeedInternet>();
        panel = check->connectionErrorPanel.Get();
    }
};

TEST(NeedInternet, ALostConnectionStopsTimeAtTheNextCheckAndItsReturnResumes) {
    ConnectionFixture t;
    t.manager.playing = true;
    t.device.reachability = sr::Reachability::NotReachable;
    t.Place();
    ASSERT_NE(t.panel, nullptr);
    EXPECT_FALSE(t.panel->ActiveSelf());
    t.Frames(1);
    EXPECT_TRUE(t.panel->ActiveSelf()) << "checked before the first frame";
    EXPECT_EQ(t.world.GetTime().timeScale, 0.0f);

    t.device.reachability = sr::Reachability::ViaMobileData;
    t.Frames(290); // 4.8 s of real time
    EXPECT_TRUE(t.panel->ActiveSelf());
    // Now 302 frames have passed, about 5.03 s at 60 frames a second.
    t.Frames(12);
    EXPECT_FALSE(t.panel->ActiveSelf()) << "found by the check after 5 s, though time stood still";
    EXPECT_EQ(t.world.GetTime().timeScale, 1.0f);

    t.device.reachability = sr::Reachability::NotReachable;
    // More than a whole interval, so one check falls inside it wherever the last one stood.
    t.Frames(310);
    EXPECT_TRUE(t.panel->ActiveSelf());
    EXPECT_EQ(t.world.GetTime().timeScale, 0.0f);
}

TEST(NeedInternet, NoCheckWhilePausedAndTheLossIsFoundWithinFiveSecondsOfPlay) {
    ConnectionFixture t;
    t.manager.playing = false;
    t.Place();
    t.Frames(1);
    t.device.reachability = sr::Reachability::NotReachable;
    t.world.SetTimeScale(0); // the pause menu's stop
    // Twenty seconds would hold four checks if the pause did not hold the counter at zero.
    t.Frames(1200);
    EXPECT_FALSE(t.panel->ActiveSelf());
    EXPECT_EQ(t.check->timec, 0.0f);
    t.manager.playing = true;
    t.world.SetTimeScale(1);
    t.Frames(290);
    EXPECT_FALSE(t.panel->ActiveSelf());
    t.Frames(12);
    EXPECT_TRUE(t.panel->ActiveSelf());
}

TEST(NeedInternet, ACheckThatFindsAConnectionSetsTimeToRun) {
    ConnectionFixture t;
    t.manager.playing = true;
    // Neither stopped nor normal speed, so the 1 read afterwards must come from the check.
    t.world.SetTimeScale(0.5f);
    t.Place();
    t.Frames(1);
    EXPECT_EQ(t.world.GetTime().timeScale, 1.0f);
    EXPECT_FALSE(t.panel->ActiveSelf());
}

} // namespace
} // namespace game
