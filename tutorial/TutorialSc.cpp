/*
 * Runs the lesson panels of a tutorial object one step per call, with `tutoNum` as the position
 * and `selectedTuto` as the sequence to resume. StartTutorial picks a sequence, which records
 * itself in `selectedTuto`; NextBClick raises the step and comes back through StartTutorial. Most
 * lessons share PanelLesson, while the swing and jump-button lessons have their own switch.
 * Lessons that pause the game end in Finish, which removes the object and sets the game running
 * again.
 */
#include "tutorial/TutorialSc.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/GameManager.hpp"
#include "game/Playing.hpp"

namespace game {
namespace {

// Panels each lesson uses.
constexpr int32_t kFlyPanels = 3, kCoinPanels = 2, kShieldPanels = 2, kCoilPanels = 2, kPizzaPanels = 3,
                  kKickPanels = 2, kTrickPanels = 2;
// The swing lesson's step after each cue: "Hold POWER", "Let go of POWER", "Throw again".
constexpr int32_t kAfterStart = 3, kAfterPowerHeld = 4, kAfterStrandStuck = 5;
// The swing lesson's last step moves its canvas behind the HUD's.
constexpr int kBehindHud = -1;

/// Shows or hides panel `i`; false when the template has no such panel, which ends the step.
bool Show(const std::vector<sr::Ref<sr::Object>>& texts, int32_t i, bool on) {
    // A slot inside the list can still hold no panel, so index and reference are checked apart.
    // Callers chain on the result: a panel that can't be hidden keeps its successor from being
    // shown.
    if (i < 0 || static_cast<size_t>(i) >= texts.size()) return false;
    sr::Object* panel = texts[static_cast<size_t>(i)].Get();
    if (!panel) return false;
    panel->SetActive(on);
    return true;
}

} // namespace

void TutorialSc::OnStart() {
    anim = GetComponent<sr::Animator>();
    tutoCanvas = GetComponent<sr::ui::Canvas>();
    tutoNum = 0;
}

void TutorialSc::StartTutorial(int32_t num) {
    switch (num) {
    case kSwingLesson:
        SwingTut();
        break;
    case kFlightLesson:
        FlyTuto();
        break;
    case kCoinLesson:
        CoinTuto();
        break;
    case kShieldLesson:
        ShieldTuto();
        break;
    case kCoilLesson:
        CoilSTuto();
        break;
    case kPizzaLesson:
        PizzaTuto();
        break;
    case kJumpButtonLesson:
        JumpButtonTuto();
        break;
    case kKickLesson:
        KickTuto();
        break;
    case kTrickLesson:
        TrickTuto();
        break;
    default:
        break;
    }
}

// The step rises before the sequence runs, so the call performs the new step. Nothing caps the
// number here; each sequence ignores steps outside its own range.
void TutorialSc::NextBClick() {
    ++tutoNum;
    StartTutorial(selectedTuto);
}

// Runs every step on the way instead of jumping to the target, so that each one hides the panel
// before it. From step 3, a stuck strand runs step 4, then step 5.
void TutorialSc::Cue(LessonCue cue) {
    if (selectedTuto != kSwingLesson) return;
    int32_t target = kAfterStart;
    if (cue == LessonCue::kPowerHeld) target = kAfterPowerHeld;
    if (cue == LessonCue::kStrandStuck) target = kAfterStrandStuck;
    // Next presses only: from step 0 the first lands on 1, which skips 2.
    for (int32_t before = tutoNum; tutoNum < target; before = tutoNum) {
        NextBClick();
        // Ends the loop if a press did not move the step on; otherwise it could spin for ever.
        if (tutoNum <= before) return;
    }
}

void TutorialSc::Traced() const {
    sr::Trace::Event(GetWorld(), "lesson step", {{"lesson", selectedTuto}, {"step", tutoNum}});
}

void TutorialSc::SwingTut() {
    selectedTuto = kSwingLesson;
    if (tutoNum < 0 || tutoNum > 6) return;
    Traced();
    switch (tutoNum) {
    case 0:
        Show(swingTexts, 0, true);
        break;
    case 1:
        if (!Show(swingTexts, 0, true)) return;
        // Skips step 2: the next press lands on step 3.
        ++tutoNum;
        break;
    case 2:
        if (Show(swingTexts, 0, false)) Show(swingTexts, 1, true);
        break;
    case 3:
        // Both earlier panels must exist for this step to show its own, even though the usual way
        // here, from step 1, never showed panel 1.
        if (Show(swingTexts, 0, false) && Show(swingTexts, 1, false)) Show(swingTexts, 2, true);
        break;
    case 4:
        if (Show(swingTexts, 2, false)) Show(swingTexts, 3, true);
        break;
    case 5:
        if (!Show(swingTexts, 3, false) || !Show(swingTexts, 4, true) || !anim) return;
        anim->SetTrigger("swing1");
        break;
    case 6:
        // Cues stop at step 5, so it takes a further NextBClick to get here. The canvas moves back
        // even without an animator, but the guide panel is then left as it was.
        if (!tutoCanvas) return;
        tutoCanvas->sortingOrder = kBehindHud;
        if (!anim) return;
        anim->SetTrigger("empty");
        if (maryP) maryP->SetActive(false);
        break;
    }
}

void TutorialSc::PanelLesson(int32_t number, const std::vector<sr::Ref<sr::Object>>& texts, int32_t used,
                             bool GameManager::*flag) {
    // Set before the range check, so that NextBClick returns to this lesson.
    selectedTuto = number;
    if (tutoNum < 0 || tutoNum > used) return;
    Traced();
    if (tutoNum == 0) {
        SetPlaying(GetWorld(), 0, false, "TutorialSc");
        Show(texts, 0, true);
    } else if (tutoNum < used) {
        // With three panels, steps 1 and 2 swap panels and step 3 finishes. A missing panel
        // doesn't hold up the count, so the last step is still reached.
        if (Show(texts, tutoNum - 1, false)) Show(texts, tutoNum, true);
    } else {
        Finish(flag);
    }
}

// With a null `flag` or no manager nothing is saved either, but the object is still removed and
// the game still resumes.
void TutorialSc::Finish(bool GameManager::*flag) {
    if (GameManager* manager = GameManager::manager.Get(); manager && flag) {
        manager->*flag = true;
        manager->Save();
    }
    GetWorld().Destroy(GetObject());
    SetPlaying(GetWorld(), 1, true, "TutorialSc");
}

void TutorialSc::FlyTuto() {
    PanelLesson(kFlightLesson, flyTexts, kFlyPanels, &GameManager::flyTaken);
}

void TutorialSc::CoinTuto() {
    PanelLesson(kCoinLesson, coinTexts, kCoinPanels, &GameManager::coinTaken);
}

void TutorialSc::ShieldTuto() {
    PanelLesson(kShieldLesson, shieldTexts, kShieldPanels, &GameManager::shieldTaken);
}

void TutorialSc::CoilSTuto() {
    PanelLesson(kCoilLesson, coilTexts, kCoilPanels, &GameManager::coilSTaken);
}

void TutorialSc::PizzaTuto() {
    PanelLesson(kPizzaLesson, pizzaTexts, kPizzaPanels, &GameManager::pizzaTaken);
}

void TutorialSc::KickTuto() {
    PanelLesson(kKickLesson, kickTexts, kKickPanels, nullptr);
}

void TutorialSc::TrickTuto() {
    PanelLesson(kTrickLesson, trickTexts, kTrickPanels, nullptr);
}

void TutorialSc::JumpButtonTuto() {
    selectedTuto = kJumpButtonLesson;
    if (tutoNum < 0 || tutoNum > 2) return;
    Traced();
    switch (tutoNum) {
    case 0:
        SetPlaying(GetWorld(), 0, false, "TutorialSc");
        if (!maryP) return;
        maryP->SetActive(true);
        if (!tipText) return;
        tipText->text = kAirJumpTitle;
        // Run before the first frame, this increment is lost and the next press shows the marker
        // at step 1. Were it kept, that press would land on step 2 and finish the lesson without
        // the marker.
        ++tutoNum;
        break;
    case 1:
        if (!jumpTutoTri) return;
        jumpTutoTri->SetActive(true);
        if (tipText) tipText->text = kAirJumpTip;
        break;
    case 2:
        Finish(&GameManager::jumpTutoShowed);
        break;
    }
}

} // namespace game
