/*
 * Builds the leaderboard as a canvas of its own: a shade, a card on it, and on the card a title,
 * the score lines and a close button. Each showing first destroys the screen still standing, then
 * builds afresh from the board it is given, so no state is kept between showings. Entries are
 * drawn in the order they arrive, without sorting, so the board must come best first.
 */
#include "content/services/LeaderboardScreen.hpp"

#include "content/ui/Layout.hpp"
#include "content/ui/Palette.hpp"
#include "content/ui/ScreenBuilder.hpp"
#include "engine/core/World.hpp"
#include "engine/services/LocalGameServices.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ScreenRect.hpp"

#include <algorithm>
#include <string>

namespace content::services {
namespace {

using namespace content::ui;

constexpr const char* kScreenName = "LeaderboardScreen";
// Over the HUD, the lessons and the rating prompt; under the system message box.
constexpr int kSortingOrder = 30;
constexpr Vec2 kCardSize{1000, 900};
constexpr Vec2 kTitleSize{900, 100};
constexpr Vec2 kLineSize{800, 56};
constexpr Vec2 kCloseSize{320, 110};
// Y grows downward. Line ten sits at -270 + 9 * 56 = 234 and ends at 262, above the button's top
// edge at 305; an eleventh would end at 318 and overlap it.
constexpr float kTitleY = -370, kFirstLineY = -270, kLineStep = 56, kCloseY = 360; // from the card's centre
constexpr float kNameColumn = 0.12f, kScoreColumn = 0.75f;                         // of a line's width

constexpr Color kShade = WithAlpha(palette::kShade, 0.7f);
constexpr TextStyle kTitle{.fontSize = 64}, kLine{.fontSize = 40};
constexpr TextStyle kCloseLabel{.fontSize = kLine.fontSize, .color = palette::kDark};

/// A column of a line: from `from` to `to` of its width.
sr::ui::ScreenRectDef Column(float from, float to) {
    // Zero size leaves the extent to the anchors: on an 800 wide line the name column runs from 96
    // to 600.
    return {.anchorMin = {from, 0}, .anchorMax = {to, 1}, .pivot = {0, 0.5f}, .size = {0, 0}};
}

TextStyle Aligned(sr::ui::TextAlignment alignment) {
    TextStyle style = kLine;
    style.alignment = alignment;
    return style;
}

} // namespace

void ShowLeaderboardScreen(sr::World& world, const sr::LeaderboardView& board) {
    // Must run before the new root is created, since that root bears the same name and would match
    // too.
    for (const auto& o : world.Objects())
        if (o->Name() == kScreenName && !o->DestroyRequested() && !o->GetTransform().Parent())
            world.Destroy(*o);

    sr::Object& root = world.CreateObject(kScreenName);
    root.AddComponent<sr::ui::Canvas>(sr::ui::CanvasDef{.sortingOrder = kSortingOrder});
    Shade(root, "Shade", kShade);
    sr::Object& card = Box(root, "Card", Centred({0, 0}, kCardSize), palette::kCard, "panel");
    Text(card, "Text", Centred({0, kTitleY}, kTitleSize), "Best scores", kTitle);

    // The message takes the first line's place; the loop below then runs zero times.
    if (board.entries.empty())
        Text(card, "Text", Centred({0, kFirstLineY}, kLineSize), "No scores yet: play an endless run.",
             kLine);
    int lines = std::min(kLeaderboardLines, static_cast<int>(board.entries.size()));
    for (int i = 0; i < lines; ++i) {
        const sr::LeaderboardEntry& entry = board.entries[static_cast<size_t>(i)];
        sr::Object& line = Place(card, "Line" + std::to_string(i + 1),
                                 Centred({0, kFirstLineY + kLineStep * static_cast<float>(i)}, kLineSize));
        Text(line, "Text", Column(0, kNameColumn), std::to_string(i + 1) + ".",
             Aligned(sr::ui::TextAlignment::MiddleLeft));
        Text(line, "Text", Column(kNameColumn, kScoreColumn), entry.player,
             Aligned(sr::ui::TextAlignment::MiddleLeft));
        Text(line, "Text", Column(kScoreColumn, 1), std::to_string(entry.score),
             Aligned(sr::ui::TextAlignment::MiddleRight));
    }

    // Given the root, not the card, so that the shade and canvas go as well.
    CloseOnClick(Button(card, std::string(kLeaderboardClose), Centred({0, kCloseY}, kCloseSize),
                        palette::kAccent, "CLOSE", kCloseLabel),
                 root);
}

} // namespace content::services
