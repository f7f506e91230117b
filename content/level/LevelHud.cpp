#include "content/level/LevelHud.hpp"
#include "content/input/Bindings.hpp"

#include "content/menu/RateUsPrompt.hpp"
#include "content/menu/SoundPlayers.hpp"
#include "content/tutorial/TutorialTemplate.hpp"
#include "content/ui/Controls.hpp"
#include "content/ui/Layout.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Listener.hpp"
#include "engine/ui/ScreenRect.hpp"
#include "engine/ui/Slider.hpp"
#include "game/AudioManager.hpp"
#include "game/GameManager.hpp"
#include "level/FlyControlBut.hpp"
#include "level/Hud.hpp"
#include "level/PowerButton.hpp"

#include <memory>
#include <string>
#include <tuple>

namespace content::level {
namespace {

using content::ui::At;
using content::ui::Centred;
using content::ui::Corner;
using sr::ui::Color;
using sr::ui::Vec2;

// Layout on the 1920 x 1080 reference; positions are from the named corner to the control's
// own matching corner, in reference units.
constexpr Vec2 kPowerSize{300, 300};
constexpr Vec2 kPowerFromCorner{60, 60};
constexpr Vec2 kMoveSize{190, 190};
constexpr Vec2 kJumpFromCorner{400, 60};   // left of the power button
constexpr Vec2 kTrickFromCorner{400, 270}; // above the jump button
constexpr Vec2 kKickFromCorner{60, 420};   // above the power button
constexpr Vec2 kPowerSliderSize{300, 28};
constexpr Vec2 kPowerSliderFromCorner{60, 376}; // between the power and kick buttons
constexpr Vec2 kFlySize{200, 200};
constexpr Vec2 kFlyDownFromCorner{60, 60};
constexpr Vec2 kFlyUpFromCorner{60, 290};
constexpr Vec2 kFlySliderSize{200, 28};
constexpr Vec2 kFlySliderFromCorner{60, 520};
constexpr Vec2 kPauseSize{130, 130};
constexpr Vec2 kPauseFromCorner{40, 30};
constexpr Vec2 kInventorySize{460, 100};
constexpr Vec2 kInventoryFromTop{0, 30}; // centred at the top
constexpr Vec2 kIconSize{70, 70};
constexpr Vec2 kCountSize{120, 70};
constexpr Vec2 kPanelButtonSize{420, 130};
constexpr Vec2 kCheckSize{60, 60};
constexpr Vec2 kTitleSize{1200, 120};
// Low in the middle, below the start panel's button and clear of the jump button on its right.
constexpr float kHintAboveBottom = 170;
constexpr Vec2 kHintSize{1100, 80};

// The power slider shows the power button's range.
constexpr float kPowerSliderMax = 10.3f;

// Colours.
constexpr Color kPowerColor{0.85f, 0.15f, 0.2f, 0.9f};
constexpr Color kMoveReady{0.9f, 0.2f, 0.2f, 0.9f};  // jump and trick available
constexpr Color kMoveUsed{0.55f, 0.55f, 0.6f, 0.9f}; // used up until the next strand lets go
constexpr Color kKickColor{0.95f, 0.6f, 0.15f, 0.9f};
constexpr Color kFlyColor{0.25f, 0.55f, 0.9f, 0.9f};
constexpr Color kPauseColor{0.15f, 0.15f, 0.2f, 0.8f};
constexpr Color kPanelShade{0.02f, 0.02f, 0.06f, 0.75f};
constexpr Color kPanelButton{0.95f, 0.8f, 0.2f, 1};
constexpr Color kCover{0.2f, 0.2f, 0.2f, 0.85f};
constexpr Color kBar{0.1f, 0.1f, 0.12f, 0.6f};
constexpr Color kShieldColor{0.3f, 0.8f, 1, 1};
constexpr Color kCoilColor{0.6f, 1, 0.4f, 1};
constexpr Color kCheckColor{0.2f, 0.9f, 0.3f, 1};
constexpr Color kLight{1, 1, 1, 1};
constexpr Color kDark{0.05f, 0.05f, 0.08f, 1};
constexpr int kLabelFont = 44;
constexpr int kTitleFont = 72;

// The arcade's displays: the score and multiplier at the top left, the part stars at the top
// right beside the pause button, the minimap under the inventory.
constexpr Vec2 kScoreFromCorner{40, 30};
constexpr Vec2 kScoreSize{460, 110};
constexpr Vec2 kScoreTextSize{300, 90};
constexpr Vec2 kCarpanSize{130, 90};
constexpr Color kCarpanColor{1.0f, 0.8f, 0.2f, 1};
constexpr int kStarCount = 5;
constexpr Vec2 kStarSize{64, 64};
constexpr float kStarStride = 72;
constexpr Vec2 kStarsFromCorner{200, 40};
constexpr Vec2 kMiniMapFromTop{0, 145};
constexpr Vec2 kMiniMapSize{640, 22};

// The next button grows in this long once the finished-stage panel is up.
constexpr float kShowNextSeconds = 0.4f;

class HudBuilder {
public:
    HudBuilder(sr::Object& root, game::Hud& hud) : world_(root.GetWorld()), root_(root), hud_(hud) {}

    sr::Object& Group(sr::Object& parent, std::string name, bool active = true) {
        sr::Object& o = world_.CreateObject(std::move(name), &parent);
        o.SetActive(active);
        return o;
    }
    /// A full-screen panel that takes every pointer the controls on it do not.
    sr::Object& Panel(std::string name) {
        sr::Object& o = Group(root_, std::move(name), false);
        o.AddComponent<sr::ui::Image>(sr::ui::ImageDef{.color = kPanelShade});
        return o;
    }
    sr::Object& Box(sr::Object& parent, std::string name, const sr::ui::ScreenRectDef& rect, Color color,
                    std::string sprite = {}, bool raycast = true) {
        return content::ui::Box(parent, std::move(name), rect, color, std::move(sprite), raycast);
    }
    sr::ui::Text& Label(sr::Object& parent, std::string text, int fontSize = kLabelFont,
                        Color color = kDark) {
        sr::Object& o = world_.CreateObject("Label", &parent);
        return o.AddComponent<sr::ui::Text>(
            sr::ui::TextDef{.text = std::move(text), .color = color, .fontSize = fontSize});
    }
    sr::Object& Button(sr::Object& parent, std::string name, const sr::ui::ScreenRectDef& rect, Color color,
                       std::string label, std::string sprite = "rounded") {
        sr::Object& o = Box(parent, std::move(name), rect, color, std::move(sprite));
        o.AddComponent<sr::ui::Button>();
        Label(o, std::move(label));
        return o;
    }
    template <class... Args, class... Values>
    void Bind(sr::Object& control, void (game::Hud::*op)(Args...), Values... values) {
        control.GetComponent<sr::ui::Button>()->AddListener(sr::ui::Bind(hud_, op, values...));
    }
    static void Toggle(sr::Object& control, sr::Object& target, bool active) {
        content::ui::ToggleOnClick(control, target, active);
    }
    sr::ui::Text& Title(sr::Object& panel, std::string text, float fromCentreY, std::string name = "Title") {
        sr::Object& o = world_.CreateObject(std::move(name), &panel);
        o.AddComponent<sr::ui::ScreenRect>(Centred({0, fromCentreY}, kTitleSize));
        return o.AddComponent<sr::ui::Text>(
            sr::ui::TextDef{.text = std::move(text), .color = kLight, .fontSize = kTitleFont});
    }
    sr::ui::Slider& Bar(sr::Object& parent, std::string name, const sr::ui::ScreenRectDef& rect, float max) {
        // Displays only: no raycast target, so they never catch a finger meant for a button.
        sr::Object& o = Box(parent, std::move(name), rect, kBar, "bar", false);
        return o.AddComponent<sr::ui::Slider>(sr::ui::SliderDef{.maxValue = max, .interactable = false});
    }

    sr::World& world_;
    sr::Object& root_;
    game::Hud& hud_;
};

std::shared_ptr<const sr::AnimatorController> HudAnimation() {
    static const auto controller = sr::AnimatorController::Create({
        .clips = {{.name = "showNext",
                   .length = kShowNextSeconds,
                   .tracks = {{.path = "nextPanel/next",
                               .property = sr::TrackProperty::Scale,
                               .keys = {{0, {0, 0, 1}}, {kShowNextSeconds, {1, 1, 1}}}}}}},
        .layers = {{.name = "Base",
                    .states = {{.name = "Idle"}, {.name = "ShowNext", .clip = "showNext", .hold = true}},
                    .transitions = {{.to = "ShowNext", .trigger = "showNext"}}}},
    });
    return controller;
}

void BuildPlayControls(HudBuilder& b) {
    game::Hud& hud = b.hud_;
    hud.jumpBW = kMoveUsed;
    hud.jumpBR = kMoveReady;

    sr::Object& buttons = b.Group(b.root_, "buttons", false);
    hud.buttons = &buttons;
    sr::Object& power =
        b.Box(buttons, "power", At(Corner::BottomRight, kPowerFromCorner, kPowerSize), kPowerColor, "circle");
    b.Label(power, "POWER", kLabelFont, kLight);
    auto& powerButton = power.AddComponent<game::PowerButton>();
    // A new throw may be asked for as soon as the hero's own lockout allows it.
    powerButton.swingRate = 0;
    hud.powerButton = &powerButton;
    hud.pSlider = &b.Bar(buttons, "powerSlider",
                         At(Corner::BottomRight, kPowerSliderFromCorner, kPowerSliderSize), kPowerSliderMax);

    sr::Object& jump = b.Button(buttons, "jump", At(Corner::BottomRight, kJumpFromCorner, kMoveSize),
                                kMoveUsed, "JUMP", "circle");
    b.Bind(jump, &game::Hud::JumpButton);
    hud.jumpB = &jump;
    hud.swingImg = jump.GetComponent<sr::ui::Image>();
    sr::Object& trick = b.Button(buttons, "trick", At(Corner::BottomRight, kTrickFromCorner, kMoveSize),
                                 kMoveUsed, "TRICK", "circle");
    b.Bind(trick, &game::Hud::TricsterButton);
    hud.tricsB = &trick;
    hud.tricsImg = trick.GetComponent<sr::ui::Image>();
    sr::Object& kick = b.Button(buttons, "kick", At(Corner::BottomRight, kKickFromCorner, kMoveSize),
                                kKickColor, "KICK", "circle");
    b.Bind(kick, &game::Hud::FightButton);
    hud.fightB = &kick;

    sr::Object& flyPanel = b.Group(b.root_, "flyPanel", false);
    hud.flyPanel = &flyPanel;
    hud.flyControl.clear();
    for (auto [name, num, corner] :
         {std::tuple{"fly-up", 0, kFlyUpFromCorner}, std::tuple{"fly-down", 1, kFlyDownFromCorner}}) {
        sr::Object& fly =
            b.Box(flyPanel, name, At(Corner::BottomLeft, corner, kFlySize), kFlyColor, "circle");
        b.Label(fly, num == 0 ? "UP" : "DOWN", kLabelFont, kLight);
        auto& control = fly.AddComponent<game::FlyControlBut>();
        control.butNum = num;
        hud.flyControl.push_back(&control);
    }
    hud.flyTimeSli =
        &b.Bar(flyPanel, "flyTime", At(Corner::BottomLeft, kFlySliderFromCorner, kFlySliderSize), 1);
}

void BuildInventory(HudBuilder& b) {
    game::Hud& hud = b.hud_;
    sr::ui::ScreenRectDef top{.anchorMin = {0.5f, 0},
                              .anchorMax = {0.5f, 0},
                              .pivot = {0.5f, 0},
                              .anchoredPosition = kInventoryFromTop,
                              .size = kInventorySize};
    sr::Object& inv = b.Box(b.root_, "inv", top, kBar, "bar", false);
    hud.inv = &inv;
    float x = 20;
    for (bool shield : {true, false}) {
        sr::Object& icon = b.Box(inv, shield ? "shieldP" : "coilP", At(Corner::TopLeft, {x, 15}, kIconSize),
                                 shield ? kShieldColor : kCoilColor, shield ? "shield" : "coil", false);
        sr::Object& count = b.world_.CreateObject(shield ? "shieldT" : "coilT", &icon);
        count.AddComponent<sr::ui::ScreenRect>(At(Corner::TopLeft, {kIconSize.x + 10, 0}, kCountSize));
        auto& text =
            count.AddComponent<sr::ui::Text>(sr::ui::TextDef{.text = "0",
                                                             .color = kLight,
                                                             .fontSize = kLabelFont,
                                                             .alignment = sr::ui::TextAlignment::MiddleLeft});
        (shield ? hud.shieldP : hud.coilP) = &icon;
        (shield ? hud.shieldT : hud.coilT) = &text;
        x += kInventorySize.x / 2;
    }
}

void BuildHint(HudBuilder& b) {
    sr::Object& hint = b.world_.CreateObject("startFix", &b.root_);
    hint.AddComponent<sr::ui::ScreenRect>(sr::ui::ScreenRectDef{.anchorMin = {0.5f, 1},
                                                                .anchorMax = {0.5f, 1},
                                                                .anchoredPosition = {0, -kHintAboveBottom},
                                                                .size = kHintSize});
    hint.AddComponent<sr::ui::Text>(sr::ui::TextDef{
        .text = "Hold POWER, let go to throw a strand", .color = kLight, .fontSize = kLabelFont});
    b.hud_.startFix = &hint;
}

void BuildStartAndPause(HudBuilder& b) {
    game::Hud& hud = b.hud_;
    sr::Object& pause = b.Button(b.root_, "pause", At(Corner::TopRight, kPauseFromCorner, kPauseSize),
                                 kPauseColor, "II", "circle");
    hud.settingsB = &pause;

    sr::Object& startPanel = b.Panel("startLevel");
    hud.startLevel = &startPanel;
    // Below the middle: the tutorial's lesson panel takes the upper left over this panel.
    b.Title(startPanel, hud.isArcade ? "Score run: outswing your rival" : "Swing along the street", -20);
    // The keyboard and gamepad player learns the bindings here, before the first leap.
    b.Title(startPanel, content::input::kKeysSummary, 100, "keys").fontSize = kLabelFont;
    sr::Object& start =
        b.Button(startPanel, "start", Centred({0, 250}, kPanelButtonSize), kPanelButton, "START");
    b.Bind(start, &game::Hud::StartLevel);
    HudBuilder::Toggle(start, startPanel, false);

    sr::Object& settings = b.Panel("settings");
    b.Bind(pause, &game::Hud::PausePlay, 0);
    HudBuilder::Toggle(pause, settings, true);
    sr::Object& resume =
        b.Button(settings, "resume", Centred({0, -300}, kPanelButtonSize), kPanelButton, "RESUME");
    HudBuilder::Toggle(resume, settings, false);
    b.Bind(resume, &game::Hud::PausePlay, 1);
    sr::Object& restart =
        b.Button(settings, "restart", Centred({0, -150}, kPanelButtonSize), kPanelButton, "RESTART");
    HudBuilder::Toggle(restart, settings, false);
    // The restart itself takes the running hero out of play (a toggle here would bring back a
    // hero the HERO button had hidden).
    b.Bind(restart, &game::Hud::StartGame);
    for (bool sound : {true, false}) {
        sr::Object& toggle = b.Button(settings, sound ? "sound" : "music",
                                      Centred({0, sound ? 0.0f : 150.0f}, kPanelButtonSize), kPanelButton,
                                      sound ? "SOUND" : "MUSIC");
        b.Bind(toggle, sound ? &game::Hud::FxCheckBox : &game::Hud::MusicCheckBox);
        sr::Object& check =
            b.Box(toggle, "check", At(Corner::TopRight, {35, 35}, kCheckSize), kCheckColor, "check", false);
        (sound ? hud.soundImg : hud.musicImg) = check.GetComponent<sr::ui::Image>();
    }
    sr::Object& showHero =
        b.Button(settings, "show-hero", Centred({0, 300}, kPanelButtonSize), kPanelButton, "HERO");
    b.Bind(showHero, &game::Hud::CloseSpider);
}

void BuildRunEndPanels(HudBuilder& b) {
    game::Hud& hud = b.hud_;
    sr::Object& nextPanel = b.Panel("nextPanel");
    hud.nextPanel = &nextPanel;
    hud.levelText2 = &b.Title(nextPanel, "Level ", -200, "levelText2");
    sr::Object& next = b.Button(nextPanel, "next", Centred({0, 100}, kPanelButtonSize), kPanelButton, "NEXT");
    // Brought in by the HUD's "showNext" clip; until then it has no size and takes no pointer.
    next.GetTransform().SetLocalScale({0, 0, 1});
    b.Bind(next, &game::Hud::NextLevelBut);
    sr::Object& leaderboard =
        b.Button(nextPanel, "leaderboard", Centred({0, 260}, kPanelButtonSize), kPanelButton, "BEST SCORES");
    b.Bind(leaderboard, &game::Hud::ShowLeader);

    sr::Object& fail = b.Panel("levelFail");
    hud.levelFail = &fail;
    // Above the chase display's distance line, which stays on over the panel.
    b.Title(fail, "You fell", -450);
    sr::Object& resume =
        b.Button(fail, "continue", Centred({0, -240}, kPanelButtonSize), kPanelButton, "CONTINUE");
    // A rewarded video, handed back to RewardEarn with the same number.
    b.Bind(resume, &game::Hud::AdsButtons, 3);
    // Covers the continue button once a run was continued.
    sr::Object& cover = b.Box(fail, "levelFailCntBDis", Centred({0, -240}, kPanelButtonSize), kCover);
    b.Label(cover, "USED", kLabelFont, kLight);
    cover.SetActive(false);
    hud.levelFailCntBDis = &cover;
    sr::Object& again =
        b.Button(fail, "restart-level", Centred({0, -80}, kPanelButtonSize), kPanelButton, "RESTART");
    b.Bind(again, &game::Hud::RestartButton);
    sr::Object& exit = b.Button(fail, "exit", Centred({0, 80}, kPanelButtonSize), kPanelButton, "MENU");
    b.Bind(exit, &game::Hud::ExitToMenu);
    sr::Object& upgrades =
        b.Button(fail, "upgrades", Centred({0, 240}, kPanelButtonSize), kPanelButton, "UPGRADES");
    b.Bind(upgrades, &game::Hud::GotoUpgradesButton);
    sr::Object& giveUp =
        b.Button(fail, "give-up", Centred({0, 400}, kPanelButtonSize), kPanelButton, "NO, THANKS");

    // The lost run: the offer to continue was turned down.
    sr::Object& lost = b.Panel("youLoseP");
    hud.youLoseP = &lost;
    b.Title(lost, "Run lost", -250);
    b.Title(lost, "Shields and coils stay as they were before the run", -120, "Line").fontSize = kLabelFont;
    sr::Object& lostRestart =
        b.Button(lost, "lost-restart", Centred({0, 60}, kPanelButtonSize), kPanelButton, "TRY AGAIN");
    b.Bind(lostRestart, &game::Hud::RestartButton);
    sr::Object& lostExit =
        b.Button(lost, "lost-exit", Centred({0, 220}, kPanelButtonSize), kPanelButton, "MENU");
    b.Bind(lostExit, &game::Hud::ExitToMenu);
    b.Bind(giveUp, &game::Hud::ShowYouLoseP);
    HudBuilder::Toggle(giveUp, fail, false);
}

void BuildArcadeDisplays(HudBuilder& b) {
    game::Hud& hud = b.hud_;
    sr::Object& box = b.Box(b.root_, "scoreBox", At(Corner::TopLeft, kScoreFromCorner, kScoreSize), kBar, "bar", false);
    for (bool score : {true, false}) {
        sr::Object& o = b.world_.CreateObject(score ? "scoreText" : "carpanText", &box);
        o.AddComponent<sr::ui::ScreenRect>(
            At(Corner::TopLeft, {score ? 20.0f : kScoreSize.x - 20 - kCarpanSize.x, 10}, score ? kScoreTextSize : kCarpanSize));
        auto& text = o.AddComponent<sr::ui::Text>(sr::ui::TextDef{
            .text = score ? "0" : "x1",
            .color = score ? kLight : kCarpanColor,
            .fontSize = score ? kTitleFont : kLabelFont,
            .alignment = score ? sr::ui::TextAlignment::MiddleLeft : sr::ui::TextAlignment::MiddleRight});
        (score ? hud.scoreText : hud.carpanText) = &text;
    }
    hud.kontStar = "star-empty";
    hud.orjStar = "star";
    hud.stars.clear();
    for (int i = 0; i < kStarCount; ++i) {
        const float fromRight = kStarsFromCorner.x + static_cast<float>(kStarCount - 1 - i) * kStarStride;
        sr::Object& star = b.Box(b.root_, "star" + std::to_string(i + 1),
                                 At(Corner::TopRight, {fromRight, kStarsFromCorner.y}, kStarSize), kLight, "star-empty",
                                 false);
        hud.stars.emplace_back(star.GetComponent<sr::ui::Image>());
    }
    hud.miniMap = &b.Bar(b.root_, "miniMap",
                         sr::ui::ScreenRectDef{.anchorMin = {0.5f, 0},
                                               .anchorMax = {0.5f, 0},
                                               .pivot = {0.5f, 0},
                                               .anchoredPosition = kMiniMapFromTop,
                                               .size = kMiniMapSize},
                         1);
}

void BuildArcadeEndPanels(HudBuilder& b) {
    game::Hud& hud = b.hud_;
    sr::Object& fail = b.Panel("arcFail");
    hud.arcFail = &fail;
    b.Title(fail, "You fell", -350);
    sr::Object& resume =
        b.Button(fail, "continue", Centred({0, -120}, kPanelButtonSize), kPanelButton, "CONTINUE");
    // A rewarded video, handed back to RewardEarn with the same number.
    b.Bind(resume, &game::Hud::AdsButtons, 4);
    sr::Object& cover = b.Box(fail, "arcFailCntBDis", Centred({0, -120}, kPanelButtonSize), kCover);
    b.Label(cover, "USED", kLabelFont, kLight);
    cover.SetActive(false);
    hud.arcFailCntBDis = &cover;
    sr::Object& giveUp =
        b.Button(fail, "give-up", Centred({0, 60}, kPanelButtonSize), kPanelButton, "NO, THANKS");
    b.Bind(giveUp, &game::Hud::ShowEndOver);

    sr::Object& over = b.Panel("arcOver");
    hud.arcOver = &over;
    b.Title(over, "Run over", -380);
    hud.finalScoreText = &b.Title(over, "Score : 0", -240, "finalScoreText");
    hud.highScoreT = &b.Title(over, "High Score : 0", -130, "highScoreT");
    hud.highScoreT->fontSize = kLabelFont;
    sr::Object& again = b.Button(over, "again", Centred({0, 20}, kPanelButtonSize), kPanelButton, "RUN AGAIN");
    b.Bind(again, &game::Hud::StartGame);
    HudBuilder::Toggle(again, over, false);
    sr::Object& leaderboard =
        b.Button(over, "leaderboard", Centred({0, 180}, kPanelButtonSize), kPanelButton, "BEST SCORES");
    b.Bind(leaderboard, &game::Hud::ShowLeader);
    sr::Object& exit = b.Button(over, "exit", Centred({0, 340}, kPanelButtonSize), kPanelButton, "MENU");
    b.Bind(exit, &game::Hud::ExitToMenu);
}

/// Both HUDs share the play controls, the inventory, the start panel and the pause panel; the
/// level HUD adds its result panels, the arcade HUD its score displays and its run-end panels.
game::Hud& BuildHud(sr::World& world, bool arcade) {
    const sr::ObjectTemplate hudTemplate{"HUD", [arcade](sr::Object& root) {
                                             root.AddComponent<sr::ui::Canvas>();
                                             root.AddComponent<sr::Animator>(HudAnimation());
                                             game::GameManager* manager = game::GameManager::manager.Get();
                                             auto& effects = menu::AddEffectsPlayer(
                                                 root, manager ? manager->mixer : nullptr);
                                             auto& hud = root.AddComponent<game::Hud>();
                                             hud.isArcade = arcade;
                                             hud.audioManager = &effects;
                                             hud.rateUsPAndroid = menu::RateUsTemplate();
                                             hud.tutoTemplate = tutorial::TutorialTemplate();
                                             HudBuilder b(root, hud);
                                             // Later siblings lie over earlier ones: the panels
                                             // come last, so they cover the play controls.
                                             BuildHint(b);
                                             BuildInventory(b);
                                             if (arcade) BuildArcadeDisplays(b);
                                             BuildPlayControls(b);
                                             BuildStartAndPause(b);
                                             if (arcade)
                                                 BuildArcadeEndPanels(b);
                                             else
                                                 BuildRunEndPanels(b);
                                         }};
    return *world.Instantiate(hudTemplate).GetComponent<game::Hud>();
}

} // namespace

game::Hud& BuildArcadeHud(sr::World& world) {
    return BuildHud(world, true);
}

game::Hud& BuildLevelHud(sr::World& world) {
    return BuildHud(world, false);
}

} // namespace content::level
