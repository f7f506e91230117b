/*
 * Builds the level selection as one hidden selector screen with a hidden carousel for each of the
 * three cities laid over it. The city table drives both: a row's index picks its picture, its lock
 * and its carousel. The builders hand their objects to the Levels component on the selector and to
 * a City component on each carousel, and the buttons call those components. Stars and the last
 * level are read from the game manager while the carousel panels are built, whereas the overview
 * tiles are made alike and handed over without progress.
 */
#include "content/menu/LevelScreens.hpp"

#include "content/game/GameManagerStart.hpp"
#include "content/ui/Layout.hpp"
#include "content/ui/Palette.hpp"
#include "content/ui/ScreenBuilder.hpp"
#include "game/GameManager.hpp"
#include "menu/City.hpp"
#include "menu/Levels.hpp"

#include <algorithm>
#include <array>
#include <string>

namespace content::menu {
namespace {

using namespace content::ui;

// A row's place in the table matters: it is the choice number of the selector, the number of the
// carousel, and the source of the next city's name on the carousel before it. Both level bounds
// are inclusive. The first row has an empty lock text because its picture is built without a lock.
struct CityLook {
    const char* name;
    const char* levels;
    Color color;
    int32_t firstLevel, lastLevel; ///< the carousel's levels; 0 for the endless choice
    const char* lockText;          ///< what opens it
};
// The four choices of the ring: three cities and the endless street of the arcade scene.
const std::array<CityLook, 4> kCities{{
    {"DOWNTOWN", "LEVELS 1 - 9", {0.98f, 0.62f, 0.26f, 1}, 1, 9, ""},
    {"HARBOR", "LEVELS 10 - 23", {0.22f, 0.72f, 0.76f, 1}, 10, 23, "FINISH LEVEL 9"},
    {"HEIGHTS", "LEVELS 24 - 40", {0.62f, 0.48f, 0.92f, 1}, 24, kLevelCount, "FINISH LEVEL 23"},
    {"ENDLESS", "SCORE RUNS", {0.92f, 0.32f, 0.38f, 1}, 0, 0, "FINISH LEVEL 33"},
}};
// Heights of the little skyline on each city's picture, in turn.
constexpr std::array<float, 9> kTowerHeights{120, 200, 90, 250, 160, 210, 110, 180, 140};

constexpr Color kBackdrop{0.04f, 0.05f, 0.12f, 0.9f};
constexpr Color kCarouselBackdrop{0.03f, 0.04f, 0.1f, 1};
constexpr Color kLockShade{0.02f, 0.02f, 0.05f, 0.72f};
constexpr Color kLockColor{0.86f, 0.86f, 0.9f, 1};
constexpr Color kStarColor{1, 0.84f, 0.2f, 1};
constexpr Color kSlotColor{1, 1, 1, 0.55f};
constexpr Color kPanelSlotColor{1, 1, 1, 0.85f};
constexpr Color kTileColor{0.2f, 0.24f, 0.42f, 1};
constexpr Color kTileEdge{0.1f, 0.12f, 0.24f, 1};
constexpr Color kTower{0.08f, 0.08f, 0.16f, 0.55f};
// Side panels of a carousel show the city's colour this much darker.
constexpr float kSideShade = 0.55f;

constexpr Vec2 kTitleSize{1400, 120};
constexpr float kTitleFromTop = 40;
constexpr TextStyle kTitle{.fontSize = 84, .color = palette::kTitle};
constexpr TextStyle kLabel{.fontSize = 48};
constexpr Vec2 kBackSize{300, 110};
constexpr Vec2 kBackFromCorner{60, 50};
constexpr Vec2 kPictureSize{900, 420};
// Offsets from the centre grow downwards. The picture spans -120 - 210 = -330 to -120 + 210 = 90,
// and the go button at 165 starts at 105, so 15 units stay free between them. Move one and the
// other has to follow.
constexpr Vec2 kPictureAt{0, -120};
constexpr Vec2 kArrowSize{150, 150};
// The arrow's inner edge lies at 560 - 75 = 485 from the middle and the picture's edge at 450,
// which leaves a gap of 35.
constexpr float kArrowApart = 560;
constexpr Vec2 kGoSize{420, 120};
constexpr Vec2 kGoAt{0, 165};
constexpr int kCityFont = 110;
constexpr int kSubFont = 48;
// The overview: one tile per level, in two rows along the bottom.
constexpr int kTilesPerRow = 20;
constexpr float kTile = 80, kTileGap = 10;
constexpr float kOverviewFromBottom = 50;
constexpr int kTileFont = 36;
// The carousel: slot positions from the screen's centre, and its buttons below.
constexpr float kSlotApart = 640;
constexpr float kSideLower = 20;
constexpr float kMiddleRaise = -40;
constexpr float kCarouselButtonsAt = 330;
constexpr float kCarouselArrowApart = 380;
constexpr int kPanelTitleFont = 44;
constexpr int kPanelNumberFont = 150;
constexpr Vec2 kPanelStar{70, 70};

// Scales the colour but keeps alpha, so a darker side panel stays as opaque as the middle one.
Color Shaded(Color c, float by) {
    return {c.r * by, c.g * by, c.b * by, c.a};
}

void Title(sr::Object& screen, const std::string& text) {
    // The position counts from the left edge, so half of the spare width centres the title: (1920
    // - 1400) / 2 = 260.
    Text(screen, "Title", At(Corner::TopLeft, {(1920 - kTitleSize.x) / 2, kTitleFromTop}, kTitleSize), text,
         kTitle);
}

// The selector's and the carousels' buttons: the round arrows, the yellow go and the way back.
sr::Object& Arrow(sr::Object& screen, const char* name, Vec2 at, const char* direction) {
    return ArrowButton(screen, name, Centred(at, kArrowSize), palette::kButton, palette::kLight, direction);
}
// The name given here has to match the list of control names in the header, by which scripts and
// the bot press the buttons.
sr::Object& GoButton(sr::Object& screen, const char* name, Vec2 at, const char* label) {
    return Button(screen, name, Centred(at, kGoSize), palette::kAccent, label,
                  {.fontSize = kLabel.fontSize, .color = palette::kDark});
}
sr::Object& BackButton(sr::Object& screen, const char* name) {
    return Button(screen, name, At(Corner::TopLeft, kBackFromCorner, kBackSize), palette::kButton, "BACK",
                  kLabel);
}

// Levels count from 1 and the stored stars from 0, so level 10 reads element 9. The null checks
// must come before the size is read, and the check for levels below 1 keeps level 0 from indexing
// before the start. Without a manager or an entry for the level, the result is 0 stars.
int32_t StarsOf(const game::GameManager* manager, int32_t level) {
    if (!manager || !manager->coinStars || level < 1 ||
        static_cast<size_t>(level) > manager->coinStars->size())
        return 0;
    return (*manager->coinStars)[static_cast<size_t>(level - 1)];
}

/// A city's picture: its skyline, name and levels, and the lock over it while it is closed.
sr::Object& CityPicture(sr::Object& screen, size_t choice, sr::Ref<sr::Object>* lock) {
    const CityLook& look = kCities[choice];
    sr::Object& picture = Box(screen, "City" + std::to_string(choice), Centred(kPictureAt, kPictureSize),
                              Shaded(look.color, 0.8f), "rounded", false);
    // Nine towers share the width of 900, so each gets a strip of 100 and fills 88 of it, with 6
    // free on either side. Another height in the table narrows the strips by itself.
    for (size_t i = 0; i < kTowerHeights.size(); ++i) {
        const float width = kPictureSize.x / float(kTowerHeights.size());
        Box(picture, "Tower",
            At(Corner::BottomLeft, {float(i) * width + 6, 0}, {width - 12, kTowerHeights[i]}), kTower, {},
            false);
    }
    Text(picture, "Name", Centred({0, -60}, {kPictureSize.x, 140}), look.name, {.fontSize = kCityFont});
    Text(picture, "Levels", Centred({0, 50}, {kPictureSize.x, 70}), look.levels, {.fontSize = kSubFont});
    // The caller passes the field that is to receive the cover, or null for a choice that has no
    // lock. The cover is left active here, so hiding it for an open city is up to whoever holds
    // that reference.
    if (lock) {
        sr::Object& cover = Box(picture, "Lock", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}},
                                kLockShade, "rounded", false);
        // In the corner, so the city's name stays readable under the shade.
        Box(cover, "Padlock", At(Corner::TopRight, {24, 24}, {110, 110}), kLockColor, "lock", false);
        Text(cover, "Opens", Centred({0, 100}, {kPictureSize.x, 70}), look.lockText,
             {.fontSize = kSubFont, .color = kLockColor});
        *lock = &cover;
    }
    return picture;
}

/// One tile of the overview: its face (the number, and the marks: the two empty stars of a
/// finished level, the stars earned), two layers of its frame, and its lock (child 3).
sr::Object& LevelTile(sr::Object& screen, int index) {
    // The index counts from 0 while the number shown is one higher: index 20 is level 21, at row
    // 1, column 0. A full row is 20 * 90 - 10 = 1790 wide and starts at x = 65.
    const int row = index / kTilesPerRow, column = index % kTilesPerRow;
    const float rowWidth = kTilesPerRow * (kTile + kTileGap) - kTileGap;
    const float x = (1920 - rowWidth) / 2 + float(column) * (kTile + kTileGap);
    // Row 0 is the upper one, at 50 + 90 = 140 from the bottom, and row 1 sits at 50. An index of
    // 40 or more would give row 2 and a position of -40, below the screen's edge.
    const float fromBottom = kOverviewFromBottom + float(1 - row) * (kTile + kTileGap);
    sr::Object& tile =
        Box(screen, "Tile" + std::to_string(index + 1),
            At(Corner::BottomLeft, {x, fromBottom}, {kTile, kTile}), kTileColor, "rounded", false);
    sr::Object& face = Group(tile, "Face");
    Text(face, "Number", Centred({0, -10}, {kTile, 50}), std::to_string(index + 1), {.fontSize = kTileFont});
    sr::Object& marks = Group(face, "Marks");
    const Vec2 star{26, 26};
    sr::Object& empty = Group(marks, "Mark0");
    for (float side : {-1.0f, 1.0f})
        Box(empty, "Slot", Centred({side * 15, 24}, star), kSlotColor, "star-empty", false);
    // The earned stars lie exactly over the empty slots, the first on the left and the second on
    // the right. They start hidden, so a new tile shows two empty slots.
    for (int s = 1; s <= 2; ++s) {
        sr::Object& mark = Box(marks, "Star" + std::to_string(s),
                               Centred({(s == 1 ? -15.0f : 15.0f), 24}, star), kStarColor, "star", false);
        mark.SetActive(false);
    }
    // The order of the tile's children counts: the face is 0, this edge 1, the glint 2 and the
    // lock 3. Adding or moving a child before the lock changes the lock's number.
    Box(tile, "Edge", At(Corner::BottomLeft, {0, 0}, {kTile, 6}), kTileEdge, {}, false);
    Box(tile, "Glint", At(Corner::TopLeft, {10, 6}, {kTile - 20, 4}), Shaded(palette::kLight, 0.9f), {},
        false);
    sr::Object& lock = Box(tile, "Lock", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}},
                           kLockShade, "rounded", false);
    // Low on the tile, where a finished level's stars are, clear of the number above it.
    Box(lock, "Padlock", Centred({0, 24}, {30, 30}), kLockColor, "lock", false);
    lock.SetActive(false);
    return tile;
}

/// One panel of a carousel: level `level`'s number and stars, or, with an `endText`, one of the
/// two end panels.
sr::Object& LevelPanel(sr::Object& carousel, const CityLook& look, int32_t level, const std::string& endText,
                       const game::GameManager* manager) {
    // An empty text means a level panel, so an end panel needs a text that isn't empty. For end
    // panels the level number is ignored.
    const bool end = !endText.empty();
    sr::Object& panel = Box(carousel, end ? "End" : "Level" + std::to_string(level),
                            Centred({0, 0}, game::City::kSideSize), look.color, "rounded", false);
    // Without a manager this counts as no finished level, which leaves level 1 open and locks the
    // rest. With 9 finished, level 10 has no lock and level 11 has one.
    const int32_t lastLevel = manager ? manager->lastLevel : 0;
    const TextStyle title{.fontSize = kPanelTitleFont, .color = palette::kDark};
    if (end) {
        Text(panel, "Name", Centred({0, 0}, {400, 200}), endText, title);
    } else {
        // Placed from the panel's top and bottom edges, so they fit the middle and the side size.
        Text(panel, "Title",
             sr::ui::ScreenRectDef{.anchorMin = {0.5f, 0},
                                   .anchorMax = {0.5f, 0},
                                   .pivot = {0.5f, 0},
                                   .anchoredPosition = {0, 18},
                                   .size = {400, 60}},
             "LEVEL", title);
        Text(panel, "Number", Centred({0, 0}, {400, 170}), std::to_string(level),
             {.fontSize = kPanelNumberFont, .color = palette::kDark});
        const int32_t stars = StarsOf(manager, level);
        // With one star the left place is filled and the right one stays empty; a value above 2
        // looks the same as 2.
        for (int s = 0; s < 2; ++s) {
            const sr::ui::ScreenRectDef star{.anchorMin = {0.5f, 1},
                                             .anchorMax = {0.5f, 1},
                                             .pivot = {0.5f, 1},
                                             .anchoredPosition = {s == 0 ? -45.0f : 45.0f, -16},
                                             .size = kPanelStar};
            Box(panel, "Star", star, s < stars ? kStarColor : kPanelSlotColor,
                s < stars ? "star" : "star-empty", false);
        }
        // Open once the level before it is finished.
        if (level > lastLevel + 1)
            Box(panel, "Lock", At(Corner::TopRight, {16, 16}, {70, 70}), palette::kDark, "lock", false);
    }
    // All panels of a carousel are created at the same spot in the centre and would cover each
    // other, so they stay hidden until the City component places them.
    panel.SetActive(false);
    return panel;
}

/// City `cityNum`'s carousel, hidden, over the selector.
sr::Object& BuildCarousel(sr::Object& selector, int cityNum, const game::GameManager* manager) {
    // Valid for cities 0 to 2. The title of the last panel reads the next row of the table, and
    // the endless row has no levels to show.
    const CityLook& look = kCities[static_cast<size_t>(cityNum)];
    sr::Object& screen = Shade(selector, "city" + std::to_string(cityNum), kCarouselBackdrop);
    screen.SetActive(false);
    Title(screen, std::string(look.name) + "  -  " + look.levels);
    auto& city = screen.AddComponent<game::City>();
    city.cityNum = cityNum;
    // The side slots sit 20 below the centre and the middle one 40 above it, so the chosen panel
    // stands out.
    city.leftOnePos = {-kSlotApart, kSideLower, 0};
    city.middleOnePos = {0, kMiddleRaise, 0};
    city.rightOnePos = {kSlotApart, kSideLower, 0};
    city.selectedOneC = look.color;
    city.sidesC = Shaded(look.color, kSideShade);
    sr::Object& panels = Group(screen, "Levels");
    const int32_t count = look.lastLevel - look.firstLevel + 1;
    // The list runs from the city's own name panel through its levels to the panel for the next
    // city. Harbor has 23 - 10 + 1 = 14 levels and thus 16 entries: index 1 is level 10 and index
    // 15 reads "ON TO HEIGHTS".
    city.levels.emplace_back(&LevelPanel(panels, look, 0, look.name, manager));
    for (int32_t i = 0; i < count; ++i)
        city.levels.emplace_back(&LevelPanel(panels, look, look.firstLevel + i, {}, manager));
    const std::string next = std::string("ON TO ") + kCities[static_cast<size_t>(cityNum) + 1].name;
    city.levels.emplace_back(&LevelPanel(panels, look, 0, next, manager));
    OnClick(Arrow(screen, "level-left", {-kCarouselArrowApart, kCarouselButtonsAt}, "left"), city,
            &game::City::LeftButton);
    OnClick(Arrow(screen, "level-right", {kCarouselArrowApart, kCarouselButtonsAt}, "right"), city,
            &game::City::RightButton);
    city.nexButton =
        &OnClick(GoButton(screen, "level-go", {0, kCarouselButtonsAt}, "PLAY"), city, &game::City::GoButton);
    // Hiding the carousel is enough to go back, because the selector beneath it stays active while
    // a carousel is open.
    ToggleOnClick(BackButton(screen, "level-back"), screen, false);
    return screen;
}

} // namespace

sr::Object& BuildLevelSelection(sr::Object& canvas, sr::Object& mainPanel, sr::Object& entry) {
    // May be null; the panel builders check for that. Progress has to be loaded before this call
    // for the carousels to show it.
    const game::GameManager* manager = game::GameManager::manager.Get();
    sr::Object& selector = Shade(canvas, "levels", kBackdrop);
    selector.SetActive(false);
    auto& levels = selector.AddComponent<game::Levels>();
    Title(selector, "CHOOSE WHERE TO SWING");
    for (size_t choice = 0; choice < kCities.size(); ++choice) {
        // The lock fields must pair with the table's rows: 1 is Harbor, 2 Heights and 3 the
        // endless street. The first choice gets null and so no cover.
        sr::Ref<sr::Object>* lock = choice == 1   ? &levels.newYork2Lock
                                    : choice == 2 ? &levels.newYork3Lock
                                    : choice == 3 ? &levels.endlessLock
                                                  : nullptr;
        levels.citySelectionArrowImgs.emplace_back(&CityPicture(selector, choice, lock));
    }
    OnClick(Arrow(selector, "city-left", {kPictureAt.x - kArrowApart, kPictureAt.y}, "left"), levels,
            &game::Levels::CitySelectionLeftButton);
    OnClick(Arrow(selector, "city-right", {kPictureAt.x + kArrowApart, kPictureAt.y}, "right"), levels,
            &game::Levels::CitySelectionRightButton);
    levels.nextButton = &OnClick(GoButton(selector, "city-go", kGoAt, "GO"), levels,
                                 &game::Levels::CitySelectionPanelGoButton);
    // Tiles are added in level order, so entry i of the list belongs to level i + 1.
    for (int i = 0; i < kLevelCount; ++i)
        levels.indLevels.emplace_back(&LevelTile(selector, i));
    sr::Object& back = BackButton(selector, "city-back");
    // One button carries two toggles, closing the selector and bringing the main panel back. The
    // entry button below does the reverse, and the pairs must stay matched or both screens end up
    // shown or hidden together.
    ToggleOnClick(back, selector, false);
    ToggleOnClick(back, mainPanel, true);
    // The carousels lie over the selector, the way back on top of each.
    for (int city = 0; city < 3; ++city)
        levels.cityPanels.emplace_back(&BuildCarousel(selector, city, manager));
    ToggleOnClick(entry, selector, true);
    ToggleOnClick(entry, mainPanel, false);
    return selector;
}

} // namespace content::menu
