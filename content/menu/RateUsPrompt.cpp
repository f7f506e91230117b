/*
 * Lays the rating prompt out in code and wires its answers to a RateUs component on the root. One
 * loop index ties an answer together: it picks the control name, the label and the colour, and is
 * the number handed to RateButtons. The same click also closes the root, so the component needs no
 * code here to hide the card.
 */
#include "content/menu/RateUsPrompt.hpp"

#include "content/ui/Layout.hpp"
#include "content/ui/Palette.hpp"
#include "content/ui/ScreenBuilder.hpp"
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

using namespace content::ui;

constexpr Vec2 kCardSize{1100, 560};
constexpr Vec2 kTitleSize{1000, 110};
constexpr Vec2 kLineSize{1000, 120};
constexpr Vec2 kAnswerSize{320, 120};
constexpr float kTitleY = -190, kLineY = -70, kAnswersY = 160; // from the card's centre
// With buttons 320 wide this leaves 25 between neighbours. The outer pair reaches 345 + 160 = 505
// from the centre, inside the card's half width of 550.
constexpr float kAnswerSpacing = 345;                          // centre to centre

constexpr Color kShade = WithAlpha(palette::kShade, 0.6f);
constexpr Color kAnswerColor{0.6f, 0.62f, 0.7f, 1};
constexpr TextStyle kTitle{.fontSize = 64}, kLine{.fontSize = 40};
constexpr TextStyle kAnswer{.fontSize = 40, .color = palette::kDark};

// In the order of kRateAnswers, whose size bounds the loop in Build; a name added there needs a
// label here, or the loop reads past this array.
constexpr const char* kAnswerLabels[] = {"NO, THANKS", "LATER", "RATE NOW"};

void Build(sr::Object& root) {
    root.AddComponent<sr::ui::Canvas>(sr::ui::CanvasDef{.sortingOrder = kRatePromptSortingOrder});
    auto& rate = root.AddComponent<game::RateUs>();
    // The shade takes every pointer the card does not: the stage's panel waits for the answer.
    Shade(root, "Shade", kShade);

    sr::Object& card = Box(root, "Card", Centred({0, 0}, kCardSize), palette::kCard, "panel");
    Text(card, "Text", Centred({0, kTitleY}, kTitleSize), "Enjoying the swing?", kTitle);
    Text(card, "Text", Centred({0, kLineY}, kLineSize),
         "A rating in the store helps other players find the game.", kLine);

    for (int n = 0; n < static_cast<int>(kRateAnswers.size()); ++n) {
        sr::Object& answer =
            Button(card, std::string(kRateAnswers[static_cast<size_t>(n)]),
                   Centred({kAnswerSpacing * static_cast<float>(n - 1), kAnswersY}, kAnswerSize),
                   n == game::RateUs::kRate ? palette::kAccent : kAnswerColor, kAnswerLabels[n], kAnswer);
        OnClick(answer, rate, &game::RateUs::RateButtons, n);
        // The answer closes the prompt.
        CloseOnClick(answer, root);
    }
}

} // namespace

// The template is made on the first call and kept, so later callers share one object and may hold
// the reference.
const sr::ObjectTemplate& RateUsTemplate() {
    static const sr::ObjectTemplate tpl{"RateUs", Build};
    return tpl;
}

} // namespace content::menu
