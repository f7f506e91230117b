#pragma once
/// The lessons: seven numbered sequences of text panels on a tutorial object made from the HUD's
/// tutorial template. Each call of a sequence performs the one step that belongs to the current
/// `tutoNum` and returns; `NextBClick` (the panels' next button, and the hero entering a tutorial
/// step marker) moves on one step.
///
/// Sequences (`Lesson`): the swing lesson never pauses and never ends by itself; all others
/// pause the game at step 0 and, at their last step, set their flag of the game manager (the kick
/// and trick lessons have none: they belong to the tutorial street), save, remove the tutorial
/// object and let the game run.
///
/// The swing lesson also follows what the player does (`Cue`): START shows how to throw, holding
/// POWER how to let go, the first strand that sticks the last tip.
///
/// Step 0 runs inside the HUD's TutorialStart, before the object's first frame; the first frame
/// then sets `tutoNum` back to 0 (which undoes the jump-button lesson's own increment).
///
/// The name is kept from the game's design; docs/glossary.md says what it means.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <cstdint>
#include <vector>

namespace sr {
class Object;
class Animator;
namespace ui {
class Canvas;
class Text;
} // namespace ui
} // namespace sr

namespace game {

class GameManager;

/// The lessons by number, as the HUD's TutorialStart takes them.
enum Lesson : int32_t {
    kSwingLesson = 0,
    kFlightLesson = 1,
    kCoinLesson = 2,
    kShieldLesson = 3,
    kCoilLesson = 4,
    kPizzaLesson = 5,
    kJumpButtonLesson = 6,
    kKickLesson = 7,
    kTrickLesson = 8,
};

/// What the player did, for the swing lesson's steps.
enum class LessonCue {
    kStarted,     ///< START: the hero leapt off the roof
    kPowerHeld,   ///< the power button went down and charges
    kStrandStuck, ///< a strand stuck and the hero hangs on it
};

class TutorialSc : public sr::Component {
public:
    /// The guide's line in the jump-button lesson.
    static constexpr const char* kAirJumpTitle = "How to AIR JUMP";
    static constexpr const char* kAirJumpTip = "Click that button when it's red";

    int32_t tutoNum = 0;                 ///< the step the running sequence is at
    int32_t selectedTuto = kSwingLesson; ///< the sequence that ran last, a `Lesson`
    sr::Ref<sr::Object> maryP;           ///< designer: the guide panel (docs/glossary.md)
    sr::Ref<sr::Object>
        jumpTutoTri; ///< designer: the marker pointing at the air-jump button (docs/glossary.md)
    sr::Ref<sr::ui::Text> tipText;                ///< designer: the guide's tip line
    sr::Ref<sr::Animator> anim;                   ///< the tutorial object's own, found before the first frame
    sr::Ref<sr::ui::Canvas> tutoCanvas;           ///< the tutorial object's own, found before the first frame
    std::vector<sr::Ref<sr::Object>> swingTexts;  ///< designer: 5 panels
    std::vector<sr::Ref<sr::Object>> flyTexts;    ///< designer: 3 panels
    std::vector<sr::Ref<sr::Object>> coinTexts;   ///< designer: 2 panels
    std::vector<sr::Ref<sr::Object>> shieldTexts; ///< designer: 2 panels
    std::vector<sr::Ref<sr::Object>> coilTexts;   ///< designer: 2 panels
    std::vector<sr::Ref<sr::Object>> pizzaTexts;  ///< designer: 3 panels
    std::vector<sr::Ref<sr::Object>> kickTexts;   ///< designer: 2 panels
    std::vector<sr::Ref<sr::Object>> trickTexts;  ///< designer: 2 panels

    /// Runs sequence `num` (a `Lesson`) once at the current step; any other number does nothing.
    void StartTutorial(int32_t num);
    /// One step on: adds 1 to `tutoNum` and runs the sequence in `selectedTuto`.
    void NextBClick();
    /// The player did `cue`: the swing lesson moves on to the step that comes after it (START to
    /// step 3, the power held to step 4, a strand stuck to step 5), never back; other lessons
    /// and later steps take no cue.
    void Cue(LessonCue cue);

    // The sequences, in `Lesson` order.
    void SwingTut();
    void FlyTuto();
    void CoinTuto();
    void ShieldTuto();
    void CoilSTuto();
    void PizzaTuto();
    void JumpButtonTuto();
    void KickTuto();
    void TrickTuto();

protected:
    void OnStart() override;

private:
    /// A lesson that pauses at step 0, shows its `used` panels one by one and finishes at the step
    /// after the last.
    void PanelLesson(int32_t number, const std::vector<sr::Ref<sr::Object>>& texts, int32_t used,
                     bool GameManager::*flag);
    /// Flag (none for a lesson of the tutorial street alone), save, remove the tutorial object,
    /// let the game run.
    void Finish(bool GameManager::*flag);
    /// Notes the step about to be performed in the trace.
    void Traced() const;
};

} // namespace game
