/*
 * Builds the shop beside the preview hero: a skin grid with prices, the family and outfit choice,
 * the buy button and a notice of too few coins. Presses go to Upgrades for skins and to the hero's
 * CustomChar for families and outfits, both of which are wired up while the screen is built.
 * ShopMarks does not listen to those presses; it reads the shared game manager on each update and
 * redraws the marks from it. The screen and the main panel trade places through the customize and
 * back buttons, so one is hidden as the other is shown.
 */
#include "content/menu/ShopScreen.hpp"

#include "content/hero/FamilyGear.hpp"
#include "content/hero/HeroFigure.hpp"
#include "content/hero/OutfitDesigns.hpp"
#include "content/ui/Layout.hpp"
#include "content/ui/Palette.hpp"
#include "content/ui/ScreenBuilder.hpp"
#include "engine/core/World.hpp"
#include "game/Coins.hpp"
#include "game/GameManager.hpp"
#include "menu/CustomChar.hpp"
#include "menu/FamilyOutfit.hpp"
#include "menu/MainMenu.hpp"
#include "menu/RotateCustomizeSpider.hpp"
#include "menu/Upgrades.hpp"

#include <array>
#include <string>
#include <tuple>
#include <vector>

namespace content::menu {
namespace {

using namespace content::ui;

constexpr Color kShopShade{0.04f, 0.05f, 0.12f, 0.86f};
constexpr Color kChosenColor{0.32f, 0.5f, 0.95f, 1};
constexpr Color kRingColor{1, 0.85f, 0.25f, 1};
constexpr Color kNoticeColor{0.55f, 0.1f, 0.16f, 1}; // solid: nothing of the shop shows through
constexpr Color kTurnHint{1, 1, 1, 0.7f};

constexpr Vec2 kShopSize{700, 980};
constexpr Vec2 kShopFromCorner{80, 50};
constexpr TextStyle kTitle{.fontSize = 72, .color = palette::kTitle};
constexpr int kSmallFont = 36;
constexpr TextStyle kLabel{.fontSize = 48};
// Three columns fit the 700 wide shop: they start at 40, 260 and 480, and the last ends at 680.
// The family buttons have the same width and gap, so they line up under the skins.
constexpr Vec2 kSkinSize{200, 120};
constexpr float kSkinGap = 20;
constexpr float kSkinsFromTop = 220;
// Heights inside the shop leave room for two rows of skins, which end at 480. The family heading
// starts at 570 - 58 = 512, so a third row, from 500 to 620, would run into it. The outfit row
// ends at 790 and the bottom buttons begin at 980 - 40 - 110 = 830.
constexpr float kFamilyFromTop = 570;
constexpr float kOutfitFromTop = 700;
constexpr Vec2 kFamilySize{200, 90};
constexpr Vec2 kStepSize{110, 90};
constexpr Vec2 kBottomSize{300, 110};
constexpr float kBottomFromBottom = 40;
// The touch area over the preview hero in the left part of the picture.
constexpr Vec2 kTurnFromCorner{300, 260};
constexpr Vec2 kTurnSize{520, 600};
constexpr Vec2 kNoticeSize{640, 300};
// The notice of too few coins goes by itself after this many seconds, or at a press.
constexpr float kNoticeSeconds = 3;

// Indexed by family number, the same number FamilyButton receives, so both tables must keep one
// order. If kFamilyCount grows without new entries here, the tables still compile but end in null
// pointers.
constexpr std::array<const char*, game::CustomChar::kFamilyCount> kFamilyNames{"POLICE", "GHOST", "LIGHT"};
constexpr std::array<const char*, game::CustomChar::kFamilyCount> kFamilyControls{
    "family-police", "family-ghost", "family-light"};

/// Hides its notice a few seconds after it is shown (in real time: the menu may stand paused).
class NoticeTimeout : public sr::Component {
public:
    float seconds = kNoticeSeconds;
    void DisableNotice() { GetObject().SetActive(false); }

protected:
    // Drops a countdown left from an earlier showing before starting a new one. Otherwise a notice
    // shown at 0 s, pressed away at 1 s and shown again at 2 s could vanish at 3 s instead of 5 s.
    void OnEnable() override {
        CancelInvokes();
        Invoke(&NoticeTimeout::DisableNotice, seconds, true);
    }
};

/// Keeps the shop's marks up to date: the price tag on the skins not owned, the ring round the
/// selected one, the chosen family and the family's outfit number.
class ShopMarks : public sr::Component {
public:
    // Parallel lists indexed by skin number: the update walks both by the size of priceTags, so
    // each skin must add one entry to each.
    std::vector<sr::Ref<sr::Object>> priceTags, rings;
    std::array<sr::Ref<sr::ui::Image>, game::CustomChar::kFamilyCount> families;
    sr::Ref<sr::ui::Text> outfitText;
    sr::Ref<game::CustomChar> customChar;

protected:
    // Polls the saved state instead of being told of changes, so the marks follow a choice or
    // purchase whichever code made it. Without a game manager the marks stay as they were.
    void OnUpdate() override {
        game::GameManager* shared = game::GameManager::Shared("ShopMarks");
        if (!shared) return;
        game::GameManager& m = *shared;
        for (size_t i = 0; i < priceTags.size(); ++i) {
            // A missing skin list, or one shorter than the grid, counts as not owned, so the price
            // tag stays up.
            const bool owned = m.skins && i < m.skins->size() && (*m.skins)[i];
            if (sr::Object* tag = priceTags[i].Get()) tag->SetActive(!owned);
            if (sr::Object* ring = rings[i].Get()) ring->SetActive(static_cast<int32_t>(i) == m.selectedSkin);
        }
        // A family number outside the table matches no button, which leaves all of them in the
        // plain colour.
        const auto family = game::CustomChar::FamilyOf(m.selectedChar);
        for (size_t f = 0; f < families.size(); ++f)
            if (sr::ui::Image* image = families[f].Get())
                image->color = f == static_cast<size_t>(family) ? kChosenColor : palette::kButton;
        if (sr::ui::Text* text = outfitText.Get(); text && customChar) {
            const int32_t count = customChar->OutfitCount(family);
            const int32_t outfit = game::CustomChar::SelectedOutfit(m);
            // Outfits count from 0 but are shown from 1, and a stored number out of range is shown
            // as the first: with three outfits, 2 gives "OUTFIT 3 / 3" and -1 gives "OUTFIT 1 /
            // 3".
            text->text = "OUTFIT " + std::to_string((outfit >= 0 && outfit < count ? outfit : 0) + 1) +
                         " / " + std::to_string(count);
        }
    }
};

/// Dark text on light colours, light text on dark ones.
Color Readable(sr::Color on) {
    // Weighted by how bright each channel looks to the eye: pure yellow gives 0.89 and gets dark
    // text, pure blue gives 0.11 and gets light text.
    const float luminance = 0.3f * on.r + 0.59f * on.g + 0.11f * on.b;
    return luminance > 0.6f ? palette::kDark : palette::kLight;
}

/// Dresses every hero shown after a family or outfit button has stored the choice.
void DressAllAfterClick(sr::Object& button) {
    // Call this after the OnClick that stores the choice, so that the dressing listener is
    // registered behind it. The heroes are looked up at each press, not when the button is built,
    // so both menu heroes are reached whatever the order of building.
    button.GetComponent<sr::ui::Button>()->AddListener([world = &button.GetWorld()] {
        for (game::FamilyOutfit* outfit : world->FindAll<game::FamilyOutfit>())
            outfit->Dress();
    });
}

// Skin i sits at row i / 3 and column i % 3, so skin 4 is in the second row, middle column. The
// same i is passed to TryNewSkin and is the position of the tag and ring in the marks.
void BuildSkinButtons(sr::Object& shop, game::Upgrades& upgrades, ShopMarks& marks) {
    for (int i = 0; i < hero::kOutfitCount; ++i) {
        const int row = i / 3, column = i % 3;
        const hero::SkinSwatch look = hero::Swatch(i);
        const auto rect = At(Corner::TopLeft,
                             {40 + float(column) * (kSkinSize.x + kSkinGap),
                              kSkinsFromTop + float(row) * (kSkinSize.y + kSkinGap)},
                             kSkinSize);
        // The ring of the selected skin lies behind its button.
        sr::Object& ring = Box(shop, "Ring",
                               At(Corner::TopLeft, {rect.anchoredPosition.x - 8, rect.anchoredPosition.y - 8},
                                  {kSkinSize.x + 16, kSkinSize.y + 16}),
                               kRingColor, "rounded", false);
        sr::Object& button = Button(shop, "skin-" + std::to_string(i), rect, Ui(look.suit), "", kLabel);
        OnClick(button, upgrades, &game::Upgrades::TryNewSkin, int32_t{i});
        Box(button, "Accent", At(Corner::BottomLeft, {0, 0}, {kSkinSize.x, 30}), Ui(look.accent), {}, false);
        Text(button, "Name", Centred({0, 0}, {kSkinSize.x, 60}), look.name,
             {.fontSize = kSmallFont, .color = Readable(look.suit)});
        sr::Object& tag = Group(button, "Price");
        // Offsets count from the button's right edge: the amount takes 6 to 52 and the coin 52 to
        // 86, directly to its left.
        Box(tag, "Coin", At(Corner::TopRight, {52, 6}, {34, 34}), palette::kGold, "coin", false);
        Text(tag, "Amount", At(Corner::TopRight, {6, 6}, {46, 34}), std::to_string(game::kSkinPrice),
             {.fontSize = 28, .color = Readable(look.suit)});
        marks.priceTags.emplace_back(&tag);
        marks.rings.emplace_back(&ring);
    }
}

void BuildFamilyChoice(sr::Object& shop, game::CustomChar& customChar, ShopMarks& marks) {
    Text(shop, "Family", At(Corner::TopLeft, {40, kFamilyFromTop - 58}, {620, 50}), "HERO FAMILY",
         {.fontSize = kSmallFont, .color = palette::kTitle});
    for (int f = 0; f < game::CustomChar::kFamilyCount; ++f) {
        sr::Object& button = Button(
            shop, kFamilyControls[static_cast<size_t>(f)],
            At(Corner::TopLeft, {40 + float(f) * (kFamilySize.x + kSkinGap), kFamilyFromTop}, kFamilySize),
            palette::kButton, kFamilyNames[static_cast<size_t>(f)], kLabel);
        OnClick(button, customChar, &game::CustomChar::FamilyButton, int32_t{f});
        DressAllAfterClick(button);
        marks.families[static_cast<size_t>(f)] = button.GetComponent<sr::ui::Image>();
    }
    // The step decides both the arrow's picture and the value passed to OutfitButton. With the
    // same offset from opposite corners, the arrows end at 150 and begin at 550, and the label
    // fits between them from 160 to 540.
    for (const auto& [name, corner, step] :
         {std::tuple{"outfit-left", Corner::TopLeft, -1}, std::tuple{"outfit-right", Corner::TopRight, 1}}) {
        sr::Object& arrow = ArrowButton(shop, name, At(corner, {40, kOutfitFromTop}, kStepSize),
                                        palette::kButton, palette::kLight, step < 0 ? "left" : "right");
        OnClick(arrow, customChar, &game::CustomChar::OutfitButton, int32_t{step});
        DressAllAfterClick(arrow);
    }
    marks.outfitText = &Text(shop, "Outfit", At(Corner::TopLeft, {160, kOutfitFromTop}, {380, kStepSize.y}),
                             "OUTFIT 1 / 3", kLabel);
    // Needed for the outfit label: without it ShopMarks skips the text, which would keep its
    // initial wording.
    marks.customChar = &customChar;
}

/// The notice of too few coins over the shop; a press or a few seconds close it.
sr::Object& BuildNoCoinsNotice(sr::Object& shop) {
    // The notice is itself one large button, which is how a press anywhere on it closes it.
    sr::Object& notice = Button(shop, "no-coins", Centred({0, 60}, kNoticeSize), kNoticeColor, "", kLabel);
    Text(notice, "Title", Centred({0, -60}, {kNoticeSize.x, 80}), "NOT ENOUGH COINS", {.fontSize = 56});
    Text(notice, "Text", Centred({0, 40}, {kNoticeSize.x - 40, 120}),
         "A skin costs " + std::to_string(game::kSkinPrice) +
             " coins. FREE COINS on the main panel gives more.",
         {.fontSize = kSmallFont});
    ToggleOnClick(notice, notice, false);
    notice.AddComponent<NoticeTimeout>();
    notice.SetActive(false);
    return notice;
}

} // namespace

// The menu's mainSpider must be set before this call. That hero needs a CustomChar and a "Figure"
// child holding "Outfit0", "Outfit1" and so on up to the outfit count, since all of these are
// dereferenced directly.
void BuildShopScreen(sr::Object& canvas, game::MainMenu& menu, sr::Object& mainPanel, sr::Object& customize) {
    sr::Object& screen = Group(canvas, "upgrades");
    menu.upgrades = &screen;
    auto& upgrades = screen.AddComponent<game::Upgrades>();
    menu.upgradesSc = &upgrades;
    sr::Object& preview = *menu.mainSpider;
    for (int i = 0; i < hero::kOutfitCount; ++i)
        upgrades.characters.emplace_back(
            &preview.GetTransform().Find("Figure")->Find("Outfit" + std::to_string(i))->GetObject());
    auto& customChar = *preview.GetComponent<game::CustomChar>();

    // The turntable lies beside the shop, over the hero.
    sr::Object& turn =
        Box(screen, "shop-turn", At(Corner::TopLeft, kTurnFromCorner, kTurnSize), Color{0, 0, 0, 0});
    // The box is fully transparent yet takes pointers, because the trailing false that lets them
    // through on other boxes is left out. It spans 300 to 820 across and stays clear of the shop,
    // whose left edge is at 1920 - 80 - 700 = 1140.
    turn.AddComponent<game::RotateCustomizeSpider>().customizeSp = &preview;
    Text(turn, "Hint", At(Corner::BottomLeft, {0, 0}, {kTurnSize.x, 60}), "HOLD TO TURN",
         {.fontSize = kSmallFont, .color = kTurnHint});

    sr::Object& shop =
        Box(screen, "Shop", At(Corner::TopRight, kShopFromCorner, kShopSize), kShopShade, "rounded");
    auto& marks = shop.AddComponent<ShopMarks>();
    Text(shop, "Title", At(Corner::TopLeft, {0, 30}, {kShopSize.x, 100}), "CUSTOMIZE", kTitle);
    Box(shop, "Coin", At(Corner::TopLeft, {250, 140}, {60, 60}), palette::kGold, "coin", false);
    upgrades.coinText = &Text(shop, "Coins", At(Corner::TopLeft, {320, 140}, {200, 60}), "0",
                              {.fontSize = 52, .alignment = sr::ui::TextAlignment::MiddleLeft});
    BuildSkinButtons(shop, upgrades, marks);
    BuildFamilyChoice(shop, customChar, marks);

    sr::Object& buy = Button(shop, "skin-buy", At(Corner::BottomLeft, {40, kBottomFromBottom}, kBottomSize),
                             palette::kAccent, "BUY " + std::to_string(game::kSkinPrice),
                             {.fontSize = kLabel.fontSize, .color = palette::kDark});
    OnClick(buy, upgrades, &game::Upgrades::BuyButton);
    Box(buy, "Coin", At(Corner::TopRight, {22, 33}, {44, 44}), palette::kGold, "coin", false);
    upgrades.bottomO = &buy;
    // Starts hidden; Upgrades holds the button as bottomO, and nothing in this builder shows it.
    buy.SetActive(false);
    sr::Object& back =
        Button(shop, "shop-back", At(Corner::BottomRight, {40, kBottomFromBottom}, kBottomSize),
               palette::kButton, "BACK", kLabel);
    OnClick(back, menu, &game::MainMenu::GetMainSpiders);
    OnClick(back, upgrades, &game::Upgrades::ShowSelectedSkin);
    // Built after the shop's other children, since later siblings are drawn over earlier ones and
    // the notice must cover them.
    upgrades.noCoinO = &BuildNoCoinsNotice(shop);

    // These two and the customize pair below are mirror images. Change them together, or a press
    // could leave both panels up or neither.
    ToggleOnClick(back, screen, false);
    ToggleOnClick(back, mainPanel, true);
    screen.SetActive(false);
    ToggleOnClick(customize, screen, true);
    ToggleOnClick(customize, mainPanel, false);
}

} // namespace content::menu
