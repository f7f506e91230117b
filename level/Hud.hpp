#pragma once
/// The HUD: the screen overlay of the level scene and of the arcade scene. It owns the play
/// controls, the in-run displays and the panels that end a run, and shows the run's state (its
/// shields, coils and coins, kept in `run`, level/RunState.hpp), which changes through its operations.
///
/// Fields keep the names the game's design gave them, in its order (docs/glossary.md says what the
/// unclear ones mean). References are set by the scene's designer data (content/); the rest at run
/// time.

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Template.hpp"
#include "engine/ui/UiTypes.hpp"
#include "hero/HeroWatcher.hpp"
#include "level/RunState.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sr {
class Object;
class Animator;
namespace ui {
class Text;
class Image;
class Slider;
} // namespace ui
} // namespace sr

namespace game {

class Spider;
class PowerButton;
class ScreenFeedback;
class FlyControlBut;
class PlayManager;
class ArcadeManager;
class AudioManager;
enum class LessonCue;

/// How a run ended, as the failure panel says it.
enum class RunEnd { kFall, kObstacle, kBomb };

class Hud : public sr::Component, public HeroWatcher {
public:
    /// Reward numbers of the failure panels' continue buttons: AdsButtons hands one to the
    /// rewarded video, and a watched video comes back as RewardEarn with it.
    static constexpr int32_t kLevelContinue = 3;
    static constexpr int32_t kArcadeContinue = 4;

    sr::ObjectTemplate rateUsPAndroid;
    sr::ObjectTemplate tutoTemplate;
    sr::Ref<sr::Object> settingsB;
    sr::Ref<sr::Object> buttons;
    sr::ui::Color jumpBW{1, 1, 1, 1};
    sr::ui::Color jumpBR{1, 0, 0, 1};
    sr::Ref<PowerButton> powerButton;
    sr::Ref<ScreenFeedback> feedback; ///< designer: the shake and flash of a hit
    bool isContinued = false;
    bool isArcade = false;
    sr::Ref<sr::Object> webAngleO;
    sr::Ref<sr::Object> tutoObj;
    bool canSwi = false;
    bool endOverShowed = false;
    sr::Ref<sr::ui::Text> levelText2;
    sr::Ref<sr::ui::Text> shieldT, coilT;
    sr::Ref<sr::ui::Text> scoreText, carpanText;
    sr::Ref<sr::ui::Text> finalScoreText, highScoreT;
    sr::Ref<sr::Object> flyPanel;
    sr::Ref<sr::Object> startLevel;
    sr::Ref<sr::Object> levelFail, levelFailCntBDis;
    sr::Ref<sr::Object> arcFailCntBDis;
    sr::Ref<sr::Object> startFix;
    sr::Ref<sr::Object> nextPanel;
    sr::Ref<sr::Object> arcFail, arcOver;
    sr::Ref<sr::Object> jumpB;
    sr::Ref<sr::Object> inv;
    sr::Ref<sr::Object> shieldP, coilP;
    sr::Ref<sr::Object> youLoseP;
    sr::Ref<sr::Object> fightB, tricsB;
    sr::Ref<sr::ui::Slider> pSlider;
    sr::Ref<sr::ui::Slider> miniMap;
    sr::Ref<sr::ui::Slider> flyTimeSli;
    sr::Ref<sr::ui::Image> swingImg, tricsImg;
    sr::Ref<sr::ui::Image> soundImg, musicImg;
    std::vector<sr::Ref<sr::ui::Image>> stars;
    std::string kontStar, orjStar; ///< sprite names: the empty and the earned star
    sr::Ref<Spider> spider;
    sr::Ref<PlayManager> playManager;
    sr::Ref<ArcadeManager> arcadeManager;
    sr::Ref<sr::Animator> animator;
    std::vector<sr::Ref<FlyControlBut>> flyControl; ///< element 0 up, element 1 down
    sr::Ref<AudioManager> audioManager;
    bool nextpanelShowed = false;
    /// designer: how opaque the touch buttons stand over the street while a finger or the mouse
    /// plays; keys and gamepads put them out of sight (they still take the bound keys).
    float touchOpacity = 1;
    /// designer: the power button's colour when a throw may be asked for, and when a press would
    /// be refused (no swing allowed yet, a freeze such as the bomber shot, or the lock after a
    /// coil's bounce).
    sr::ui::Color powerReady{1, 0, 0, 1}, powerRefused{0.5f, 0.5f, 0.5f, 1};
    sr::Ref<sr::ui::Image> powerImg, kickImg;
    /// designer: the kick button's colour while a kick lasts (none can start then).
    sr::ui::Color kickReady{1, 0.6f, 0, 1}, kickBusy{0.5f, 0.5f, 0.5f, 1};
    RunEnd runEnd = RunEnd::kFall;    ///< set by the hero when his run ends
    sr::Ref<sr::ui::Text> failTitleT; ///< the failure panel's title, which says how the run ended
    sr::Ref<sr::Object> coinsP;       ///< the run's coin display, shown once the run starts
    sr::Ref<sr::ui::Text> coinsT, finishCoinsT;
    /// The run's shields, coils and coins, and the booking of its stage.
    RunState run;

    // Set-up and registration.
    void FindSpider(Spider& spi);

    // Start controls.
    void StartLevel();
    void StartGame();
    void StartFixClose();

    // Power and swing.
    void ShowPowerSli(bool isActive);
    void PowerSwing(float val);
    void FindWebAngleObj(sr::Object& web);
    void SwingActive(bool isActive);
    void DisableCoilSwing(bool isDisabled);

    // Moves.
    void JumpButton();
    void TricsterButton();
    void FightButton();
    void ShowJumpButton(bool isActive);
    void AirJump(bool isActive);
    void AirTricster(bool isActive);

    // Flight.
    void ShowFlyPanel(bool isActive);
    void FlyTimeSliderValues(float max);

    // Inventory.
    /// Adds to the run's shields and coils (a negative number uses some up) and shows them.
    void ChangeInventory(int32_t shieldV, int32_t coilV);
    /// The inventory panel as the run's counts stand: hidden while it holds nothing.
    void ShowInventory();
    /// A coin taken: one more in the player's coins and in this run's count, shown.
    void CoinTaken();

    // Arcade displays.
    void MinimapValues(float min, float max);
    void ScoreText(int32_t score, int32_t carpan);
    void StarsLevel(int32_t num);

    // Lessons.
    void TutorialStart(int32_t num);
    /// Tells every lesson in the scene what the player did.
    void LessonCue(game::LessonCue cue);

    // Pause and sound.
    /// 0 holds the player's pause (PauseHold), 1 saves and lifts it; any other scale sets the time
    /// scale with play off.
    void PausePlay(int32_t scale);
    void FxCheckBox();
    void MusicCheckBox();
    void ShowHudButtons();
    void CloseButtons();
    void CloseSpider();

    // Results and run end.
    void ShowNextPanel();
    void ShowNextButton();
    void ShowInter();
    void NextLevelBut();
    void RestartButton();
    void ExitToMenu();
    void GotoUpgradesButton();
    void ShowFail();
    void AdsButtons(int32_t num);
    void RewardEarn(int32_t num);
    void ShowEndGo(bool isActive);
    void ShowEndOver();
    void ShowYouLoseP();
    void ShowLeader();

    // What the hero reports (hero/HeroWatcher.hpp): the controls and displays follow him.
    int32_t RunShields() const override { return run.Shields(); }
    int32_t RunCoils() const override { return run.Coils(); }
    std::optional<AudioManager*> EffectsPlayer() override;
    void HeroArrived(Spider& hero) override;
    void FirstSwing(float flyTime) override;
    void SwingAllowed(bool allowed) override { canSwi = allowed; }
    void FlightFlown(float seconds) override;
    void JumpReady(bool ready) override { AirJump(ready); }
    void TrickReady(bool ready) override { AirTricster(ready); }
    void JumpButtonWanted(bool shown) override { ShowJumpButton(shown); }
    void StrandStuck() override;
    void FlightStarted() override;
    void FlightEnded() override;
    void FirstFlightPickup() override;
    void LessonDue(Lesson lesson) override { TutorialStart(lesson); }
    void CoinPicked() override { CoinTaken(); }
    void InventoryChanged(int32_t shields, int32_t coils) override { ChangeInventory(shields, coils); }
    void CoilLock(bool locked) override { DisableCoilSwing(locked); }
    void HeroHit(bool hurts) override;
    void KnockedOut(bool byObstacle) override;
    void RunFailed() override { ShowFail(); }
    void FinishReached() override { CloseButtons(); }
    void StageFinished() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    bool OnEndlessStreet() const;
    /// The touch buttons' look for the hand that played last.
    void FadeTouchButtons();
    /// Power and kick look refused while a press of them would be.
    void ShowRefusedButtons();
    /// On the endless street: the pause button has been brought in (ShowHudButtons) and not
    /// taken away since. It is shown only while play runs or the player's pause holds.
    bool pauseOffered_ = false;
};

} // namespace game
