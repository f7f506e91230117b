/*
 * Builds the level HUD in a headless world, runs one frame, then calls the HUD's own methods
 * directly and reads back what they changed: icons and texts, the run's counts, the game manager's
 * fields, the save file and the time scale. Input routing is left out, so a button's effect is
 * tested by calling the method behind it. HudFixture carries the shared setup. Tests that loop
 * over cases build a new world per case where leftovers from the last case would blur the result.
 */
#include "LevelTestWorld.hpp"

#include "content/level/LevelHud.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Slider.hpp"
#include "game/AudioManager.hpp"
#include "hero/Spider.hpp"
#include "level/Hud.hpp"
#include "level/PowerButton.hpp"

#include <gtest/gtest.h>

using namespace game;
using namespace game::test;

namespace {

/// The level scene's HUD as its designer data makes it, after its first frame.
struct HudFixture : LevelTestWorld {
    Hud* hud = nullptr;

    // The manager's values go in before the HUD is built and runs its first frame, because the HUD
    // reads them at its start. HudFixture(2, 3) therefore begins with run counts of 2 shields and
    // 3 coils.
    explicit HudFixture(int32_t shields = 0, int32_t coils = 0, bool tutoDone = false) {
        manager.shields = shields;
        manager.coils = coils;
        manager.tutoDone = tutoDone;
        hud = &content::level::BuildLevelHud(world);
        Frames(1);
    }
    /// A hero component that was never created (its object stays inactive), enough for the HUD
    /// to know that a hero is registered.
    Spider& IdleHero() {
        sr::Object& o = world.CreateObject("IdleHero");
        // Deactivated before the Spider is added, so the component joins an object that is already
        // inactive.
        o.SetActive(false);
        return o.AddComponent<Spider>();
    }
};

TEST(HudInventory, ShowsOnlyWhatThereIs) {
    struct Case {
        int32_t startShields, startCoils, addShields, addCoils;
        bool inv, shieldIcon, coilIcon;
        const char* shieldText;
        const char* coilText;
    };
    // The panel shows while at least one count is above zero, and an icon is refreshed only while
    // the panel shows. From 2/1, taking one coil leaves 2/0: panel up, coil icon gone. From 1/0,
    // losing the shield leaves 0/0: the panel goes, and the text inside still reads "1". Counts
    // are not clamped, so 0 - 2 gives -2, which hides the icon but is still written as "-2".
    const Case cases[] = {
        {0, 0, 0, 0, false, true, true, "0", "0"}, // hidden whole: the icons stay as laid out
        {0, 0, 1, 0, true, true, false, "1", "0"},   {2, 1, 0, -1, true, true, false, "2", "0"},
        {1, 0, -1, 0, false, true, false, "1", "0"}, // hidden whole: icons and texts as they were
        {0, 3, -2, 0, true, false, true, "-2", "3"},
    };
    for (const Case& c : cases) {
        HudFixture t(c.startShields, c.startCoils);
        t.hud->ChangeInventory(c.addShields, c.addCoils);
        std::string label = std::to_string(c.startShields) + "/" + std::to_string(c.startCoils) + " + " +
                            std::to_string(c.addShields) + "/" + std::to_string(c.addCoils);
        EXPECT_EQ(t.hud->run.Shields(), c.startShields + c.addShields) << label;
        EXPECT_EQ(t.hud->run.Coils(), c.startCoils + c.addCoils) << label;
        EXPECT_EQ(t.hud->inv->ActiveSelf(), c.inv) << label;
        EXPECT_EQ(t.hud->shieldP->ActiveSelf(), c.shieldIcon) << label;
        EXPECT_EQ(t.hud->coilP->ActiveSelf(), c.coilIcon) << label;
        EXPECT_EQ(t.hud->shieldT->text, c.shieldText) << label;
        EXPECT_EQ(t.hud->coilT->text, c.coilText) << label;
    }
}

TEST(HudInventory, RunCountsStartFromTheGameManagersAndStayInTheRun) {
    HudFixture t(2, 3);
    EXPECT_EQ(t.hud->run.Shields(), 2);
    EXPECT_EQ(t.hud->run.Coils(), 3);
    // The run moves to 3 shields and 2 coils, while the manager keeps the 2 and 3 it handed over:
    // the HUD works on a copy.
    t.hud->ChangeInventory(1, -1);
    EXPECT_EQ(t.manager.shields, 2);
    EXPECT_EQ(t.manager.coils, 3);
}

TEST(HudStars, EarnedStarsGoldTheRestGrey) {
    HudFixture t;
    for (int i = 0; i < 5; ++i) {
        sr::Object& o = t.world.CreateObject("star", t.hud->inv.Get());
        t.hud->stars.push_back(&o.AddComponent<sr::ui::Image>());
    }
    // The two sprite names are plain labels here. They need only differ, so that a swapped pair
    // would show.
    t.hud->kontStar = "starEmpty";
    t.hud->orjStar = "starEarned";
    const sr::ui::Color gold{1.0f, 0.92156863f, 0.015686275f, 1.0f}, grey{0.5f, 0.5f, 0.5f, 1.0f};
    // The same HUD takes the numbers in turn, so going from 7 to -1 also proves that gold is taken
    // back. A number above the five stars gilds them all, and a negative one leaves them all grey,
    // as i < num says.
    for (int32_t num : {0, 3, 5, 7, -1}) {
        t.hud->StarsLevel(num);
        for (int i = 0; i < 5; ++i) {
            bool earned = i < num;
            EXPECT_EQ(t.hud->stars[i]->sprite, earned ? "starEarned" : "starEmpty") << num << " star " << i;
            EXPECT_EQ(t.hud->stars[i]->color, earned ? gold : grey) << num << " star " << i;
        }
    }
}

TEST(HudPause, SavesOnlyWhenPlayResumes) {
    HudFixture t;
    t.hud->PausePlay(0);
    EXPECT_FALSE(std::filesystem::exists(t.SavePath()));
    EXPECT_EQ(t.world.GetTime().timeScale, 0.0f);
    EXPECT_FALSE(t.manager.playing);

    // Drops the events of the pause, so the list compared below holds just what resuming records.
    sr::Trace::ClearEvents();
    t.hud->PausePlay(1);
    EXPECT_TRUE(std::filesystem::exists(t.SavePath()));
    EXPECT_EQ(t.world.GetTime().timeScale, 1.0f);
    EXPECT_TRUE(t.manager.playing);
    // The save is written while time still stands.
    EXPECT_EQ(t.EventNames(), (std::vector<std::string>{"save", "time scale changed"}));

    // Any other scale stops play, whatever it does to time.
    t.hud->PausePlay(2);
    EXPECT_EQ(t.world.GetTime().timeScale, 2.0f);
    EXPECT_FALSE(t.manager.playing);
}

TEST(HudSound, SwitchesFlipTheGameManagerAndTheirCheckMarks) {
    HudFixture t;
    // The flips below are read as "now off", which means something only when both switches begin
    // on.
    ASSERT_TRUE(t.manager.fxOn && t.manager.musicOn);
    EXPECT_TRUE(t.hud->soundImg->Enabled());
    EXPECT_TRUE(t.hud->musicImg->Enabled());
    t.hud->FxCheckBox();
    EXPECT_FALSE(t.manager.fxOn);
    EXPECT_FALSE(t.hud->soundImg->Enabled());
    EXPECT_TRUE(t.manager.musicOn);
    // A switch writes the save at once, without waiting for a pause or the end of a run.
    EXPECT_TRUE(std::filesystem::exists(t.SavePath()));
    t.hud->MusicCheckBox();
    EXPECT_FALSE(t.manager.musicOn);
    EXPECT_FALSE(t.hud->musicImg->Enabled());
    // A second call turns the sound back on: the method flips the current state and sets no fixed
    // one.
    t.hud->FxCheckBox();
    EXPECT_TRUE(t.manager.fxOn);
    EXPECT_TRUE(t.hud->soundImg->Enabled());
}

TEST(HudSound, CheckMarksFollowTheSavedSwitchesAtStart) {
    for (bool fx : {false, true}) {
        // Uses the bare world instead of HudFixture, whose constructor already runs the first
        // frame. The switches have to be in place before that frame. They get opposite values, so
        // check marks wired to the wrong switch would fail.
        LevelTestWorld t;
        t.manager.fxOn = fx;
        t.manager.musicOn = !fx;
        Hud& hud = content::level::BuildLevelHud(t.world);
        t.Frames(1);
        EXPECT_EQ(hud.soundImg->Enabled(), fx);
        EXPECT_EQ(hud.musicImg->Enabled(), !fx);
    }
}

TEST(HudPower, SliderAndIndicatorMoveOnlyWithAHero) {
    HudFixture t;
    sr::Object& indicator = t.world.CreateObject("webAngle");
    t.hud->webAngleO = &indicator;
    t.hud->PowerSwing(5);
    EXPECT_EQ(t.hud->pSlider->Value(), 0.0f);
    // A w of 1 is the identity rotation: without a hero the indicator has not turned.
    EXPECT_EQ(indicator.GetTransform().Rotation().w, 1.0f);

    t.hud->spider = &t.IdleHero();
    t.hud->PowerSwing(5);
    EXPECT_FLOAT_EQ(t.hud->pSlider->Value(), 5.0f);
    // The indicator turns 4 degrees per unit of power, so 5 units give 20 degrees.
    EXPECT_NEAR(indicator.GetTransform().EulerAngles().x, 20.0f, 1e-3f);
    t.hud->PowerSwing(0);
    EXPECT_EQ(t.hud->pSlider->Value(), 0.0f);
    EXPECT_NEAR(sr::AngleBetween(indicator.GetTransform().Rotation(), sr::Quat::Identity()), 0.0f, 1e-3f);
}

TEST(HudStart, EndlessStageStartSoundOnlyOnTheEndlessStreet) {
    for (bool endless : {false, true}) {
        // The third argument is tutoDone, which decides between the tutorial street and the
        // endless one.
        HudFixture t(0, 0, endless);
        // Set by hand so that StartLevel has a leftover press to clear.
        t.hud->powerButton->pressed = true;
        t.hud->StartLevel();
        EXPECT_TRUE(t.hud->buttons->ActiveSelf());
        EXPECT_FALSE(t.hud->powerButton->pressed);
        const sr::AudioSource& source = *t.hud->audioManager->audioSource;
        if (endless)
            EXPECT_EQ(source.PlayingClip(), t.hud->audioManager->clips[6]);
        else
            EXPECT_FALSE(source.IsPlaying());
    }
}

TEST(HudStart, RestartHidesTheRunEndPanelsAndClearsTheContinue) {
    HudFixture t;
    // The flag and the panels are switched on first. Otherwise the checks after StartGame could
    // pass on the state the HUD was built with.
    t.hud->isContinued = true;
    for (auto* panel : {t.hud->levelFail.Get(), t.hud->nextPanel.Get(), t.hud->startFix.Get()})
        panel->SetActive(true);
    t.hud->StartGame();
    EXPECT_FALSE(t.hud->isContinued);
    for (auto* panel : {t.hud->levelFail.Get(), t.hud->nextPanel.Get(), t.hud->startFix.Get()})
        EXPECT_FALSE(panel->ActiveSelf()) << panel->Name();
}

TEST(HudButtons, ShowAndCloseTheirGroups) {
    HudFixture t;
    t.hud->ShowJumpButton(false);
    for (auto* b : {t.hud->jumpB.Get(), t.hud->fightB.Get(), t.hud->tricsB.Get()})
        EXPECT_FALSE(b->ActiveSelf());
    t.hud->ShowJumpButton(true);
    for (auto* b : {t.hud->jumpB.Get(), t.hud->fightB.Get(), t.hud->tricsB.Get()})
        EXPECT_TRUE(b->ActiveSelf());
    t.hud->AirJump(true);
    t.hud->AirTricster(false);
    EXPECT_EQ(t.hud->swingImg->color, t.hud->jumpBR);
    EXPECT_EQ(t.hud->tricsImg->color, t.hud->jumpBW);
    // Shown first, so that CloseButtons has something to hide.
    t.hud->buttons->SetActive(true);
    t.hud->CloseButtons();
    EXPECT_FALSE(t.hud->settingsB->ActiveSelf());
    EXPECT_FALSE(t.hud->buttons->ActiveSelf());
    t.hud->ShowHudButtons();
    EXPECT_TRUE(t.hud->settingsB->ActiveSelf());
}

TEST(HudScenes, ButtonsLoadTheirScenes) {
    struct Case {
        void (Hud::*op)();
        int scene;
        bool upgrades;
    };
    for (const Case& c : {Case{&Hud::NextLevelBut, 1, false}, Case{&Hud::RestartButton, 1, false},
                          Case{&Hud::ExitToMenu, 0, false}, Case{&Hud::GotoUpgradesButton, 0, true}}) {
        HudFixture t;
        int built = -1;
        // Each builder notes its own number. n is captured by value because it changes with the
        // loop, built by reference because the result is read after the frame.
        for (int n : {0, 1})
            t.world.RegisterScene(n, [&built, n](sr::World&) { built = n; });
        (t.hud->*c.op)();
        // The flag is read straight after the call, the scene only after a frame has given the
        // load time to run. Both menu cases load scene 0, so this flag is what tells them apart.
        EXPECT_EQ(t.manager.goToUpgrades, c.upgrades);
        t.Frames(1);
        EXPECT_EQ(built, c.scene);
    }
}

} // namespace
