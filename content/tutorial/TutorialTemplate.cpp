#include "content/tutorial/TutorialTemplate.hpp"

#include "content/ui/Layout.hpp"
#include "content/ui/Palette.hpp"
#include "content/ui/ScreenBuilder.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Controls.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Listener.hpp"
#include "engine/ui/ScreenRect.hpp"
#include "tutorial/TutorialSc.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace content::tutorial {
namespace {

using namespace content::ui;

// The lessons' wording, one panel a line, in the order the lessons show them.
constexpr std::array<const char*, 5> kSwingTexts{
    "Welcome! Tap START to leap off the roof.",
    "Strands stick to the buildings behind you.",
    "Hold POWER: the longer you hold, the higher you throw.",
    "Let go of POWER to throw a strand and swing.",
    "Throw again before you fall. Reach the portal!",
};
constexpr std::array<const char*, 3> kFlyTexts{
    "A flight! You fly on your own for a few seconds.",
    "Hold UP or DOWN to steer. The bar fills as the time runs out.",
    "When it ends, throw a strand at once or you fall.",
};
constexpr std::array<const char*, 2> kCoinTexts{
    "A coin! Collect them along the street.",
    "Spend your coins on new outfits in the shop.",
};
constexpr std::array<const char*, 2> kShieldTexts{
    "A shield! It takes one hit for you.",
    "Each obstacle or bomb that hits you uses one shield.",
};
constexpr std::array<const char*, 2> kCoilTexts{
    "A coil! It bounces you back up if you fall.",
    "Each fall uses one coil. Without one, the run ends.",
};
constexpr std::array<const char*, 3> kPizzaTexts{
    "A pizza! Your score multiplier goes up.",
    "Every pizza adds one to the multiplier.",
    "The higher the multiplier, the faster your score grows.",
};

// The tutorial street's own lessons: the kick before its obstacle, the trick before a wide gap.
constexpr std::array<const char*, 2> kKickTexts{
    "An obstacle ahead! Tap KICK just before you reach it to break it.",
    "A kick lasts half a second and slows you down: tap it late, not early.",
};
constexpr std::array<const char*, 2> kTrickTexts{
    "TRICK throws you forward through the air.",
    "Once per strand, when it's red: use it to cross a wide gap.",
};

// Layout, in reference units from the top left corner of the screen.
constexpr Vec2 kGuideAt{40, 170};
constexpr Vec2 kPortraitSize{180, 180};
constexpr Vec2 kPanelAt{240, 170}; // the bubble and every lesson panel
constexpr Vec2 kPanelSize{500, 280};
constexpr float kTextInset = 24; // text from the panel's edges; the next button sits below the text
constexpr float kTextHeight = 170;
constexpr Vec2 kNextSize{200, 80};
constexpr Vec2 kNextFromPanelCorner{20, 20}; // from the panel's lower right corner
// Markers: above the jump button in the lower left corner, and left of the power button at the
// right edge (content/level/LevelHud.cpp places both).
constexpr Vec2 kMarkerSize{100, 100};
constexpr Vec2 kJumpMarkerFromCorner{265, 225};
constexpr Vec2 kPowerHintFromCorner{330, 680};

constexpr Color kPanelColor{0.04f, 0.06f, 0.14f, 0.88f};
constexpr Color kGuideColor{0.95f, 0.45f, 0.55f, 1};
constexpr Color kMarkerColor{0.95f, 0.15f, 0.15f, 1};
constexpr TextStyle kLessonText{
    .fontSize = 40, .color = palette::kLight, .alignment = sr::ui::TextAlignment::UpperLeft};
constexpr TextStyle kGuideText{.fontSize = 64, .color = palette::kLight};
constexpr TextStyle kNextLabel{.fontSize = 40, .color = palette::kDark};

// The power hint pulses while "swing1" plays; "empty" shrinks the lesson away.
constexpr float kPulseSeconds = 0.8f;
constexpr float kPulseScale = 1.3f;
constexpr float kEmptySeconds = 0.3f;

/// The text area of a panel: its upper part, inset from the edges.
sr::ui::ScreenRectDef TextArea() {
    return At(Corner::TopLeft, {kTextInset, kTextInset}, {kPanelSize.x - 2 * kTextInset, kTextHeight});
}

/// A lesson's panels, hidden until the lesson shows them. They catch pointers, as a card would.
template <size_t N>
std::vector<sr::Ref<sr::Object>> Panels(sr::Object& lesson, const char* prefix,
                                        const std::array<const char*, N>& texts) {
    std::vector<sr::Ref<sr::Object>> panels;
    for (size_t i = 0; i < N; ++i) {
        sr::Object& panel = Box(lesson, std::string(prefix) + std::to_string(i),
                                At(Corner::TopLeft, kPanelAt, kPanelSize), kPanelColor, "panel", true);
        Text(panel, "Text", TextArea(), texts[i], kLessonText);
        panel.SetActive(false);
        panels.push_back(&panel);
    }
    return panels;
}

std::shared_ptr<const sr::AnimatorController> LessonAnimation() {
    static const auto controller = sr::AnimatorController::Create({
        .clips = {{.name = "swing1",
                   .length = kPulseSeconds,
                   .loop = true,
                   .tracks = {{.path = "Lesson/powerHint",
                               .property = sr::TrackProperty::Scale,
                               .keys = {{0, {1, 1, 1}},
                                        {kPulseSeconds * 0.5f, {kPulseScale, kPulseScale, 1}},
                                        {kPulseSeconds, {1, 1, 1}}}}}},
                  {.name = "empty",
                   .length = kEmptySeconds,
                   .tracks = {{.path = "Lesson",
                               .property = sr::TrackProperty::Scale,
                               .keys = {{0, {1, 1, 1}}, {kEmptySeconds, {0, 0, 1}}}}}}},
        .layers = {{.name = "Base",
                    .states = {{.name = "Idle"},
                               {.name = "Swing1", .clip = "swing1"},
                               {.name = "Empty", .clip = "empty", .hold = true}},
                    .transitions = {{.to = "Swing1", .trigger = "swing1"},
                                    {.to = "Empty", .trigger = "empty"}}}},
    });
    return controller;
}

void Build(sr::Object& root) {
    root.AddComponent<sr::ui::Canvas>(sr::ui::CanvasDef{.sortingOrder = kLessonSortingOrder});
    root.AddComponent<sr::Animator>(LessonAnimation());
    auto& lessons = root.AddComponent<game::TutorialSc>();

    // Everything shown hangs under one group, so the "empty" clip can shrink it all.
    sr::Object& lesson = Group(root, "Lesson");

    // The guide: a portrait and a speech bubble, on the lesson panels' place, for the tip line.
    sr::Object& guide = Group(lesson, "maryP");
    sr::Object& portrait =
        Box(guide, "Portrait", At(Corner::TopLeft, kGuideAt, kPortraitSize), kGuideColor, "circle", false);
    Text(portrait, "Text", std::nullopt, "TIP", kGuideText);
    sr::Object& bubble =
        Box(guide, "Bubble", At(Corner::TopLeft, kPanelAt, kPanelSize), kPanelColor, "panel", false);
    lessons.tipText = &Text(bubble, "Text", TextArea(), "", kLessonText);
    lessons.maryP = &guide;

    lessons.swingTexts = Panels(lesson, "swingText", kSwingTexts);
    lessons.flyTexts = Panels(lesson, "flyText", kFlyTexts);
    lessons.coinTexts = Panels(lesson, "coinText", kCoinTexts);
    lessons.shieldTexts = Panels(lesson, "shieldText", kShieldTexts);
    lessons.coilTexts = Panels(lesson, "coilText", kCoilTexts);
    lessons.pizzaTexts = Panels(lesson, "pizzaText", kPizzaTexts);
    lessons.kickTexts = Panels(lesson, "kickText", kKickTexts);
    lessons.trickTexts = Panels(lesson, "trickText", kTrickTexts);

    sr::Object& jumpMarker =
        Box(lesson, "jumpTutoTri", At(Corner::BottomLeft, kJumpMarkerFromCorner, kMarkerSize), kMarkerColor,
            "arrow-down", false);
    jumpMarker.SetActive(false);
    lessons.jumpTutoTri = &jumpMarker;
    // Shown only by the "swing1" clip, which scales it up from nothing.
    sr::Object& powerHint =
        Box(lesson, "powerHint", At(Corner::BottomRight, kPowerHintFromCorner, kMarkerSize), kMarkerColor,
            "arrow-right", false);
    powerHint.GetTransform().SetLocalScale({0, 0, 1});

    // Last, so it lies over the panels.
    Vec2 nextAt = kPanelAt + kPanelSize - kNextSize - kNextFromPanelCorner;
    OnClick(Button(lesson, std::string(kLessonNext), At(Corner::TopLeft, nextAt, kNextSize), palette::kAccent,
                   "NEXT", kNextLabel),
            lessons, &game::TutorialSc::NextBClick);
}

} // namespace

const sr::ObjectTemplate& TutorialTemplate() {
    static const sr::ObjectTemplate tpl{"Tutorial", Build};
    return tpl;
}

} // namespace content::tutorial
