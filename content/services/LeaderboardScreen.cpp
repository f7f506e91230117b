#include "content/services/LeaderboardScreen.hpp"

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

using sr::ui::Color;
using sr::ui::Vec2;

constexpr const char* kScreenName = "LeaderboardScreen";
// Over the HUD, the lessons and the rating prompt; under the system message box.
constexpr int kSortingOrder = 30;
constexpr Vec2 kCardSize{1000, 900};
constexpr Vec2 kTitleSize{900, 100};
constexpr Vec2 kLineSize{800, 56};
constexpr Vec2 kCloseSize{320, 110};
constexpr float kTitleY = -370, kFirstLineY = -270, kLineStep = 56, kCloseY = 360; // from the card's centre
constexpr float kNameColumn = 0.12f, kScoreColumn = 0.75f;                         // of a line's width

constexpr Color kShade{0.02f, 0.02f, 0.06f, 0.7f};
constexpr Color kCardColor{0.08f, 0.1f, 0.2f, 0.97f};
constexpr Color kCloseColor{0.95f, 0.8f, 0.2f, 1};
constexpr Color kLight{1, 1, 1, 1};
constexpr Color kDark{0.05f, 0.05f, 0.08f, 1};
constexpr int kTitleFont = 64, kLineFont = 40;

sr::ui::ScreenRectDef Centred(Vec2 offset, Vec2 size) {
    return {.anchoredPosition = offset, .size = size};
}

/// A column of a line: from `from` to `to` of its width.
sr::ui::ScreenRectDef Column(float from, float to) {
    return {.anchorMin = {from, 0}, .anchorMax = {to, 1}, .pivot = {0, 0.5f}, .size = {0, 0}};
}

void Words(sr::Object& parent, std::string text, int font, Color color, const sr::ui::ScreenRectDef& rect,
           sr::ui::TextAlignment align = sr::ui::TextAlignment::MiddleCenter) {
    sr::Object& o = parent.GetWorld().CreateObject("Text", &parent);
    o.AddComponent<sr::ui::ScreenRect>(rect);
    o.AddComponent<sr::ui::Text>(
        sr::ui::TextDef{.text = std::move(text), .color = color, .fontSize = font, .alignment = align});
}

} // namespace

void ShowLeaderboardScreen(sr::World& world, const sr::LeaderboardView& board) {
    for (const auto& o : world.Objects())
        if (o->Name() == kScreenName && !o->DestroyRequested() && !o->GetTransform().Parent())
            world.Destroy(*o);

    sr::Object& root = world.CreateObject(kScreenName);
    root.AddComponent<sr::ui::Canvas>(sr::ui::CanvasDef{.sortingOrder = kSortingOrder});
    world.CreateObject("Shade", &root).AddComponent<sr::ui::Image>(sr::ui::ImageDef{.color = kShade});
    sr::Object& card = world.CreateObject("Card", &root);
    card.AddComponent<sr::ui::ScreenRect>(Centred({0, 0}, kCardSize));
    card.AddComponent<sr::ui::Image>(sr::ui::ImageDef{.color = kCardColor, .sprite = "panel"});
    Words(card, "Best scores", kTitleFont, kLight, Centred({0, kTitleY}, kTitleSize));

    if (board.entries.empty())
        Words(card, "No scores yet: play an endless run.", kLineFont, kLight,
              Centred({0, kFirstLineY}, kLineSize));
    int lines = std::min(kLeaderboardLines, static_cast<int>(board.entries.size()));
    for (int i = 0; i < lines; ++i) {
        const sr::LeaderboardEntry& entry = board.entries[static_cast<size_t>(i)];
        sr::Object& line = world.CreateObject("Line" + std::to_string(i + 1), &card);
        line.AddComponent<sr::ui::ScreenRect>(
            Centred({0, kFirstLineY + kLineStep * static_cast<float>(i)}, kLineSize));
        Words(line, std::to_string(i + 1) + ".", kLineFont, kLight, Column(0, kNameColumn),
              sr::ui::TextAlignment::MiddleLeft);
        Words(line, entry.player, kLineFont, kLight, Column(kNameColumn, kScoreColumn),
              sr::ui::TextAlignment::MiddleLeft);
        Words(line, std::to_string(entry.score), kLineFont, kLight, Column(kScoreColumn, 1),
              sr::ui::TextAlignment::MiddleRight);
    }

    sr::Object& close = world.CreateObject(std::string(kLeaderboardClose), &card);
    close.AddComponent<sr::ui::ScreenRect>(Centred({0, kCloseY}, kCloseSize));
    close.AddComponent<sr::ui::Image>(sr::ui::ImageDef{.color = kCloseColor, .sprite = "rounded"});
    Words(close, "CLOSE", kLineFont, kDark, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
    close.AddComponent<sr::ui::Button>().AddListener([screen = sr::Ref<sr::Object>(&root)] {
        if (sr::Object* o = screen.Get()) o->GetWorld().Destroy(*o);
    });
}

} // namespace content::services
