#include "content/menu/RateUsPrompt.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Listener.hpp"
#include "engine/ui/ScreenRect.hpp"
#include "menu/RateUs.hpp"

#include <string>

namespace content::menu {
namespace {

using sr::ui::Color;
using sr::ui::Vec2;

constexpr Vec2 kCardSize{1100, 560};
constexpr Vec2 kTitleSize{1000, 110};
constexpr Vec2 kLineSize{1000, 120};
constexpr Vec2 kAnswerSize{320, 120};
constexpr float kTitleY = -190, kLineY = -70, kAnswersY = 160; // from the card's centre
constexpr float kAnswerSpacing = 345;                          // centre to centre

constexpr Color kShade{0.02f, 0.02f, 0.06f, 0.6f};
constexpr Color kCardColor{0.08f, 0.1f, 0.2f, 0.97f};
constexpr Color kAnswerColor{0.6f, 0.62f, 0.7f, 1};
constexpr Color kRateColor{0.95f, 0.8f, 0.2f, 1};
constexpr Color kLight{1, 1, 1, 1};
constexpr Color kDark{0.05f, 0.05f, 0.08f, 1};
constexpr int kTitleFont = 64, kLineFont = 40, kAnswerFont = 40;

constexpr const char* kAnswerLabels[] = {"NO, THANKS", "LATER", "RATE NOW"};

sr::ui::ScreenRectDef Centred(Vec2 offset, Vec2 size) {
    return {.anchoredPosition = offset, .size = size};
}

sr::ui::Text& Words(sr::Object& parent, std::string text, int font, Color color,
                    const sr::ui::ScreenRectDef& rect) {
    sr::Object& o = parent.GetWorld().CreateObject("Text", &parent);
    o.AddComponent<sr::ui::ScreenRect>(rect);
    return o.AddComponent<sr::ui::Text>(
        sr::ui::TextDef{.text = std::move(text), .color = color, .fontSize = font});
}

void Build(sr::Object& root) {
    sr::World& world = root.GetWorld();
    root.AddComponent<sr::ui::Canvas>(sr::ui::CanvasDef{.sortingOrder = kRatePromptSortingOrder});
    auto& rate = root.AddComponent<game::RateUs>();
    // The shade takes every pointer the card does not: the stage's panel waits for the answer.
    world.CreateObject("Shade", &root).AddComponent<sr::ui::Image>(sr::ui::ImageDef{.color = kShade});

    sr::Object& card = world.CreateObject("Card", &root);
    card.AddComponent<sr::ui::ScreenRect>(Centred({0, 0}, kCardSize));
    card.AddComponent<sr::ui::Image>(sr::ui::ImageDef{.color = kCardColor, .sprite = "panel"});
    Words(card, "Enjoying the swing?", kTitleFont, kLight, Centred({0, kTitleY}, kTitleSize));
    Words(card, "A rating in the store helps other players find the game.", kLineFont, kLight,
          Centred({0, kLineY}, kLineSize));

    for (int n = 0; n < static_cast<int>(kRateAnswers.size()); ++n) {
        sr::Object& answer = world.CreateObject(std::string(kRateAnswers[static_cast<size_t>(n)]), &card);
        answer.AddComponent<sr::ui::ScreenRect>(
            Centred({kAnswerSpacing * static_cast<float>(n - 1), kAnswersY}, kAnswerSize));
        answer.AddComponent<sr::ui::Image>(sr::ui::ImageDef{
            .color = n == game::RateUs::kRate ? kRateColor : kAnswerColor, .sprite = "rounded"});
        Words(answer, kAnswerLabels[n], kAnswerFont, kDark,
              {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
        auto& button = answer.AddComponent<sr::ui::Button>();
        button.AddListener(sr::ui::Bind(rate, &game::RateUs::RateButtons, n));
        // The answer closes the prompt.
        button.AddListener([prompt = sr::Ref<sr::Object>(&root)] {
            if (sr::Object* o = prompt.Get()) o->GetWorld().Destroy(*o);
        });
    }
}

} // namespace

const sr::ObjectTemplate& RateUsTemplate() {
    static const sr::ObjectTemplate tpl{"RateUs", Build};
    return tpl;
}

} // namespace content::menu
