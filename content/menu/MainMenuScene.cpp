#include "content/menu/MainMenuScene.hpp"

#include "ads/BrenvikSDKDemo.hpp"
#include "content/menu/ComebackPanel.hpp"
#include "content/menu/LevelScreens.hpp"
#include "content/menu/MenuStage.hpp"
#include "content/menu/ShopScreen.hpp"
#include "content/menu/SoundPlayers.hpp"
#include "content/ui/Controls.hpp"
#include "content/ui/Layout.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Listener.hpp"
#include "engine/ui/ScreenRect.hpp"
#include "game/GameManager.hpp"
#include "game/RandomMusic.hpp"
#include "menu/MainMenu.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace content::menu {
namespace {

using content::ui::At;
using content::ui::Centred;
using content::ui::Corner;
using sr::ui::Color;
using sr::ui::Vec2;

// The canvas, on the 1920 x 1080 reference: the buttons in a column at the right.
constexpr Vec2 kTitleSize{1000, 150};
constexpr Vec2 kTitleFromCorner{80, 40};
constexpr Vec2 kPlaySize{560, 150};
constexpr Vec2 kButtonSize{560, 110};
constexpr Vec2 kHalfButtonSize{270, 110};
constexpr float kColumnFromRight = 100;
constexpr float kPlayFromTop = 250;
constexpr float kRowStep = 135;
constexpr Vec2 kCheckSize{44, 44};
constexpr Vec2 kVideoFromCorner{80, 60};
constexpr Vec2 kArcadeFromCorner{kVideoFromCorner.x + kButtonSize.x + 40, kVideoFromCorner.y};
constexpr int32_t kArcadeSceneNum = 2;
// The number the video button hands the bridge; in the menu every watched video grants the same.
constexpr int32_t kVideoRewardNum = 1;
constexpr Vec2 kLoadingTitleSize{1600, 220};
constexpr Vec2 kLoadingTextSize{800, 90};

constexpr Color kPlayColor{0.95f, 0.8f, 0.2f, 1};
constexpr Color kVideoColor{0.4f, 0.85f, 0.45f, 1};
constexpr Color kButtonColor{0.16f, 0.2f, 0.42f, 0.92f};
constexpr Color kCheckColor{0.2f, 0.9f, 0.3f, 1};
constexpr Color kLoadingColor{0.07f, 0.09f, 0.2f, 1};
constexpr Color kLight{1, 1, 1, 1};
constexpr Color kDark{0.05f, 0.05f, 0.08f, 1};
constexpr Color kTitleColor{1, 0.95f, 0.85f, 1};
constexpr int kLabelFont = 48;
constexpr int kPlayFont = 72;
constexpr int kTitleFont = 110;
constexpr int kLoadingTitleFont = 150;
constexpr int kLoadingFont = 56;

/// Builds the canvas's objects and binds their buttons to the menu.
class MenuBuilder {
public:
    MenuBuilder(sr::Object& root, game::MainMenu& menu) : world_(root.GetWorld()), root_(root), menu_(menu) {}

    sr::Object& Group(sr::Object& parent, std::string name) {
        return world_.CreateObject(std::move(name), &parent);
    }
    sr::Object& Box(sr::Object& parent, std::string name, const sr::ui::ScreenRectDef& rect, Color color,
                    std::string sprite = {}, bool raycast = true) {
        return content::ui::Box(parent, std::move(name), rect, color, std::move(sprite), raycast);
    }
    sr::ui::Text& Text(sr::Object& parent, std::string name, const sr::ui::ScreenRectDef* rect,
                       std::string text, int fontSize, Color color) {
        sr::Object& o = world_.CreateObject(std::move(name), &parent);
        if (rect) o.AddComponent<sr::ui::ScreenRect>(*rect);
        return o.AddComponent<sr::ui::Text>(
            sr::ui::TextDef{.text = std::move(text), .color = color, .fontSize = fontSize});
    }
    template <class... Args, class... Values>
    sr::Object& Button(sr::Object& parent, std::string name, const sr::ui::ScreenRectDef& rect, Color color,
                       std::string label, Color labelColor, void (game::MainMenu::*op)(Args...),
                       Values... values) {
        sr::Object& o = Box(parent, std::move(name), rect, color, "rounded");
        auto& button = o.AddComponent<sr::ui::Button>();
        Text(o, "Label", nullptr, std::move(label), kLabelFont, labelColor);
        button.AddListener(sr::ui::Bind(menu_, op, values...));
        return o;
    }
    /// A row of the button column, counted from the play button.
    static sr::ui::ScreenRectDef Row(int row, Vec2 size = kButtonSize, float fromRight = kColumnFromRight) {
        return At(Corner::TopRight, {fromRight, kPlayFromTop + kPlaySize.y - kButtonSize.y + row * kRowStep},
                  size);
    }

    sr::World& world_;
    sr::Object& root_;
    game::MainMenu& menu_;
};

/// The buttons of the main panel that open the other screens.
struct MainPanelEntries {
    sr::Object& panel;
    sr::Object& levels;
    sr::Object& customize;
};

/// The main panel: play, the level selection, the shop, both heroes, save, and the sound switches.
MainPanelEntries BuildMainPanel(MenuBuilder& b) {
    game::MainMenu& menu = b.menu_;
    sr::Object& panel = b.Group(b.root_, "menu");
    menu.menu = &panel;
    auto title = At(Corner::TopLeft, kTitleFromCorner, kTitleSize);
    b.Text(panel, "Title", &title, "strandrunner", kTitleFont, kTitleColor).alignment =
        sr::ui::TextAlignment::MiddleLeft;

    sr::Object& play =
        b.Button(panel, "menu-play", At(Corner::TopRight, {kColumnFromRight, kPlayFromTop}, kPlaySize),
                 kPlayColor, "PLAY", kDark, &game::MainMenu::LoadLevel, 1);
    play.GetComponentInChildren<sr::ui::Text>()->fontSize = kPlayFont;
    // The level selection only shows and hides screens: the menu itself has nothing to do.
    sr::Object& levels = b.Button(panel, "menu-levels", MenuBuilder::Row(1), kButtonColor, "LEVELS", kLight,
                                  &game::MainMenu::GetMainSpiders);
    sr::Object& customize = b.Button(panel, "menu-customize", MenuBuilder::Row(2), kButtonColor, "CUSTOMIZE",
                                     kLight, &game::MainMenu::GetCustomizeSpider);
    const float halfRight = kColumnFromRight + kButtonSize.x - kHalfButtonSize.x;
    b.Button(panel, "menu-heroes", MenuBuilder::Row(3, kHalfButtonSize, halfRight), kButtonColor, "HEROES", kLight,
             &game::MainMenu::GetMainSpiders);
    b.Button(panel, "menu-save", MenuBuilder::Row(3, kHalfButtonSize), kButtonColor, "SAVE", kLight,
             &game::MainMenu::SaveSettings);
    // Effects and music side by side, each with the check that shows the switch is on.
    sr::Object& sound = b.Button(panel, "menu-sound", MenuBuilder::Row(4, kHalfButtonSize, halfRight),
                                 kButtonColor, "SOUND", kLight, &game::MainMenu::FxCheckBox);
    sr::Object& music = b.Button(panel, "menu-music", MenuBuilder::Row(4, kHalfButtonSize), kButtonColor,
                                 "MUSIC", kLight, &game::MainMenu::MusicCheckBox);
    for (auto [button, image] : {std::pair{&sound, &menu.soundImg}, std::pair{&music, &menu.musicImg}}) {
        sr::Object& check = b.Box(
            *button, "check", At(Corner::TopLeft, {14, (kHalfButtonSize.y - kCheckSize.y) / 2}, kCheckSize),
            kCheckColor, "check", false);
        *image = check.GetComponent<sr::ui::Image>();
    }
    BuildComebackPanel(panel);
    return {panel, levels, customize};
}

/// The rewarded video for free coins, at the bottom left under the heroes; the advertising bridge
/// hides it when the service says adverts are off.
sr::ui::Button& BuildVideoButton(MenuBuilder& b) {
    sr::Object& video =
        b.Button(*b.menu_.menu, "menu-video", At(Corner::BottomLeft, kVideoFromCorner, kButtonSize),
                 kVideoColor, "FREE COINS", kDark, &game::MainMenu::AdsButtons, kVideoRewardNum);
    return *video.GetComponent<sr::ui::Button>();
}

/// The score run (the arcade scene), beside the video button, once the first stage has taught the
/// swing (the arcade street has no lessons of its own). The city selector's endless choice opens it
/// as well, once enough levels are played.
void BuildArcadeButton(MenuBuilder& b, const game::GameManager* manager) {
    if (!manager || !manager->tutoDone) return;
    b.Button(*b.menu_.menu, "menu-arcade", At(Corner::BottomLeft, kArcadeFromCorner, kButtonSize), kPlayColor,
             "SCORE RUN", kDark, &game::MainMenu::LoadLevel, kArcadeSceneNum);
}

/// The advertising bridge lives across scenes: the first visit of the menu has the game manager
/// make it, every visit hands it this menu's video button.
void PlaceAdvertBridge(game::GameManager* manager, sr::ui::Button& video) {
    if (!game::BrenvikSDKDemo::Instance && manager) manager->CreateAdMob();
    if (game::BrenvikSDKDemo* bridge = game::BrenvikSDKDemo::Instance.Get())
        bridge->SetAdButtons(nullptr, &video);
}

void BuildLoadingPicture(MenuBuilder& b) {
    // Full screen, over everything: it also keeps fingers off the buttons until it goes.
    sr::Object& loading = b.world_.CreateObject("loadingPic", &b.root_);
    loading.AddComponent<sr::ui::Image>(sr::ui::ImageDef{.color = kLoadingColor});
    auto title = Centred({0, -80}, kLoadingTitleSize);
    b.Text(loading, "Title", &title, "strandrunner", kLoadingTitleFont, kTitleColor);
    auto line = Centred({0, 140}, kLoadingTextSize);
    b.Text(loading, "Loading", &line, "Loading...", kLoadingFont, kLight);
    b.menu_.loadingPic = &loading;
}

} // namespace

game::MainMenu& BuildMainMenuScene(sr::World& world) {
    game::GameManager* manager = game::GameManager::manager.Get();
    const MenuHeroes heroes = BuildMenuStage(world, manager ? manager->selectedSkin : 0);
    AddMusicPlayer(world.CreateObject("Music"), manager ? manager->mixer : nullptr);

    sr::Object& canvas = world.CreateObject("MenuCanvas");
    canvas.AddComponent<sr::ui::Canvas>();
    auto& menu = canvas.AddComponent<game::MainMenu>();
    menu.mainSpider = &heroes.first;
    menu.mainSpider2 = &heroes.second;
    MenuBuilder b(canvas, menu);
    // Later siblings lie over earlier ones: the loading picture comes last.
    const MainPanelEntries main = BuildMainPanel(b);
    sr::ui::Button& video = BuildVideoButton(b);
    BuildArcadeButton(b, manager);
    BuildShopScreen(canvas, menu, main.panel, main.customize);
    BuildLevelSelection(canvas, main.panel, main.levels);
    BuildLoadingPicture(b);
    PlaceAdvertBridge(manager, video);
    sr::Trace::Event(world, "scene loaded", {{"scene", kMainMenuScene}});
    return menu;
}

} // namespace content::menu
