#include "content/level/LevelHud.hpp"
#include "content/input/Bindings.hpp"

#include "content/game/SoundPlayers.hpp"
#include "content/menu/OptionsScreen.hpp"
#include "content/menu/RateUsPrompt.hpp"
#include "content/tutorial/TutorialTemplate.hpp"
#include "content/ui/Layout.hpp"
#include "content/ui/Palette.hpp"
#include "content/ui/ScreenBuilder.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Listener.hpp"
#include "engine/ui/ScreenRect.hpp"
#include "engine/ui/Slider.hpp"
#include "game/AudioManager.hpp"
#include "game/GameManager.hpp"
#include "game/PlayerOptions.hpp"
#include "level/FlyControlBut.hpp"
#include "level/Hud.hpp"
#include "level/PowerButton.hpp"
#include "level/RaceDisplay.hpp"
#include "level/RivalRace.hpp"

#include <memory>
#include <string>
#include <tuple>

namespace content::level {
namespace {

using namespace content::ui;

// Layout on the 1920 x 1080 reference; positions are from the named corner to the control's
// own matching corner, in reference units.
// The hero swings low in the picture, a third of the way in from the left; what he meets comes
// from the right at his height (the lowest quarter of the picture). The buttons keep out of that
// way: POWER stands at the right edge above it, the moves sit in the lower left corner behind the
// hero (the flight buttons take their place during a flight, when the moves are away), and all
// are drawn a little see-through (kTouchOpacity). docs/view.md measures how often something
// ahead lies under a button.
constexpr Vec2 kPowerSize{260, 260};
constexpr Vec2 kPowerFromCorner{50, 600};
constexpr Vec2 kMoveSize{170, 170};
constexpr Vec2 kKickFromCorner{40, 40};   // the lower left corner
constexpr Vec2 kJumpFromCorner{230, 40};  // right of the kick button, still behind the hero
constexpr Vec2 kTrickFromCorner{40, 230}; // above the kick button
constexpr Vec2 kPowerSliderSize{260, 28};
constexpr Vec2 kPowerSliderFromCorner{50, 880}; // above the power button
constexpr Vec2 kFlySize{190, 190};
constexpr Vec2 kFlyDownFromCorner{40, 40};
constexpr Vec2 kFlyUpFromCorner{40, 250};
constexpr Vec2 kFlySliderSize{190, 28};
constexpr Vec2 kFlySliderFromCorner{40, 460};
constexpr Vec2 kPauseSize{130, 130};
constexpr Vec2 kPauseFromCorner{40, 30};
constexpr Vec2 kInventorySize{460, 100};
constexpr Vec2 kInventoryFromTop{0, 30}; // centred at the top
constexpr Vec2 kIconSize{70, 70};
constexpr Vec2 kCoinsFromCorner{40, 30};
constexpr Vec2 kCoinsSize{240, 90};
constexpr Vec2 kCountSize{120, 70};
constexpr Vec2 kPanelButtonSize{420, 130};
constexpr Vec2 kCheckSize{60, 60};
constexpr Vec2 kTitleSize{1200, 120};
// Low in the middle, below the start panel's button and clear of the jump button on its right.
constexpr float kHintAboveBottom = 170;
constexpr Vec2 kHintSize{1100, 80};

// The touch buttons let some of the street through, so a coin or an obstacle under a thumb is seen.
constexpr float kTouchOpacity = 0.8f;

// The power slider shows the power button's range.
constexpr float kPowerSliderMax = 10.3f;

// Colours, beside the palette's.
constexpr Color kPowerColor{0.85f, 0.15f, 0.2f, 0.9f};
constexpr Color kMoveReady{0.9f, 0.2f, 0.2f, 0.9f};  // jump and trick available
constexpr Color kMoveUsed{0.55f, 0.55f, 0.6f, 0.9f}; // used up until the next strand lets go
constexpr Color kKickColor{0.95f, 0.6f, 0.15f, 0.9f};
// Power and kick while a press of them would be refused (the bomber shot, a coil's lock, a kick
// under way): grey, as the jump and trick buttons are when used up.
constexpr Color kRefusedColor{0.45f, 0.45f, 0.5f, 0.9f};
constexpr Color kFlyColor{0.25f, 0.55f, 0.9f, 0.9f};
constexpr Color kPauseColor{0.15f, 0.15f, 0.2f, 0.8f};
constexpr Color kCover{0.2f, 0.2f, 0.2f, 0.85f};
constexpr Color kBar{0.1f, 0.1f, 0.12f, 0.6f};
constexpr TextStyle kLabel{.fontSize = 44, .color = palette::kDark};
constexpr TextStyle kLightLabel{.fontSize = kLabel.fontSize, .color = palette::kLight};
constexpr TextStyle kTitle{.fontSize = 72, .color = palette::kLight};

// The arcade's displays: the score and multiplier at the top left, the part stars at the top
// right beside the pause button, the minimap under the inventory.
constexpr Vec2 kScoreFromCorner{40, 30};
constexpr Vec2 kScoreSize{460, 110};
constexpr Vec2 kScoreTextSize{300, 90};
constexpr Vec2 kCarpanSize{130, 90};
constexpr int kStarCount = 5;
constexpr Vec2 kStarSize{64, 64};
constexpr float kStarStride = 72;
constexpr Vec2 kStarsFromCorner{200, 40};
constexpr Vec2 kMiniMapFromTop{0, 145};
constexpr Vec2 kMiniMapSize{640, 22};
// The race: who leads, under the minimap; the rival's edge marker, kept clear of the buttons.
constexpr Vec2 kLeadFromTop{0, 180};
constexpr Vec2 kLeadSize{420, 60};
constexpr Vec2 kRivalMarkerSize{330, 70};
constexpr float kRivalMarkerMargin = 12;
constexpr Color kRivalColor{0.8f, 0.82f, 0.88f, 0.85f}; // his silver

// The next button grows in this long once the finished-stage panel is up.
constexpr float kShowNextSeconds = 0.4f;

/// The HUD's canvas and the HUD its buttons call, with the HUD's own kinds of panel and button.
struct HudBuilder {
    HudBuilder(sr::Object& r, game::Hud& h) : root(r), hud(h) {}

    sr::Object& Root() const { return root; }

    /// A full-screen panel, hidden until the HUD shows it.
    sr::Object& Panel(std::string name) { return Shade(Root(), std::move(name), palette::kShade, false); }
    /// A button of the panels: yellow, with a dark label.
    sr::Object& PanelButton(sr::Object& panel, std::string name, float fromCentreY, std::string label) {
        return Button(panel, std::move(name), Centred({0, fromCentreY}, kPanelButtonSize), palette::kAccent,
                      std::move(label), kLabel);
    }
    sr::ui::Text& Title(sr::Object& panel, std::string text, float fromCentreY, std::string name = "Title") {
        return Text(panel, std::move(name), Centred({0, fromCentreY}, kTitleSize), std::move(text), kTitle);
    }
    template <class... Args, class... Values>
    sr::Object& Bind(sr::Object& control, void (game::Hud::*op)(Args...), Values... values) {
        return OnClick(control, hud, op, values...);
    }

    sr::Object& root;
    game::Hud& hud;
    sr::Object* optionsEntry = nullptr; ///< the pause panel's OPTIONS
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
    game::Hud& hud = b.hud;
    hud.jumpBW = kMoveUsed;
    hud.jumpBR = kMoveReady;

    sr::Object& buttons = Group(b.Root(), "buttons", false);
    buttons.AddComponent<sr::ui::Opacity>();
    hud.buttons = &buttons;
    hud.touchOpacity = kTouchOpacity;
    sr::Object& power =
        Box(buttons, "power", At(Corner::BottomRight, kPowerFromCorner, kPowerSize), kPowerColor, "circle");
    Label(power, "POWER", kLightLabel);
    hud.powerImg = power.GetComponent<sr::ui::Image>();
    hud.powerReady = kPowerColor;
    hud.powerRefused = kRefusedColor;
    auto& powerButton = power.AddComponent<game::PowerButton>();
    // A new throw may be asked for as soon as the hero's own lockout allows it.
    powerButton.swingRate = 0;
    hud.powerButton = &powerButton;
    hud.pSlider =
        &Bar(buttons, "powerSlider", At(Corner::BottomRight, kPowerSliderFromCorner, kPowerSliderSize), kBar,
             kPowerSliderMax);

    sr::Object& jump = Button(buttons, "jump", At(Corner::BottomLeft, kJumpFromCorner, kMoveSize), kMoveUsed,
                              "JUMP", kLabel, "circle");
    b.Bind(jump, &game::Hud::JumpButton);
    hud.jumpB = &jump;
    hud.swingImg = jump.GetComponent<sr::ui::Image>();
    sr::Object& trick = Button(buttons, "trick", At(Corner::BottomLeft, kTrickFromCorner, kMoveSize),
                               kMoveUsed, "TRICK", kLabel, "circle");
    b.Bind(trick, &game::Hud::TricsterButton);
    hud.tricsB = &trick;
    hud.tricsImg = trick.GetComponent<sr::ui::Image>();
    sr::Object& kick = Button(buttons, "kick", At(Corner::BottomLeft, kKickFromCorner, kMoveSize), kKickColor,
                              "KICK", kLabel, "circle");
    b.Bind(kick, &game::Hud::FightButton);
    hud.fightB = &kick;
    hud.kickImg = kick.GetComponent<sr::ui::Image>();
    hud.kickReady = kKickColor;
    hud.kickBusy = kRefusedColor;

    sr::Object& flyPanel = Group(b.Root(), "flyPanel", false);
    flyPanel.AddComponent<sr::ui::Opacity>();
    hud.flyPanel = &flyPanel;
    hud.flyControl.clear();
    for (auto [name, num, corner] :
         {std::tuple{"fly-up", 0, kFlyUpFromCorner}, std::tuple{"fly-down", 1, kFlyDownFromCorner}}) {
        sr::Object& fly = Box(flyPanel, name, At(Corner::BottomLeft, corner, kFlySize), kFlyColor, "circle");
        Label(fly, num == 0 ? "UP" : "DOWN", kLightLabel);
        auto& control = fly.AddComponent<game::FlyControlBut>();
        control.butNum = num;
        hud.flyControl.push_back(&control);
    }
    hud.flyTimeSli =
        &Bar(flyPanel, "flyTime", At(Corner::BottomLeft, kFlySliderFromCorner, kFlySliderSize), kBar, 1);
}

/// The run's coins at the top left (the level HUD's; the arcade keeps its score there), shown from
/// the start of a run until its end.
void BuildRunCoins(HudBuilder& b) {
    game::Hud& hud = b.hud;
    sr::Object& box =
        Box(b.Root(), "runCoins", At(Corner::TopLeft, kCoinsFromCorner, kCoinsSize), kBar, "bar", false);
    Box(box, "coin", At(Corner::TopLeft, {15, 10}, kIconSize), palette::kGold, "coin", false);
    hud.coinsT = &Text(box, "coinsT", At(Corner::TopLeft, {kIconSize.x + 25, 10}, kCountSize), "0",
                       {.fontSize = kLabel.fontSize,
                        .color = palette::kLight,
                        .alignment = sr::ui::TextAlignment::MiddleLeft});
    box.SetActive(false);
    hud.coinsP = &box;
}

void BuildInventory(HudBuilder& b) {
    game::Hud& hud = b.hud;
    sr::ui::ScreenRectDef top{.anchorMin = {0.5f, 0},
                              .anchorMax = {0.5f, 0},
                              .pivot = {0.5f, 0},
                              .anchoredPosition = kInventoryFromTop,
                              .size = kInventorySize};
    sr::Object& inv = Box(b.Root(), "inv", top, kBar, "bar", false);
    hud.inv = &inv;
    float x = 20;
    for (bool shield : {true, false}) {
        sr::Object& icon =
            Box(inv, shield ? "shieldP" : "coilP", At(Corner::TopLeft, {x, 15}, kIconSize),
                Ui(shield ? palette::kShield : palette::kCoil), shield ? "shield" : "coil", false);
        auto& text = Text(icon, shield ? "shieldT" : "coilT",
                          At(Corner::TopLeft, {kIconSize.x + 10, 0}, kCountSize), "0",
                          {.fontSize = kLabel.fontSize,
                           .color = palette::kLight,
                           .alignment = sr::ui::TextAlignment::MiddleLeft});
        (shield ? hud.shieldP : hud.coilP) = &icon;
        (shield ? hud.shieldT : hud.coilT) = &text;
        x += kInventorySize.x / 2;
    }
}

void BuildHint(HudBuilder& b) {
    sr::ui::ScreenRectDef low{.anchorMin = {0.5f, 1},
                              .anchorMax = {0.5f, 1},
                              .anchoredPosition = {0, -kHintAboveBottom},
                              .size = kHintSize};
    b.hud.startFix =
        &Text(b.Root(), "startFix", low, "Hold POWER, let go to throw a strand", kLightLabel).GetObject();
}

void BuildStartAndPause(HudBuilder& b) {
    game::Hud& hud = b.hud;
    sr::Object& pause = Button(b.Root(), "pause", At(Corner::TopRight, kPauseFromCorner, kPauseSize),
                               kPauseColor, "II", kLabel, "circle");
    hud.settingsB = &pause;

    sr::Object& startPanel = b.Panel("startLevel");
    hud.startLevel = &startPanel;
    // Below the middle: the tutorial's lesson panel takes the upper left over this panel.
    b.Title(startPanel, hud.isArcade ? "Score run: outswing your rival" : "Swing along the street", -20);
    // The keyboard and gamepad player learns the bindings here, before the first leap.
    b.Title(startPanel, content::input::KeysSummary(game::Options().keys), 100, "keys").fontSize =
        kLabel.fontSize;
    sr::Object& start = b.PanelButton(startPanel, "start", 250, "START");
    b.Bind(start, &game::Hud::StartLevel);
    ToggleOnClick(start, startPanel, false);

    sr::Object& settings = b.Panel("settings");
    b.Bind(pause, &game::Hud::PausePlay, 0);
    ToggleOnClick(pause, settings, true);
    sr::Object& resume = b.PanelButton(settings, "resume", -300, "RESUME");
    ToggleOnClick(resume, settings, false);
    b.Bind(resume, &game::Hud::PausePlay, 1);
    sr::Object& restart = b.PanelButton(settings, "restart", -150, "RESTART");
    ToggleOnClick(restart, settings, false);
    // The restart itself takes the running hero out of play (a toggle here would bring back a
    // hero the HERO button had hidden).
    b.Bind(restart, &game::Hud::StartGame);
    for (bool sound : {true, false}) {
        sr::Object& toggle = b.PanelButton(settings, sound ? "sound" : "music", sound ? 0.0f : 150.0f,
                                           sound ? "SOUND" : "MUSIC");
        b.Bind(toggle, sound ? &game::Hud::FxCheckBox : &game::Hud::MusicCheckBox);
        sr::Object& check =
            Box(toggle, "check", At(Corner::TopRight, {35, 35}, kCheckSize), palette::kCheck, "check", false);
        (sound ? hud.soundImg : hud.musicImg) = check.GetComponent<sr::ui::Image>();
    }
    sr::Object& showHero = b.PanelButton(settings, "show-hero", 300, "HERO");
    b.Bind(showHero, &game::Hud::CloseSpider);
    // Back to the menu from a pause: the run is left, as from the failure panel's MENU.
    sr::Object& exit = b.PanelButton(settings, "pause-exit", 450, "MENU");
    b.Bind(exit, &game::Hud::ExitToMenu);
    // The options screen opens over the pause panel (built last, over everything).
    b.optionsEntry = &b.PanelButton(settings, "pause-options", -450, "OPTIONS");
}

/// A failure panel's own part: its title, the continue button (a rewarded video, handed back to
/// RewardEarn with `video`) and, over that button, the cover that shows it used once a run was
/// continued (named after the panel). The caller adds the other buttons and the turn-down.
struct FailPanel {
    sr::Object& panel;
    sr::Object& cover;
};
FailPanel BuildFailPanel(HudBuilder& b, const std::string& name, float titleY, float continueY,
                         int32_t video) {
    sr::Object& fail = b.Panel(name);
    b.hud.failTitleT = &b.Title(fail, "You fell", titleY);
    sr::Object& resume = b.PanelButton(fail, "continue", continueY, "CONTINUE");
    b.Bind(resume, &game::Hud::AdsButtons, video);
    sr::Object& cover = Box(fail, name + "CntBDis", Centred({0, continueY}, kPanelButtonSize), kCover);
    Label(cover, "USED", kLightLabel);
    cover.SetActive(false);
    return {fail, cover};
}

void BuildRunEndPanels(HudBuilder& b) {
    game::Hud& hud = b.hud;
    sr::Object& nextPanel = b.Panel("nextPanel");
    hud.nextPanel = &nextPanel;
    hud.levelText2 = &b.Title(nextPanel, "Level ", -200, "levelText2");
    hud.finishCoinsT = &b.Title(nextPanel, "", -90, "finishCoins");
    hud.finishCoinsT->fontSize = kLabel.fontSize;
    sr::Object& next = b.PanelButton(nextPanel, "next", 100, "NEXT");
    // Brought in by the HUD's "showNext" clip; until then it has no size and takes no pointer.
    next.GetTransform().SetLocalScale({0, 0, 1});
    b.Bind(next, &game::Hud::NextLevelBut);
    sr::Object& leaderboard = b.PanelButton(nextPanel, "leaderboard", 260, "BEST SCORES");
    b.Bind(leaderboard, &game::Hud::ShowLeader);
    // After a win the coins can be spent at once: the menu is one press away.
    sr::Object& toMenu = b.PanelButton(nextPanel, "next-exit", 420, "MENU");
    b.Bind(toMenu, &game::Hud::ExitToMenu);

    // The title stands above the chase display's distance line, which stays on over the panel.
    auto [fail, cover] = BuildFailPanel(b, "levelFail", -450, -240, game::Hud::kLevelContinue);
    hud.levelFail = &fail;
    hud.levelFailCntBDis = &cover;
    sr::Object& again = b.PanelButton(fail, "restart-level", -80, "RESTART");
    b.Bind(again, &game::Hud::RestartButton);
    sr::Object& exit = b.PanelButton(fail, "exit", 80, "MENU");
    b.Bind(exit, &game::Hud::ExitToMenu);
    sr::Object& upgrades = b.PanelButton(fail, "upgrades", 240, "UPGRADES");
    b.Bind(upgrades, &game::Hud::GotoUpgradesButton);
    sr::Object& giveUp = b.PanelButton(fail, "give-up", 400, "NO, THANKS");

    // The lost run: the offer to continue was turned down.
    sr::Object& lost = b.Panel("youLoseP");
    hud.youLoseP = &lost;
    b.Title(lost, "Run lost", -250);
    b.Title(lost, "Shields and coils stay as they were before the run", -120, "Line").fontSize =
        kLabel.fontSize;
    sr::Object& lostRestart = b.PanelButton(lost, "lost-restart", 60, "TRY AGAIN");
    b.Bind(lostRestart, &game::Hud::RestartButton);
    sr::Object& lostExit = b.PanelButton(lost, "lost-exit", 220, "MENU");
    b.Bind(lostExit, &game::Hud::ExitToMenu);
    b.Bind(giveUp, &game::Hud::ShowYouLoseP);
    ToggleOnClick(giveUp, fail, false);
}

void BuildArcadeDisplays(HudBuilder& b) {
    game::Hud& hud = b.hud;
    sr::Object& box =
        Box(b.Root(), "scoreBox", At(Corner::TopLeft, kScoreFromCorner, kScoreSize), kBar, "bar", false);
    for (bool score : {true, false}) {
        auto& text = Text(
            box, score ? "scoreText" : "carpanText",
            At(Corner::TopLeft, {score ? 20.0f : kScoreSize.x - 20 - kCarpanSize.x, 10},
               score ? kScoreTextSize : kCarpanSize),
            score ? "0" : "x1",
            {.fontSize = score ? kTitle.fontSize : kLabel.fontSize,
             .color = score ? palette::kLight : palette::kGold,
             .alignment = score ? sr::ui::TextAlignment::MiddleLeft : sr::ui::TextAlignment::MiddleRight});
        (score ? hud.scoreText : hud.carpanText) = &text;
    }
    hud.kontStar = "star-empty";
    hud.orjStar = "star";
    hud.stars.clear();
    for (int i = 0; i < kStarCount; ++i) {
        const float fromRight = kStarsFromCorner.x + static_cast<float>(kStarCount - 1 - i) * kStarStride;
        sr::Object& star = Box(b.Root(), "star" + std::to_string(i + 1),
                               At(Corner::TopRight, {fromRight, kStarsFromCorner.y}, kStarSize),
                               palette::kLight, "star-empty", false);
        hud.stars.emplace_back(star.GetComponent<sr::ui::Image>());
    }
    hud.miniMap = &Bar(b.Root(), "miniMap",
                       sr::ui::ScreenRectDef{.anchorMin = {0.5f, 0},
                                             .anchorMax = {0.5f, 0},
                                             .pivot = {0.5f, 0},
                                             .anchoredPosition = kMiniMapFromTop,
                                             .size = kMiniMapSize},
                       kBar, 1);
}

void BuildArcadeEndPanels(HudBuilder& b) {
    game::Hud& hud = b.hud;
    auto [fail, cover] = BuildFailPanel(b, "arcFail", -350, -120, game::Hud::kArcadeContinue);
    hud.arcFail = &fail;
    hud.arcFailCntBDis = &cover;
    sr::Object& giveUp = b.PanelButton(fail, "give-up", 60, "NO, THANKS");
    b.Bind(giveUp, &game::Hud::ShowEndOver);

    sr::Object& over = b.Panel("arcOver");
    hud.arcOver = &over;
    b.Title(over, "Run over", -380);
    hud.finalScoreText = &b.Title(over, "Score : 0", -240, "finalScoreText");
    hud.highScoreT = &b.Title(over, "High Score : 0", -130, "highScoreT");
    hud.highScoreT->fontSize = kLabel.fontSize;
    sr::Object& again = b.PanelButton(over, "again", 20, "RUN AGAIN");
    b.Bind(again, &game::Hud::StartGame);
    ToggleOnClick(again, over, false);
    sr::Object& leaderboard = b.PanelButton(over, "leaderboard", 180, "BEST SCORES");
    b.Bind(leaderboard, &game::Hud::ShowLeader);
    sr::Object& exit = b.PanelButton(over, "exit", 340, "MENU");
    b.Bind(exit, &game::Hud::ExitToMenu);
}

/// Both HUDs share the play controls, the inventory, the start panel and the pause panel; the
/// level HUD adds its result panels, the arcade HUD its score displays and its run-end panels.
game::Hud& BuildHud(sr::World& world, bool arcade) {
    const sr::ObjectTemplate hudTemplate{"HUD", [arcade](sr::Object& root) {
                                             root.AddComponent<sr::ui::Canvas>();
                                             root.AddComponent<sr::Animator>(HudAnimation());
                                             game::GameManager* manager = game::GameManager::manager.Get();
                                             auto& effects = content::AddEffectsPlayer(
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
                                             if (!arcade) BuildRunCoins(b);
                                             if (arcade) BuildArcadeDisplays(b);
                                             BuildPlayControls(b);
                                             BuildStartAndPause(b);
                                             if (arcade)
                                                 BuildArcadeEndPanels(b);
                                             else
                                                 BuildRunEndPanels(b);
                                             if (b.optionsEntry)
                                                 menu::BuildOptionsScreen(root, *b.optionsEntry);
                                         }};
    return *world.Instantiate(hudTemplate).GetComponent<game::Hud>();
}

} // namespace

game::Hud& BuildArcadeHud(sr::World& world) {
    return BuildHud(world, true);
}

game::RaceDisplay& BuildRaceDisplay(game::Hud& hud, game::RivalRace& race, sr::Camera& camera) {
    sr::Object& root = hud.GetObject();
    auto& display = root.AddComponent<game::RaceDisplay>();
    display.race = &race;
    display.cam = &camera;
    display.leadText = &Text(root, "raceLead",
                             sr::ui::ScreenRectDef{.anchorMin = {0.5f, 0},
                                                   .anchorMax = {0.5f, 0},
                                                   .pivot = {0.5f, 0},
                                                   .anchoredPosition = kLeadFromTop,
                                                   .size = kLeadSize},
                             "", {.fontSize = kLabel.fontSize, .color = palette::kLight});
    display.leadText->GetObject().SetActive(false);
    sr::Object& marker =
        Box(root, "rivalMarker", Centred({0, 0}, kRivalMarkerSize), kRivalColor, "rounded", false);
    display.edgeText = &Text(marker, "Label", std::nullopt, "RIVAL", kLabel);
    marker.SetActive(false);
    display.edgeMarker = &marker;
    display.margin = kRivalMarkerMargin;
    for (const sr::Ref<sr::Object>& cover :
         {sr::Ref<sr::Object>(hud.powerButton ? &hud.powerButton->GetObject() : nullptr), hud.jumpB,
          hud.tricsB, hud.fightB, hud.settingsB})
        if (cover) display.covers.push_back(cover);
    return display;
}

game::Hud& BuildLevelHud(sr::World& world) {
    return BuildHud(world, false);
}

} // namespace content::level
