/*
 * Loads the whole level scene as the game does and plays it through its named controls. A click
 * goes through the UI system, a frame routes it, and the test then reads the result from the play
 * manager, HUD, hero, camera or chase display. This covers what depends on several of them
 * together: panels covering controls, restarts, scene changes and the bomber shot. Waits are
 * counted in frames of a sixtieth of a second, so 60 frames are one second while time runs at full
 * scale.
 */
#include "LevelTestWorld.hpp"

#include "content/level/LevelHud.hpp"
#include "content/level/LevelScene.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ScreenRect.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/Scenes.hpp"
#include "goblin/GoblinHud.hpp"
#include "hero/Spider.hpp"
#include "level/FollowTarget.hpp"
#include "level/Hud.hpp"
#include "level/PlayManager.hpp"
#include "street/Elevator.hpp"
#include "street/Triggerer.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace game;
using namespace game::test;

namespace {

/// Notes the trigger numbers its object meets.
struct TriggerRecorder : sr::Component {
    std::vector<int32_t> met;
    void OnTriggerEnter(sr::Collider& other) override {
        // Colliders without a Triggerer are skipped. Numbers are kept in the order met, repeats
        // included.
        if (auto* marker = other.GetObject().GetComponent<Triggerer>()) met.push_back(marker->trigNum);
    }
};

/// The level scene as the game loads it, with a stand-in main menu scene to leave to.
struct SceneFixture : LevelTestWorld {
    int menuLoads = 0;
    // Can be bound here because the base class constructor has already added the game's systems to
    // the world.
    sr::ui::UiSystem& ui = *world.GetSystem<sr::ui::UiSystem>();

    // The manager's fields are set before the load because the scene picks its street by them:
    // tutoDone false gives the tutorial street with its finish at 600, while true with a count of
    // 3 gives the endless street with its finish at 1200.
    explicit SceneFixture(bool tutoDone = false, int32_t count = 0) {
        manager.tutoDone = tutoDone;
        manager.endlessDoneCount = count;
        world.RegisterScene(0, [this](sr::World&) { ++menuLoads; });
        world.RegisterScene(game::kLevelScene, content::level::BuildLevelScene);
        world.LoadScene(game::kLevelScene);
        Frames(2);
    }
    // These three look their object up on each call instead of keeping a pointer, since a restart
    // replaces the hero and a scene load replaces everything. They dereference the result, so the
    // level scene must be loaded.
    PlayManager& Pm() const { return *world.FindFirst<PlayManager>(); }
    Hud& TheHud() const { return *world.FindFirst<Hud>(); }
    Spider& Hero() const { return *Pm().spider; }
    /// Clicks a control by name and runs the frame that routes it.
    bool Click(std::string_view name) {
        bool taken = ui.Click(name);
        Frames(1);
        return taken;
    }
    // The fixture's own load counts as one, so a test that reloads the level expects 2.
    size_t SceneLoads() const { return sr::Trace::EventsNamed("scene loaded").size(); }
};

TEST(LevelScene, EveryControlExistsOnceByItsName) {
    SceneFixture t;
    for (std::string_view name : content::level::kControlNames)
        EXPECT_EQ(t.Named(name).size(), 1u) << name;
}

TEST(LevelScene, TutorialStreetIsSetUpForTheNewHero) {
    SceneFixture t;
    PlayManager& pm = t.Pm();
    EXPECT_EQ(pm.finishDis, 600);
    EXPECT_TRUE(pm.tutoLevel->ActiveSelf());
    EXPECT_FALSE(pm.endlessLevel->ActiveSelf());
    ASSERT_TRUE(pm.spider);
    EXPECT_EQ(pm.finPos->Position().z, 600.0f);
    // An empty list would let the loop below pass without checking a single elevator.
    ASSERT_FALSE(pm.elevators.empty());
    for (const auto& elevator : pm.elevators)
        EXPECT_EQ(elevator->spider.Get(), &pm.tempSpider->GetTransform());
    // The hero registered: the start panel is up, the play controls wait for it.
    EXPECT_TRUE(t.ui.FindControl("start"));
    EXPECT_FALSE(t.ui.Press("power"));
    EXPECT_FALSE(t.TheHud().canSwi);
    EXPECT_FALSE(pm.spider->webAngleObj->ActiveSelf());
}

TEST(LevelScene, CameraLooksFromTheSideAndFollowsTheHero) {
    SceneFixture t;
    FollowTarget& cam = *t.Pm().mainCam;
    EXPECT_GT(cam.defRot.y, 240.0f);
    EXPECT_NEAR(cam.defRot.y, 270.0f, 1e-3f);
    EXPECT_GT(cam.offset.x, 0.0f); // on the +x side
    // Compared exactly: the hero has not been started yet, so he and the camera are at rest.
    EXPECT_EQ(cam.GetTransform().Position(), t.Pm().tempSpider->GetTransform().Position() + cam.offset);
    EXPECT_EQ(cam.GetComponent<sr::Camera>()->viewport, (sr::ViewportRect{0, 0, 1, 1}));
}

TEST(LevelScene, StartLeapsAndThePowerButtonThrowsAStrand) {
    SceneFixture t;
    ASSERT_TRUE(t.Click("start"));
    EXPECT_FALSE(t.TheHud().startLevel->ActiveSelf());
    EXPECT_TRUE(t.TheHud().buttons->ActiveSelf());
    EXPECT_TRUE(t.Hero().isStart);
    t.Frames(60);
    ASSERT_TRUE(t.ui.Press("power"));
    t.Frames(5);
    EXPECT_TRUE(t.Hero().webAngleObj->ActiveSelf());
    ASSERT_TRUE(t.ui.Release("power"));
    t.Frames(1);
    // The press lasted five frames. The first sets the power to 4.3 and the other four add 0.3
    // each, so the hero is handed 5.5.
    EXPECT_NEAR(t.Hero().power, 4.3f + 0.3f * 4, 1e-4f);
    EXPECT_FALSE(t.Hero().webAngleObj->ActiveSelf());
    t.Frames(5);
    EXPECT_EQ(sr::Trace::EventsNamed("strand thrown").size(), 1u);
}

TEST(LevelScene, FallZoneCatchesAHeroWhoNeverThrows) {
    SceneFixture t;
    // Added before the start, so that no trigger on the way down is missed.
    auto& recorder = t.Pm().tempSpider->AddComponent<TriggerRecorder>();
    t.Click("start");
    t.Frames(6 * 60);
    // Looks for the fall zone anywhere in the list, since other triggers may be met as well.
    EXPECT_NE(std::find(recorder.met.begin(), recorder.met.end(), Triggerer::kFallZone), recorder.met.end());
    // He lands on the street, not below it.
    EXPECT_GT(t.Pm().tempSpider->GetTransform().Position().y, 0.0f);
}

TEST(LevelScene, PausePanelStopsPlayAndCoversTheControls) {
    SceneFixture t;
    t.Click("start");
    ASSERT_TRUE(t.Click("pause"));
    EXPECT_EQ(t.world.GetTime().timeScale, 0.0f);
    // The pause panel lies over the play controls, so the power button takes no press although it
    // is still in the scene.
    EXPECT_FALSE(t.ui.Press("power"));
    ASSERT_TRUE(t.Click("sound"));
    EXPECT_FALSE(t.manager.fxOn);
    ASSERT_TRUE(t.Click("music"));
    EXPECT_FALSE(t.manager.musicOn);
    ASSERT_TRUE(t.Click("show-hero"));
    EXPECT_FALSE(t.Hero().GetObject().ActiveSelf());
    ASSERT_TRUE(t.Click("show-hero"));
    EXPECT_TRUE(t.Hero().GetObject().ActiveSelf());
    // The sound and music switches have already written a save. Removing it makes the check below
    // prove that resuming saves too.
    std::filesystem::remove(t.SavePath());
    ASSERT_TRUE(t.Click("resume"));
    EXPECT_EQ(t.world.GetTime().timeScale, 1.0f);
    EXPECT_TRUE(std::filesystem::exists(t.SavePath()));
    EXPECT_FALSE(t.ui.FindControl("resume"));
}

TEST(LevelScene, RestartFromThePausePanelSpawnsANewHero) {
    SceneFixture t;
    t.Click("start");
    // A Ref turns false once its object is destroyed, which a raw pointer could not tell. It is
    // taken before the restart to follow the old hero.
    const sr::Ref<Spider> first(&t.Hero());
    t.Click("pause");
    ASSERT_TRUE(t.Click("restart"));
    EXPECT_FALSE(first) << "the hero of the run left off is out of play for good";
    EXPECT_NE(t.Pm().spider.Get(), nullptr);
    EXPECT_FALSE(t.Hero().isStart);
    // The pause had set the scale to 0, so the restart has to bring time back as well as the hero.
    EXPECT_EQ(t.world.GetTime().timeScale, 1.0f);
    EXPECT_TRUE(t.TheHud().startLevel->ActiveSelf());
    // The camera must be handed the new hero, or it would go on following one that is gone.
    EXPECT_EQ(t.Pm().mainCam->target.Get(), &t.Hero().GetTransform());
}

TEST(LevelScene, RunEndPanelsLeadToTheirScenes) {
    {
        SceneFixture t;
        t.TheHud().levelFail->SetActive(true);
        t.TheHud().levelFailCntBDis->SetActive(true);
        // Calls the UI system directly, without the frame that the fixture's Click adds: the
        // question is just whether the control can be reached.
        EXPECT_FALSE(t.ui.Click("continue")) << "covered once a run was continued";
        t.TheHud().levelFailCntBDis->SetActive(false);
        EXPECT_TRUE(t.ui.Click("continue"));
        ASSERT_TRUE(t.Click("restart-level"));
        t.Frames(1);
        EXPECT_EQ(t.SceneLoads(), 2u);
    }
    for (const char* leave : {"exit", "upgrades"}) {
        // Each way out gets its own world, because leaving replaces the level scene.
        SceneFixture t;
        t.TheHud().levelFail->SetActive(true);
        ASSERT_TRUE(t.Click(leave));
        t.Frames(1);
        EXPECT_EQ(t.menuLoads, 1) << leave;
        EXPECT_EQ(t.manager.goToUpgrades, std::string_view(leave) == "upgrades");
    }
    {
        // The next button has no size until the HUD's "showNext" clip brings it in.
        SceneFixture t;
        t.TheHud().nextPanel->SetActive(true);
        t.Frames(1);
        EXPECT_FALSE(t.ui.Click("next"));
        t.TheHud().animator->SetTrigger("showNext");
        // Half a second for the clip to bring the button to a size that can be clicked.
        t.Frames(30);
        ASSERT_TRUE(t.Click("next"));
        t.Frames(1);
        EXPECT_EQ(t.SceneLoads(), 2u);
    }
}

TEST(LevelScene, EndlessStreetShowsTheBomberAfterTheFirstPush) {
    SceneFixture t(true, 3);
    PlayManager& pm = t.Pm();
    EXPECT_FALSE(pm.tutoLevel->ActiveSelf());
    EXPECT_TRUE(pm.endlessLevel->ActiveSelf());
    EXPECT_EQ(pm.finishDis, 1200);
    EXPECT_EQ(pm.finishO->Position().z, 1200.0f);
    t.Click("start");
    t.Frames(90);
    EXPECT_TRUE(pm.mainCam->lookingAtGoblin);
    // Time stands still during the bomber shot, yet frames go on, so the shot has to end without
    // help from scaled time. It is over by frame 220, counting the 90 before.
    EXPECT_EQ(t.world.GetTime().timeScale, 0.0f);
    t.Frames(130);
    EXPECT_FALSE(pm.mainCam->lookingAtGoblin);
    EXPECT_EQ(t.world.GetTime().timeScale, 1.0f);
    EXPECT_TRUE(t.TheHud().settingsB->ActiveSelf());
}

TEST(LevelScene, TheChaseDisplayWarnsOfEachBombWithABombForLongEnoughAndLabelsTheDistance) {
    SceneFixture t(true, 0);
    GoblinHud& chase = *t.Pm().goblinHud;
    EXPECT_GE(chase.warningTime, 0.6f) << "a person needs about half a second to see and react";
    sr::Object& warning = chase.bombIndicatorImg->GetObject();
    bool bomb = false;
    for (const sr::ui::Image* image : warning.GetComponentsInChildren<sr::ui::Image>(true))
        bomb = bomb || image->sprite == "bomb";
    EXPECT_TRUE(bomb);
    t.Click("start");
    t.Frames(220); // past the bomber shot
    // The warning stands over the bomber: the projection's bottom-left pixel turned into the HUD's
    // top-left one (a mirrored warning would hang in the street below him).
    chase.ThrowingBomb();
    t.Frames(3);
    ASSERT_TRUE(chase.throwing);
    sr::ui::UiSystem& ui = *t.world.GetSystem<sr::ui::UiSystem>();
    const sr::ui::Vec2 screen = ui.ScreenSize();
    const sr::Vec3 over = chase.cam->WorldToScreenPoint(
        chase.goblinTr->Position() + chase.offset, static_cast<int>(screen.x), static_cast<int>(screen.y));
    const auto rect = ui.PixelRect(warning);
    ASSERT_TRUE(rect.has_value());
    EXPECT_NEAR(rect->x + rect->width * 0.5f, over.x, rect->width);
    // Screen y is flipped here: on a screen 1000 pixels high, a point 800 above the bottom is
    // expected 200 below the top. The tolerance is the warning's own height, so it may sit
    // slightly off the point.
    EXPECT_NEAR(rect->y + rect->height * 0.5f, screen.y - over.y, rect->height);
    t.Frames(177); // the distance comes in after the bomber shot
    ASSERT_TRUE(chase.finishDisO->ActiveSelf());
    // Only the fixed part of the label is searched for, as the number before it depends on how far
    // the hero has come.
    EXPECT_NE(chase.finishT->text.find(" to the finish"), std::string::npos) << chase.finishT->text;
    // A restart from the pause panel clears it at once; the new run's chase brings it back.
    t.TheHud().StartGame();
    EXPECT_FALSE(chase.finishDisO->ActiveSelf());
}

} // namespace
