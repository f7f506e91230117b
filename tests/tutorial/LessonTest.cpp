/*
 * Drives the tutorial lessons through the level HUD in a headless world and checks panels,
 * pausing, saved flags and button reach. A fixture builds the HUD, which starts the swing lesson
 * itself when the tutorial is not done; other lessons are started by number. NEXT presses or cues
 * then move a lesson's tutoNum, and the tests read the result from the panels, the game manager,
 * the save file and the traced steps. The swing lesson runs beside live play, while the pickup and
 * street lessons stop play until their last press. Objects a lesson drops are gone only after a
 * further frame.
 */
#include "level/LevelTestWorld.hpp"

#include "content/level/LevelHud.hpp"
#include "content/tutorial/TutorialTemplate.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/SaveFile.hpp"
#include "level/Hud.hpp"
#include "tutorial/TutorialSc.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

using namespace game;
using namespace game::test;

namespace {

using Panels = std::vector<sr::Ref<sr::Object>>;

/// The level scene's HUD from its designer data, after its first frame; lessons come from its
/// tutorial template.
struct LessonFixture : LevelTestWorld {
    Hud* hud = nullptr;

    // Both manager flags are set before the HUD is built and its first frame runs, because
    // tutoDone decides whether a swing lesson exists by the end of this constructor. With the
    // default true the scene starts without a lesson, so a later Start is the only source of
    // lesson steps.
    explicit LessonFixture(bool tutoDone = true) {
        manager.tutoDone = tutoDone;
        manager.playing = true; // a stage under way, as the level driver leaves it
        hud = &content::level::BuildLevelHud(world);
        Frames(1);
    }
    /// Starts lesson `num` as the hero's pickups do; its first frame has not run yet.
    TutorialSc& Start(int32_t num) {
        // The HUD's tutoObj points to the newest lesson after this call. A test that also needs an
        // earlier lesson must take its reference before calling Start.
        hud->TutorialStart(num);
        return *hud->tutoObj->GetComponent<TutorialSc>();
    }
    /// The indices of the panels that are shown.
    static std::vector<int> Shown(const Panels& panels) {
        std::vector<int> out;
        for (size_t i = 0; i < panels.size(); ++i)
            if (panels[i]->ActiveSelf()) out.push_back(static_cast<int>(i));
        return out;
    }
    // Paused and Running are not opposites: each needs the time scale and the manager's flag to
    // agree. A time scale of 0 with playing still true satisfies neither, so a half-done pause
    // fails both checks.
    bool Paused() const { return world.GetTime().timeScale == 0 && !manager.playing; }
    bool Running() const { return world.GetTime().timeScale == 1 && manager.playing; }
    // Collects step numbers in the order they were traced. Events are picked by name alone, so the
    // steps of all lessons in the world land in one list.
    std::vector<int> LessonSteps() const {
        std::vector<int> steps;
        for (const auto& e : sr::Trace::EventsNamed("lesson step"))
            steps.push_back(e["step"].get<int>());
        return steps;
    }
};

TEST(SwingLesson, TheHudStartsItOnTheFirstStageOnly) {
    // Each pass builds a fresh fixture, since the choice is made once, while the HUD starts up.
    for (bool tutoDone : {false, true}) {
        LessonFixture t(tutoDone);
        EXPECT_EQ(t.Named("Tutorial").size(), tutoDone ? 0u : 1u) << tutoDone;
        EXPECT_EQ(GameTestWorld::Logged("create tuto"), !tutoDone) << tutoDone;
        if (tutoDone) continue;
        auto& lesson = *t.hud->tutoObj->GetComponent<TutorialSc>();
        EXPECT_EQ(LessonFixture::Shown(lesson.swingTexts), std::vector<int>{0});
        EXPECT_EQ(lesson.selectedTuto, 0);
        EXPECT_TRUE(t.Running());
    }
}

TEST(SwingLesson, NextPressesGoThroughSteps0134_5And6AndNeverPause) {
    LessonFixture t(false);
    TutorialSc& lesson = *t.hud->tutoObj->GetComponent<TutorialSc>();
    sr::Animator& anim = *lesson.GetComponent<sr::Animator>();
    struct Step {
        int32_t tutoNum;
        std::vector<int> shown;
    };
    // The first press moves tutoNum from 0 to 2 and leaves panel 0 up; the second moves it to 3
    // and shows panel 2. Panel 1 is therefore never seen on this path, and from step 3 on the
    // shown panel is tutoNum - 1.
    const Step steps[] = {{2, {0}}, {3, {2}}, {4, {3}}, {5, {4}}};
    for (const Step& s : steps) {
        lesson.NextBClick();
        t.Frames(1);
        EXPECT_EQ(lesson.tutoNum, s.tutoNum);
        EXPECT_EQ(LessonFixture::Shown(lesson.swingTexts), s.shown) << "at " << s.tutoNum;
        EXPECT_TRUE(t.Running());
    }
    EXPECT_EQ(anim.CurrentStateName(), "Swing1");
    EXPECT_EQ(lesson.tutoCanvas->sortingOrder, content::tutorial::kLessonSortingOrder);

    // The fifth press finishes the lesson without destroying it: the canvas drops behind the HUD
    // and the animation goes to its empty state. Panel 4 keeps its active flag, which is why it is
    // still listed as shown further down.
    lesson.NextBClick();
    t.Frames(1);
    EXPECT_EQ(lesson.tutoCanvas->sortingOrder, -1); // behind the HUD
    EXPECT_EQ(anim.CurrentStateName(), "Empty");
    EXPECT_FALSE(lesson.maryP->ActiveSelf());
    // The start traces 0 and the five presses trace 1, 3, 4, 5 and 6, so the gap at 2 is the
    // expected jump.
    EXPECT_EQ(t.LessonSteps(), (std::vector<int>{0, 1, 3, 4, 5, 6}));

    // Past the last step nothing changes, and the lesson stays in the scene.
    for (int i = 0; i < 3; ++i)
        lesson.NextBClick();
    t.Frames(1);
    EXPECT_EQ(LessonFixture::Shown(lesson.swingTexts), std::vector<int>{4});
    EXPECT_EQ(t.LessonSteps().size(), 6u);
    EXPECT_EQ(t.Named("Tutorial").size(), 1u);
    EXPECT_TRUE(t.Running());

    // Panel 1 belongs to step 2 alone, which next presses jump over.
    lesson.tutoNum = 2;
    // Calling the step directly with tutoNum 2 is the way to reach panel 1. Panel 4 stays in the
    // list because this step does not hide it.
    lesson.SwingTut();
    EXPECT_EQ(LessonFixture::Shown(lesson.swingTexts), (std::vector<int>{1, 4}));
}

TEST(SwingLesson, FollowsThePlayersStartPowerAndFirstStrandAndNeverGoesBack) {
    struct Case {
        LessonCue cue;
        int32_t from, to; // tutoNum before and after
        std::vector<int> shown;
    };
    // A cue names a target step and only ever moves the lesson forward. A strand that sticks at 0
    // goes straight to 5 and shows panel 4 alone, with no tips left over from the steps between.
    const Case cases[] = {
        {LessonCue::kStarted, 0, 3, {2}},     // "Hold POWER"
        {LessonCue::kPowerHeld, 3, 4, {3}},   // "Let go of POWER"
        {LessonCue::kStrandStuck, 4, 5, {4}}, // "Throw again before you fall"
        {LessonCue::kStrandStuck, 0, 5, {4}}, // a quick player skips the tips he no longer needs
        {LessonCue::kStarted, 4, 4, {3}},     // a START after a fall leaves it where it is
        {LessonCue::kPowerHeld, 6, 6, {4}},   // done: cues change nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        LessonFixture t(false);
        TutorialSc& lesson = *t.hud->tutoObj->GetComponent<TutorialSc>();
        // Presses bring the lesson to its starting point: 0, 2, 3, 4, 5, 6. A case that starts at
        // 1 would overshoot to 2, so from must be one of the values the presses stop at.
        while (lesson.tutoNum < c.from)
            lesson.NextBClick();
        t.hud->LessonCue(c.cue);
        EXPECT_EQ(lesson.tutoNum, c.to);
        EXPECT_EQ(LessonFixture::Shown(lesson.swingTexts), c.shown);
        EXPECT_TRUE(t.Running());
    }
    // A pickup lesson takes no cue: only its NEXT moves it.
    LessonFixture t;
    TutorialSc& coin = t.Start(kCoinLesson);
    t.Frames(1);
    t.hud->LessonCue(LessonCue::kStarted);
    EXPECT_EQ(coin.tutoNum, 0);
    EXPECT_TRUE(t.Paused());
}

TEST(StreetLessons, KickAndTrickPauseShowTwoPanelsAndGoOnTheSecondNextWithNoFlag) {
    // Pointers to members let one body check both lessons, each against its own list of panels.
    for (auto [num, texts] :
         {std::pair{kKickLesson, &TutorialSc::kickTexts}, std::pair{kTrickLesson, &TutorialSc::trickTexts}}) {
        SCOPED_TRACE(num);
        LessonFixture t;
        TutorialSc& lesson = t.Start(num);
        EXPECT_TRUE(t.Paused());
        EXPECT_EQ(LessonFixture::Shown(lesson.*texts), std::vector<int>{0});
        t.Frames(1);
        lesson.NextBClick();
        EXPECT_EQ(LessonFixture::Shown(lesson.*texts), std::vector<int>{1});
        EXPECT_TRUE(t.Paused());
        lesson.NextBClick();
        EXPECT_TRUE(t.Running());
        t.Frames(1);
        // The reference turns false once the lesson object is destroyed, which takes the frame run
        // just before.
        EXPECT_FALSE(t.hud->tutoObj);
        EXPECT_FALSE(std::filesystem::exists(t.SavePath())) << "nothing to save";
    }
}

TEST(SwingLesson, LeavesEveryControlOfTheHudWithinReach) {
    LessonFixture t(false);
    auto& ui = *t.world.GetSystem<sr::ui::UiSystem>();
    // A control counts as reachable when a ray through the centre of its rectangle hits that same
    // control. Being present is not enough: a lesson panel that lies over it and catches taps
    // would make this false.
    auto reachable = [&](std::string_view name) {
        sr::Object* control = ui.FindControl(name);
        if (!control) return false;
        sr::ui::Vec2 centre = ui.PixelRect(*control)->Center();
        return ui.Raycast(centre).control == control;
    };
    t.hud->startLevel->SetActive(true);
    EXPECT_TRUE(reachable("start"));
    t.hud->startLevel->SetActive(false);
    t.hud->buttons->SetActive(true);
    for (std::string_view name : {"power", "jump", "trick", "kick", "pause"})
        EXPECT_TRUE(reachable(name)) << name;
    // A flight puts the moves away and its own buttons in their place (Hud::ShowJumpButton).
    t.hud->ShowJumpButton(false);
    t.hud->flyPanel->SetActive(true);
    for (std::string_view name : {"power", "fly-up", "fly-down", "pause"})
        EXPECT_TRUE(reachable(name)) << name;
    // Clicks through the UI system rather than calling the HUD, so the pause button must really
    // take the tap while the lesson is up. The frame after it lets the pause controls appear
    // before they are looked up.
    ASSERT_TRUE(ui.Click("pause"));
    t.Frames(1);
    for (std::string_view name : {"resume", "restart", "sound", "music", "show-hero"})
        EXPECT_TRUE(reachable(name)) << name;
}

TEST(PickupLessons, FreezeThePlayShowEachPanelThenSaveTheirFlagAndGo) {
    struct Case {
        int32_t num;
        Panels TutorialSc::*texts;
        int panels;
        bool GameManager::*flag;
        bool PlayerData::*saved;
    };
    // Each row gives the lesson number, its panels, how many there are, and the flag as held by
    // the manager and as saved. Adding a panel to a lesson means changing its count here, since
    // the count sets how many presses come before the finish.
    const Case cases[] = {
        {1, &TutorialSc::flyTexts, 3, &GameManager::flyTaken, &PlayerData::flyTaken},
        {2, &TutorialSc::coinTexts, 2, &GameManager::coinTaken, &PlayerData::coinTaken},
        {3, &TutorialSc::shieldTexts, 2, &GameManager::shieldTaken, &PlayerData::shieldTaken},
        {4, &TutorialSc::coilTexts, 2, &GameManager::coilSTaken, &PlayerData::coilSTaken},
        {5, &TutorialSc::pizzaTexts, 3, &GameManager::pizzaTaken, &PlayerData::pizzaTaken},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        LessonFixture t;
        TutorialSc& lesson = t.Start(c.num);
        const Panels& texts = lesson.*c.texts;
        EXPECT_TRUE(t.Paused());
        EXPECT_EQ(LessonFixture::Shown(texts), std::vector<int>{0});
        t.Frames(1); // the first frame comes while play stands
        // Starts at 1 because panel 0 is already up. For the fly lesson's 3 panels this makes two
        // presses, and the third, after the loop, is the finish.
        for (int k = 1; k < c.panels; ++k) {
            lesson.NextBClick();
            EXPECT_EQ(LessonFixture::Shown(texts), std::vector<int>{k});
            EXPECT_TRUE(t.Paused());
            EXPECT_FALSE(t.manager.*c.flag);
        }
        // The save is written by the finishing press alone, so a lesson left halfway would be
        // shown again.
        EXPECT_FALSE(std::filesystem::exists(t.SavePath()));

        lesson.NextBClick();
        EXPECT_TRUE(t.manager.*c.flag);
        EXPECT_TRUE(ReadSaveFile(t.folder.Path()).Value().data.*c.saved);
        EXPECT_TRUE(t.Running());
        t.Frames(1);
        EXPECT_FALSE(t.hud->tutoObj);
        // One traced step for each panel and one for the finish: 3 panels give steps 0, 1, 2 and
        // 3, so four events.
        EXPECT_EQ(t.LessonSteps().size(), static_cast<size_t>(c.panels + 1));
    }
}

TEST(JumpButtonLesson, TheFirstFrameUndoesStep0sIncrementSoTwoPressesFinishIt) {
    LessonFixture t;
    // Step 0 leaves tutoNum at 1 and the first frame puts it back to 0. The frame must run before
    // the first press, or that press would count from 1 instead of 0.
    TutorialSc& lesson = t.Start(6);
    EXPECT_TRUE(t.Paused());
    EXPECT_TRUE(lesson.maryP->ActiveSelf());
    EXPECT_EQ(lesson.tipText->text, "How to AIR JUMP");
    EXPECT_EQ(lesson.tutoNum, 1);
    EXPECT_FALSE(lesson.jumpTutoTri->ActiveSelf());
    t.Frames(1);
    EXPECT_EQ(lesson.tutoNum, 0);

    lesson.NextBClick();
    EXPECT_TRUE(lesson.jumpTutoTri->ActiveSelf());
    EXPECT_EQ(lesson.tipText->text, "Click that button when it's red");
    EXPECT_TRUE(t.Paused());
    EXPECT_FALSE(t.manager.jumpTutoShowed);

    lesson.NextBClick();
    EXPECT_TRUE(t.manager.jumpTutoShowed);
    EXPECT_TRUE(ReadSaveFile(t.folder.Path()).Value().data.jumpTutoShowed);
    EXPECT_TRUE(t.Running());
    t.Frames(1);
    EXPECT_FALSE(t.hud->tutoObj);
}

TEST(Lessons, APickupLessonDuringTheSwingLessonKeepsItsOwnStepAndTakesTheNextButton) {
    LessonFixture t(false);
    // Taken before the coin lesson starts, because tutoObj then refers to the coin lesson. The
    // reference stays good since the swing lesson's object is kept throughout.
    TutorialSc& swing = *t.hud->tutoObj->GetComponent<TutorialSc>();
    swing.NextBClick(); // step 1: the next press lands on 3
    TutorialSc& coin = t.Start(2);
    t.Frames(1);
    EXPECT_TRUE(t.Paused());

    // The newer lesson lies on top: a tap on the next button reaches it.
    auto& ui = *t.world.GetSystem<sr::ui::UiSystem>();
    ASSERT_TRUE(ui.Click(content::tutorial::kLessonNext));
    t.Frames(1);
    EXPECT_EQ(coin.tutoNum, 1);
    EXPECT_EQ(LessonFixture::Shown(coin.coinTexts), std::vector<int>{1});
    EXPECT_EQ(swing.tutoNum, 2);
    EXPECT_EQ(swing.selectedTuto, 0);

    // A direct press on the lower lesson moves it from 2 to 3 and leaves the coin lesson at 1,
    // which shows that the two share no step counter.
    swing.NextBClick();
    EXPECT_EQ(LessonFixture::Shown(swing.swingTexts), std::vector<int>{2});
    EXPECT_EQ(coin.tutoNum, 1);
    EXPECT_EQ(coin.selectedTuto, 2);

    // This tap takes the coin lesson from 1 to its finish at 2. Play resumes and its object goes,
    // while the swing lesson keeps the step it had reached.
    ASSERT_TRUE(ui.Click(content::tutorial::kLessonNext));
    t.Frames(2);
    EXPECT_TRUE(t.manager.coinTaken);
    EXPECT_TRUE(t.Running());
    EXPECT_EQ(t.Named("Tutorial").size(), 1u); // the swing lesson stays
    EXPECT_EQ(swing.tutoNum, 3);
}

TEST(Lessons, NumbersOutsideTheNineAndStepsPastTheEndDoNothing) {
    LessonFixture t;
    // Valid numbers run from 0 to 8, so 9 is the first one past the end. The HUD still makes the
    // lesson object, but no step is traced and play is not paused.
    TutorialSc& lesson = t.Start(9);
    t.Frames(1);
    lesson.StartTutorial(-1);
    lesson.selectedTuto = 10;
    lesson.NextBClick();
    EXPECT_TRUE(t.Running());
    EXPECT_TRUE(t.LessonSteps().empty());
    for (const Panels* texts : {&lesson.swingTexts, &lesson.flyTexts, &lesson.coinTexts})
        EXPECT_TRUE(LessonFixture::Shown(*texts).empty());

    // A coin lesson moved past its finish shows and saves nothing.
    lesson.tutoNum = 3;
    // The coin lesson has panels at steps 0 and 1 and finishes at 2, so 3 matches no step.
    lesson.CoinTuto();
    EXPECT_FALSE(t.manager.coinTaken);
    EXPECT_TRUE(t.Running());
}

TEST(Lessons, APanelTheTemplateLacksEndsTheStepThere) {
    LessonFixture t;
    TutorialSc& lesson = t.Start(1);
    t.Frames(1);
    // Keeps panel 0 alone out of three. The presses still count steps 1, 2 and 3, so the finish is
    // reached on the third press and play stays paused until then.
    lesson.flyTexts.resize(1);
    lesson.NextBClick(); // hides panel 0, has no panel 1 to show
    lesson.NextBClick();
    EXPECT_FALSE(lesson.flyTexts[0]->ActiveSelf());
    EXPECT_TRUE(t.Paused());
    lesson.NextBClick(); // the finish needs no panel
    EXPECT_TRUE(t.manager.flyTaken);
    EXPECT_TRUE(t.Running());
}

} // namespace
