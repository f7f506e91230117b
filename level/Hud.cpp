/*
 * Turns the hero's reports and the button presses of the level and arcade scenes into what the
 * screen shows, and passes presses on to the hero, the run managers and the shared game manager. A
 * hero registers through HeroArrived, and later reports switch panels, colours and the swing
 * permission. Shields, coils and coins are counted in `run`, and the texts are rewritten from it
 * after a change. Each late update then sets the touch buttons' opacity, the refused look and, on
 * the endless street, the pause button. A run ends in a failure, next-stage or game-over panel,
 * from which StartGame, a rewarded video or a scene load leads on.
 */
#include "level/Hud.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/services/Services.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Slider.hpp"
#include "game/Adverts.hpp"
#include "game/AudioManager.hpp"
#include "game/Coins.hpp"
#include "game/GameManager.hpp"
#include "game/Playing.hpp"
#include "game/Scenes.hpp"
#include "hero/Spider.hpp"
#include "level/ArcadeManager.hpp"
#include "level/ArcadeScore.hpp"
#include "level/FlyControlBut.hpp"
#include "level/PlayManager.hpp"
#include "level/PowerButton.hpp"
#include "level/ScreenFeedback.hpp"
#include "tutorial/TutorialSc.hpp"

#include <string>

namespace game {
namespace {

// The web-angle indicator tilts this many degrees per unit of power.
constexpr float kDegreesPerPower = 4.0f;
// Stars of the arcade parts: earned gold (255, 235, 4) and empty grey.
constexpr sr::ui::Color kStarGold{1.0f, 0.92156863f, 0.015686275f, 1.0f};
constexpr sr::ui::Color kStarGrey{0.5f, 0.5f, 0.5f, 1.0f};
// The finished-stage panel's next button comes in this long (scaled seconds) after the panel.
constexpr float kNextButtonDelay = 0.8f;

// An empty reference is skipped here and in the three helpers below, so a scene may leave out
// panels, images or texts it has no use for and callers need no check of their own.
void Activate(const sr::Ref<sr::Object>& object, bool on) {
    if (sr::Object* o = object.Get()) o->SetActive(on);
}

void Show(const sr::Ref<sr::ui::Image>& image, bool on) {
    if (sr::ui::Image* i = image.Get()) i->SetShown(on);
}

void Write(const sr::Ref<sr::ui::Text>& text, std::string value) {
    if (sr::ui::Text* t = text.Get()) t->text = std::move(value);
}

void Colour(const sr::Ref<sr::ui::Image>& image, sr::ui::Color color) {
    if (sr::ui::Image* i = image.Get()) i->color = color;
}

} // namespace

// A pause component is added only when the object carries none, so PausePlay, StartGame and
// OnLateUpdate work with one and the same hold.
void Hud::OnCreate() {
    animator = GetComponent<sr::Animator>();
    if (!GetComponent<PauseHold>()) GetObject().AddComponent<PauseHold>();
}

// Without the shared manager nothing here is set up. `run.Begin` has to come before ShowInventory,
// which draws the counts held in `run`.
void Hud::OnStart() {
    GameManager* shared = GameManager::Shared("Hud::OnStart");
    if (!shared) return;
    GameManager& manager = *shared;
    Show(soundImg, manager.fxOn);
    Show(musicImg, manager.musicOn);
    run.Begin(manager);
    ShowInventory();
    // The first stage, on the tutorial street, runs alongside the swing lesson.
    if (!manager.tutoDone) TutorialStart(kSwingLesson);
    // On the endless street the pause button comes with the end of the bomber shot.
    if (OnEndlessStreet()) Activate(settingsB, false);
}

void Hud::OnUpdate() {
    // The minimap belongs to the arcade scene alone, and following the hero's z on every tenth
    // frame is enough for it.
    if (!isArcade || GetWorld().GetTime().frameCount % 10 != 0) return;
    if (miniMap && spider) miniMap->SetValue(spider->GetTransform().Position().z);
}

void Hud::OnLateUpdate() {
    FadeTouchButtons();
    ShowRefusedButtons();
    // A freeze (a lesson, the bomber shot, the connection panel) keeps the pause button away on the
    // endless street: a pause under it would be lifted by the freeze's end. After the frame's
    // delayed calls, so a freeze begun in this frame has no pause button in the next one.
    if (!pauseOffered_ || !OnEndlessStreet()) return;
    // The player's own pause is asked for besides the time scale, because the button has to stay
    // on screen while that pause holds.
    const PauseHold* pause = GetComponent<PauseHold>();
    Activate(settingsB, GetWorld().GetTime().timeScale > 0 || (pause && pause->Held()));
}

// Only the alpha changes and the groups stay active, so the buttons keep working while out of
// sight. A group without an Opacity component keeps its look.
void Hud::FadeTouchButtons() {
    const float opacity = sr::PlaysByKeys(GetWorld().GetInput().LastKind()) ? 0.0f : touchOpacity;
    for (const sr::Ref<sr::Object>& group : {buttons, flyPanel})
        if (sr::Object* o = group.Get())
            if (auto* look = o->GetComponent<sr::ui::Opacity>()) look->alpha = opacity;
}

void Hud::ShowRefusedButtons() {
    // A freeze (the bomber shot) throws nothing either: the strand would have to wait for it.
    const bool frozen = GetWorld().GetTime().timeScale <= 0;
    const bool refused = frozen || !canSwi || (powerButton && powerButton->coilDisable);
    Colour(powerImg, refused ? powerRefused : powerReady);
    // With no hero registered yet the kick shows its ready colour.
    Colour(kickImg, spider && spider->fighting ? kickBusy : kickReady);
}

// True only in the level scene once the first stage is done. A missing manager counts as the
// tutorial street.
bool Hud::OnEndlessStreet() const {
    return !isArcade && GameManager::manager && GameManager::manager->tutoDone;
}

// Hands the hero to each control that steers him, so it has to run again for every new hero. Only
// the first two fly controls, up and down, are served, and a shorter list is fine.
void Hud::FindSpider(Spider& spi) {
    spider = &spi;
    if (powerButton) powerButton->FindSpider(spi);
    Activate(startLevel, true);
    for (size_t i = 0; i < 2 && i < flyControl.size(); ++i)
        if (flyControl[i]) flyControl[i]->FindSpider(spi);
}

// The hero starts before the lessons hear of it. The power button's press is cleared so that none
// from before the start carries over, and the stage-start sound is kept for the time after the
// tutorial.
void Hud::StartLevel() {
    Activate(buttons, true);
    Activate(coinsP, true);
    if (spider) spider->StartLevel();
    LessonCue(LessonCue::kStarted);
    if (powerButton) powerButton->pressed = false;
    const GameManager* manager = GameManager::Shared("Hud::StartLevel");
    if (manager && manager->tutoDone && audioManager) audioManager->PlayThisSound(kEffectStageStart);
}

// Starts a fresh run within the same scene. The arcade scene leaves the restart to its own
// manager, while the level scene also replaces the hero here.
void Hud::StartGame() {
    // A restart from the pause panel closes it: the new run starts unpaused.
    if (auto* pause = GetComponent<PauseHold>()) pause->Drop();
    // The new hero's bomber shot brings the pause button back.
    if (OnEndlessStreet()) {
        // Cleared together with hiding the button, since OnLateUpdate would otherwise switch it on
        // again while time runs.
        pauseOffered_ = false;
        Activate(settingsB, false);
    }
    if (isArcade) {
        if (arcadeManager) arcadeManager->StartArcade();
    } else {
        // The hero of the run that ends leaves play for good, whatever the HERO button did to
        // him: left in the street he would fall on and fail the new run. Out of play at once, so
        // no step of this frame moves him any more.
        sr::Object* old = spider ? &spider->GetObject() : nullptr;
        if (old) old->SetActive(false);
        if (playManager) playManager->StartGame();
        // Destroyed through the pointer taken before the start, because HeroArrived puts the new
        // hero into `spider`.
        if (old) GetWorld().Destroy(*old);
        Activate(levelFail, false);
    }
    // A new run may be continued again, so ShowFail leaves its continue button uncovered.
    isContinued = false;
    run.Restart();
    Write(coinsT, "0");
    Activate(coinsP, false);
    Activate(nextPanel, false);
    Activate(startFix, false);
}

void Hud::StartFixClose() {
    Activate(startFix, false);
}

void Hud::ShowPowerSli(bool isActive) {
    Activate(webAngleO, isActive);
}

void Hud::PowerSwing(float val) {
    if (!spider) return;
    if (pSlider) pSlider->SetValue(val);
    // A power of 5 tilts the indicator by 4 * 5 = 20 degrees about the x axis.
    if (webAngleO) webAngleO->GetTransform().SetEulerAngles({kDegreesPerPower * val, 0, 0});
}

void Hud::FindWebAngleObj(sr::Object& web) {
    webAngleO = &web;
}

void Hud::SwingActive(bool isActive) {
    canSwi = isActive;
}

void Hud::DisableCoilSwing(bool isDisabled) {
    if (powerButton) powerButton->coilDisable = isDisabled;
}

void Hud::JumpButton() {
    if (spider) spider->Jump();
}

void Hud::TricsterButton() {
    if (spider) spider->Tricster();
}

void Hud::FightButton() {
    if (spider) spider->Fight();
}

void Hud::ShowJumpButton(bool isActive) {
    Activate(jumpB, isActive);
    Activate(fightB, isActive);
    Activate(tricsB, isActive);
}

void Hud::AirJump(bool isActive) {
    Colour(swingImg, isActive ? jumpBR : jumpBW);
}

void Hud::AirTricster(bool isActive) {
    Colour(tricsImg, isActive ? jumpBR : jumpBW);
}

void Hud::ShowFlyPanel(bool isActive) {
    Activate(flyPanel, isActive);
}

void Hud::FlyTimeSliderValues(float max) {
    if (flyTimeSli) flyTimeSli->SetMaxValue(max);
}

void Hud::ChangeInventory(int32_t shieldV, int32_t coilV) {
    run.ChangeInventory(shieldV, coilV);
    ShowInventory();
}

// With 2 shields and no coils the panel and the shield part show and the coil part is hidden. Once
// the run carries nothing the whole panel goes, and its parts are left as they were.
void Hud::ShowInventory() {
    if (!run.Carries()) {
        Activate(inv, false);
        return;
    }
    Activate(inv, true);
    Activate(shieldP, run.Shields() > 0);
    Activate(coilP, run.Coils() > 0);
    Write(shieldT, std::to_string(run.Shields()));
    Write(coilT, std::to_string(run.Coils()));
}

void Hud::CoinTaken() {
    run.TakeCoin(GameManager::manager.Get());
    Write(coinsT, std::to_string(run.Coins()));
}

void Hud::MinimapValues(float min, float max) {
    if (!miniMap) return;
    miniMap->SetMinValue(min);
    miniMap->SetMaxValue(max);
}

void Hud::ScoreText(int32_t score, int32_t carpan) {
    Write(scoreText, std::to_string(score));
    Write(carpanText, "x" + std::to_string(carpan));
}

void Hud::StarsLevel(int32_t num) {
    for (size_t i = 0; i < stars.size(); ++i) {
        sr::ui::Image* star = stars[i].Get();
        if (!star) continue;
        // With `num` 2, stars 0 and 1 are gold and the rest grey. The index is made signed so that
        // a negative `num` earns none; an unsigned comparison would turn it into a huge number and
        // light them all.
        bool earned = static_cast<int64_t>(i) < num;
        star->sprite = earned ? orjStar : kontStar;
        star->color = earned ? kStarGold : kStarGrey;
    }
}

void Hud::TutorialStart(int32_t num) {
    if (!tutoTemplate) {
        sr::Log::Write("TutorialStart: no tutorial template");
        return;
    }
    sr::Object& tutorial = GetWorld().Instantiate(tutoTemplate);
    tutoObj = &tutorial;
    if (auto* lessons = tutorial.GetComponent<TutorialSc>()) lessons->StartTutorial(num);
    sr::Log::Write("create tuto");
}

// The lessons are looked up at each cue, so one created during the run hears it too, and with no
// lesson in the scene nothing happens.
void Hud::LessonCue(game::LessonCue cue) {
    for (TutorialSc* lesson : GetWorld().FindAll<TutorialSc>())
        lesson->Cue(cue);
}

// Settings are saved before play resumes. Without a pause component 1 sets play directly, and 0
// falls through to the last branch, which stops time with play off.
void Hud::PausePlay(int32_t scale) {
    PauseHold* pause = GetComponent<PauseHold>();
    if (scale == 1) {
        if (GameManager* manager = GameManager::Shared("Hud::PausePlay")) manager->Save();
        if (pause)
            pause->Lift("PausePlay");
        else
            SetPlaying(GetWorld(), 1, true, "PausePlay");
    } else if (scale == 0 && pause) {
        pause->Hold("PausePlay");
    } else {
        SetPlaying(GetWorld(), static_cast<float>(scale), false, "PausePlay");
    }
}

void Hud::FxCheckBox() {
    GameManager* shared = GameManager::Shared("Hud::FxCheckBox");
    if (!shared) return;
    GameManager& manager = *shared;
    manager.IsFxOn(!manager.fxOn);
    Show(soundImg, manager.fxOn);
    manager.Save();
}

void Hud::MusicCheckBox() {
    GameManager* shared = GameManager::Shared("Hud::MusicCheckBox");
    if (!shared) return;
    GameManager& manager = *shared;
    manager.IsMusicOn(!manager.musicOn);
    Show(musicImg, manager.musicOn);
    manager.Save();
}

// Until this is called OnLateUpdate leaves the pause button alone; afterwards it shows or hides it
// on the endless street as time runs or stops.
void Hud::ShowHudButtons() {
    pauseOffered_ = true;
    Activate(settingsB, true);
}

void Hud::CloseButtons() {
    pauseOffered_ = false;
    Activate(settingsB, false);
    Activate(buttons, false);
}

// Each press flips the hero between active and inactive.
void Hud::CloseSpider() {
    if (!spider) return;
    sr::Object& hero = spider->GetObject();
    hero.SetActive(!hero.ActiveInHierarchy());
}

// Books the finished stage once, however often it is called. The flag is set only after the
// manager is found, so a call without one books nothing and leaves a later call free to do it.
void Hud::ShowNextPanel() {
    if (nextpanelShowed) return;
    GameManager* shared = GameManager::Shared("Hud::ShowNextPanel");
    if (!shared) return;
    GameManager& manager = *shared;
    nextpanelShowed = true;
    // Booking comes first, because the texts, the trace and the save below all use what it leaves
    // in the manager and in its result.
    const StageBooking booking = run.BookStage(manager, playManager ? playManager->finishDis : 0);
    if (booking.askRating && rateUsPAndroid) GetWorld().Instantiate(rateUsPAndroid);
    const std::string level = "Level " + std::to_string(booking.level);
    if (booking.endless) ShowInter();
    Write(levelText2, level);
    Write(finishCoinsT,
          "Coins this run: " + std::to_string(run.Coins()) +
              (booking.endless ? " + " + std::to_string(kStageCoins) + " for the stage" : std::string()));
    sr::Trace::Event(GetWorld(), "stage booked",
                     {{"level", level},
                      {"tutorial", !booking.endless},
                      {"endlessDoneCount", manager.endlessDoneCount},
                      {"lastLevel", manager.lastLevel},
                      {"stars", booking.stars},
                      {"coins", manager.coins},
                      {"shields", manager.shields},
                      {"coils", manager.coils}});
    manager.Save();
    pauseOffered_ = false;
    Activate(settingsB, false);
    Activate(nextPanel, true);
    Activate(inv, false);
    Activate(coinsP, false);
    Activate(jumpB, false);
    Invoke(&Hud::ShowNextButton, kNextButtonDelay);
}

void Hud::ShowNextButton() {
    if (animator) animator->SetTrigger("showNext");
}

void Hud::ShowInter() {
    if (Adverts* ads = Adverts::Instance.Get())
        ads->InterstitialAd();
    else
        sr::Log::Write("ShowInter: no advertising bridge");
}

void Hud::NextLevelBut() {
    GetWorld().LoadScene(kLevelScene);
}

void Hud::RestartButton() {
    GetWorld().LoadScene(kLevelScene);
}

void Hud::ExitToMenu() {
    GetWorld().LoadScene(kMenuScene);
}

void Hud::GotoUpgradesButton() {
    // The wish is stored in the manager before the scene changes, since this HUD belongs to the
    // scene being left.
    if (GameManager* manager = GameManager::Shared("Hud::GotoUpgradesButton")) manager->goToUpgrades = true;
    GetWorld().LoadScene(kMenuScene);
}

void Hud::ShowFail() {
    switch (runEnd) {
    case RunEnd::kFall:
        Write(failTitleT, "You fell");
        break;
    case RunEnd::kObstacle:
        Write(failTitleT, "An obstacle knocked you out");
        break;
    case RunEnd::kBomb:
        Write(failTitleT, "A bomb knocked you out");
        break;
    }
    // The inventory at the top would stand under the panel's title; the panel shows the run's
    // end, and a continue brings the inventory back.
    Activate(inv, false);
    if (isArcade) {
        // The cover lies over the continue button once a continue has been used, which allows one
        // per run.
        Activate(arcFailCntBDis, isContinued);
        Activate(arcFail, true);
    } else {
        Activate(levelFailCntBDis, isContinued);
        Activate(levelFail, true);
    }
    sr::Trace::Event(GetWorld(), "failure panel shown",
                     {{"arcade", isArcade}, {"continueCovered", isContinued}});
}

void Hud::AdsButtons(int32_t num) {
    // A video watched to the end comes back as RewardEarn(num), while this HUD is up.
    if (Adverts* ads = Adverts::Instance.Get())
        ads->VideoAd(num, [hud = sr::Ref<Hud>(this)](int32_t watched) {
            if (Hud* h = hud.Get()) h->RewardEarn(watched);
        });
    else
        sr::Log::Write("AdsButtons " + std::to_string(num) + ": no advertising bridge");
}

void Hud::RewardEarn(int32_t num) {
    isContinued = true;
    // A knock that ended the run before the continue must not title the next failure; KnockedOut
    // sets the cause anew if it happens again.
    runEnd = RunEnd::kFall;
    // The hero traces the continue itself, with where he comes back.
    sr::Trace::Event(GetWorld(), "reward earned", {{"num", num}});
    if (spider) spider->RewardContinue();
    // ShowFail hid the inventory, so it is drawn again from the counts after the hero has been
    // brought back.
    ShowInventory();
    if (num == kArcadeContinue) Activate(arcFail, false);
    if (num == kLevelContinue) Activate(levelFail, false);
}

void Hud::ShowEndGo(bool isActive) {
    Activate(arcFail, isActive);
}

void Hud::ShowEndOver() {
    if (endOverShowed) return;
    ShowInter();
    // A HUD without an arcade run manager has no run to score.
    const int32_t score = arcadeManager ? arcadeManager->score : 0;
    // Booked before the high score is traced and the manager saved, so both come after whatever
    // the booking changed.
    if (arcadeManager) BookArcadeScore(*this, score);
    GameManager* manager = GameManager::Shared("Hud::ShowEndOver");
    sr::Trace::Event(GetWorld(), "arcade run over",
                     {{"score", score}, {"highScore", manager ? manager->highScore : 0}});
    Activate(arcOver, true);
    Activate(arcFail, false);
    if (manager) manager->Save();
    endOverShowed = true;
}

void Hud::ShowYouLoseP() {
    Activate(youLoseP, true);
}

void Hud::ShowLeader() {
    if (sr::GameServices* games = sr::Services::Games(GetWorld()))
        games->ShowLeaderboard(STRANDRUNNER_LEADERBOARD_ID);
    else
        sr::Log::Write("ShowLeader: no game services");
}

// The optional is always filled: a HUD object without an AudioManager gives a null pointer inside
// it, so a caller has to check both. It looks at the HUD's own object, not at the `audioManager`
// field.
std::optional<AudioManager*> Hud::EffectsPlayer() {
    return GetComponent<AudioManager>();
}

void Hud::HeroArrived(Spider& hero) {
    FindSpider(hero);
    ShowFlyPanel(false);
}

// The slider's maximum is set here, before FlightFlown starts to fill it with the seconds flown.
void Hud::FirstSwing(float flyTime) {
    StartFixClose();
    FlyTimeSliderValues(flyTime);
}

void Hud::FlightFlown(float seconds) {
    if (flyTimeSli) flyTimeSli->SetValue(seconds);
}

void Hud::StrandStuck() {
    LessonCue(LessonCue::kStrandStuck);
}

// The flight controls and the jump, fight and trick buttons take turns on screen; FlightEnded
// swaps them back.
void Hud::FlightStarted() {
    Activate(webAngleO, false);
    ShowFlyPanel(true);
    ShowJumpButton(false);
}

void Hud::FlightEnded() {
    ShowFlyPanel(false);
    ShowJumpButton(true);
}

// Unlike FlightStarted this also forbids a swing, until SwingAllowed or SwingActive permits it
// again.
void Hud::FirstFlightPickup() {
    ShowFlyPanel(true);
    ShowJumpButton(false);
    canSwi = false;
}

void Hud::HeroHit(bool hurts) {
    if (feedback) feedback->Hit(hurts);
}

// Only the cause is noted here; the panel comes with RunFailed, whose ShowFail turns the cause
// into a title.
void Hud::KnockedOut(bool byObstacle) {
    canSwi = false;
    ShowJumpButton(false);
    runEnd = byObstacle ? RunEnd::kObstacle : RunEnd::kBomb;
}

// The controls are cleared before the results panel opens, because ShowNextPanel may return early
// and hides only the jump button of the three moves.
void Hud::StageFinished() {
    canSwi = false;
    Activate(webAngleO, false);
    ShowFlyPanel(false);
    ShowJumpButton(false);
    ShowNextPanel();
}

} // namespace game
