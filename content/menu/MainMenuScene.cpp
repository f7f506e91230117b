#include "content/menu/MainMenuScene.hpp"

#include "content/game/SoundPlayers.hpp"
#include "content/menu/ComebackPanel.hpp"
#include "content/menu/LevelScreens.hpp"
#include "content/menu/MenuStage.hpp"
#include "content/menu/OptionsScreen.hpp"
#include "content/menu/ShopScreen.hpp"
#include "content/ui/Layout.hpp"
#include "content/ui/Palette.hpp"
#include "content/ui/ScreenBuilder.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Listener.hpp"
#include "engine/ui/ScreenRect.hpp"
#include "game/Adverts.hpp"
#include "game/GameManager.hpp"
#include "game/RandomMusic.hpp"
#include "game/Scenes.hpp"
#include "menu/MainMenu.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace content::menu {
namespace {

using namespace content::ui;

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
// The coin balance under the title.
constexpr Vec2 kCoinIconSize{70, 70};
constexpr Vec2 kCoinFromCorner{kTitleFromCorner.x + 10, kTitleFromCorner.y + kTitleSize.y + 10};
constexpr Vec2 kCoinTextSize{300, 70};
constexpr Vec2 kVideoFromCorner{80, 60};
constexpr Vec2 kArcadeFromCorner{kVideoFromCorner.x + kButtonSize.x + 40, kVideoFromCorner.y};
// The number the video button hands the bridge; in the menu every watched video grants the same.
constexpr int32_t kVideoRewardNum = 1;
constexpr Vec2 kLoadingTitleSize{1600, 220};
constexpr Vec2 kLoadingTextSize{800, 90};

constexpr Color kVideoColor{0.4f, 0.85f, 0.45f, 1};
constexpr Color kLoadingColor{0.07f, 0.09f, 0.2f, 1};
constexpr TextStyle kLabel{.fontSize = 48, .color = palette::kLight};
constexpr TextStyle kDarkLabel{.fontSize = kLabel.fontSize, .color = palette::kDark};
constexpr int kPlayFont = 72;
constexpr int kTitleFont = 110;
constexpr TextStyle kLoadingTitle{.fontSize = 150, .color = palette::kTitle};
constexpr TextStyle kLoadingLine{.fontSize = 56, .color = palette::kLight};

/// The menu's canvas and the menu its buttons call.
struct MenuBuilder {
    /// A button calling `op` on the menu.
    template <class... Args, class... Values>
    sr::Object& MenuButton(sr::Object& parent, std::string name, const sr::ui::ScreenRectDef& rect,
                           Color color, std::string label, const TextStyle& labelStyle,
                           void (game::MainMenu::*op)(Args...), Values... values) {
        return OnClick(Button(parent, std::move(name), rect, color, std::move(label), labelStyle), menu, op,
                       values...);
    }
    /// A row of the button column, counted from the play button.
    static sr::ui::ScreenRectDef Row(int row, Vec2 size = kButtonSize, float fromRight = kColumnFromRight) {
        return At(Corner::TopRight, {fromRight, kPlayFromTop + kPlaySize.y - kButtonSize.y + row * kRowStep},
                  size);
    }

    sr::Object& root;
    game::MainMenu& menu;
};

/// The buttons of the main panel that open the other screens.
struct MainPanelEntries {
    sr::Object& panel;
    sr::Object& levels;
    sr::Object& customize;
    sr::Object& options;
};

/// The main panel: play, the level selection, the shop, both heroes, save, and the sound switches.
MainPanelEntries BuildMainPanel(MenuBuilder& b) {
    game::MainMenu& menu = b.menu;
    sr::Object& panel = Group(b.root, "menu");
    menu.menu = &panel;
    Text(panel, "Title", At(Corner::TopLeft, kTitleFromCorner, kTitleSize), "strandrunner",
         {.fontSize = kTitleFont, .color = palette::kTitle, .alignment = sr::ui::TextAlignment::MiddleLeft});

    b.MenuButton(panel, "menu-play", At(Corner::TopRight, {kColumnFromRight, kPlayFromTop}, kPlaySize),
                 palette::kAccent, "PLAY", {.fontSize = kPlayFont, .color = palette::kDark},
                 &game::MainMenu::LoadLevel, game::kLevelScene);
    // The level selection only shows and hides screens: the menu itself has nothing to do.
    sr::Object& levels = b.MenuButton(panel, "menu-levels", MenuBuilder::Row(1), palette::kButton, "LEVELS",
                                      kLabel, &game::MainMenu::GetMainSpiders);
    sr::Object& customize = b.MenuButton(panel, "menu-customize", MenuBuilder::Row(2), palette::kButton,
                                         "CUSTOMIZE", kLabel, &game::MainMenu::GetCustomizeSpider);
    const float halfRight = kColumnFromRight + kButtonSize.x - kHalfButtonSize.x;
    b.MenuButton(panel, "menu-heroes", MenuBuilder::Row(3, kHalfButtonSize, halfRight), palette::kButton,
                 "HEROES", kLabel, &game::MainMenu::HeroesButton);
    b.MenuButton(panel, "menu-save", MenuBuilder::Row(3, kHalfButtonSize), palette::kButton, "SAVE", kLabel,
                 &game::MainMenu::SaveSettings);
    // Effects and music side by side, each with the check that shows the switch is on.
    sr::Object& sound = b.MenuButton(panel, "menu-sound", MenuBuilder::Row(4, kHalfButtonSize, halfRight),
                                     palette::kButton, "SOUND", kLabel, &game::MainMenu::FxCheckBox);
    sr::Object& music = b.MenuButton(panel, "menu-music", MenuBuilder::Row(4, kHalfButtonSize),
                                     palette::kButton, "MUSIC", kLabel, &game::MainMenu::MusicCheckBox);
    for (auto [button, image] : {std::pair{&sound, &menu.soundImg}, std::pair{&music, &menu.musicImg}}) {
        sr::Object& check = Box(*button, "check",
                                At(Corner::TopLeft, {14, (kHalfButtonSize.y - kCheckSize.y) / 2}, kCheckSize),
                                palette::kCheck, "check", false);
        *image = check.GetComponent<sr::ui::Image>();
    }
    Box(panel, "Coin", At(Corner::TopLeft, kCoinFromCorner, kCoinIconSize), palette::kGold, "coin", false);
    menu.coinText = &Text(
        panel, "Coins",
        At(Corner::TopLeft, {kCoinFromCorner.x + kCoinIconSize.x + 20, kCoinFromCorner.y}, kCoinTextSize),
        "0", {.fontSize = 56, .alignment = sr::ui::TextAlignment::MiddleLeft});
    // The options screen (built over the other screens) only shows and hides.
    sr::Object& options =
        Button(panel, "menu-options", MenuBuilder::Row(5), palette::kButton, "OPTIONS", kLabel);
    BuildComebackPanel(panel);
    return {panel, levels, customize, options};
}

/// The rewarded video for free coins, at the bottom left under the heroes; the advertising bridge
/// hides it when the service says adverts are off.
sr::ui::Button& BuildVideoButton(MenuBuilder& b) {
    sr::Object& video =
        b.MenuButton(*b.menu.menu, "menu-video", At(Corner::BottomLeft, kVideoFromCorner, kButtonSize),
                     kVideoColor, "FREE COINS", kDarkLabel, &game::MainMenu::AdsButtons, kVideoRewardNum);
    return *video.GetComponent<sr::ui::Button>();
}

/// The score run (the arcade scene), beside the video button, once the first stage has taught the
/// swing (the arcade street has no lessons of its own). The city selector's endless choice opens it
/// as well, once enough levels are played.
void BuildArcadeButton(MenuBuilder& b, const game::GameManager* manager) {
    if (!manager || !manager->tutoDone) return;
    b.MenuButton(*b.menu.menu, "menu-arcade", At(Corner::BottomLeft, kArcadeFromCorner, kButtonSize),
                 palette::kAccent, "SCORE RUN", kDarkLabel, &game::MainMenu::LoadLevel, game::kArcadeScene);
}

/// The advertising bridge lives across scenes: the first visit of the menu has the game manager
/// make it, every visit hands it this menu's video button.
void PlaceAdvertBridge(game::GameManager* manager, sr::ui::Button& video) {
    if (!game::Adverts::Instance && manager) manager->CreateAdMob();
    if (game::Adverts* bridge = game::Adverts::Instance.Get()) bridge->SetAdButtons(nullptr, &video);
}

void BuildLoadingPicture(MenuBuilder& b) {
    // Full screen, over everything: it also keeps fingers off the buttons until it goes.
    sr::Object& loading = Shade(b.root, "loadingPic", kLoadingColor);
    Text(loading, "Title", Centred({0, -80}, kLoadingTitleSize), "strandrunner", kLoadingTitle);
    Text(loading, "Loading", Centred({0, 140}, kLoadingTextSize), "Loading...", kLoadingLine);
    b.menu.loadingPic = &loading;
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
    MenuBuilder b{canvas, menu};
    // Later siblings lie over earlier ones: the loading picture comes last.
    const MainPanelEntries main = BuildMainPanel(b);
    sr::ui::Button& video = BuildVideoButton(b);
    BuildArcadeButton(b, manager);
    BuildShopScreen(canvas, menu, main.panel, main.customize);
    BuildLevelSelection(canvas, main.panel, main.levels);
    BuildOptionsScreen(canvas, main.options);
    BuildLoadingPicture(b);
    PlaceAdvertBridge(manager, video);
    sr::Trace::Event(world, "scene loaded", {{"scene", game::kMenuScene}});
    return menu;
}

} // namespace content::menu
