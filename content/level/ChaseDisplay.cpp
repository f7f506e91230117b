#include "content/level/ChaseDisplay.hpp"

#include "content/ui/Layout.hpp"
#include "content/ui/Palette.hpp"
#include "content/ui/ScreenBuilder.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ScreenRect.hpp"
#include "goblin/GoblinHud.hpp"
#include "level/Hud.hpp"

namespace content::level {
namespace {

using sr::ui::Vec2;

// Under the inventory bar at the top centre (the bar reaches 130 reference units down): the units
// left, with their words, white on a dark bar that the street shows through a little: white on it
// stands out by a contrast ratio of 14 on the day sky and over 11 on anything behind it, where
// the bare text had about 2 on the sky.
constexpr Vec2 kDistanceFromTop{0, 145};
constexpr Vec2 kDistanceSize{520, 76};
constexpr int kDistanceFont = 48;
constexpr sr::ui::Color kDistanceBacking{0.04f, 0.05f, 0.08f, 0.82f};
constexpr const char* kDistanceLabel = " to the finish";
// The warning: a bomb on a red disc just above the bomber, from each throw for long enough to
// look and react (a person needs about half a second).
constexpr Vec2 kWarningSize{110, 110};
constexpr Vec2 kBombSize{80, 80};
constexpr sr::ui::Color kWarningColor{1, 0.2f, 0.1f, 0.92f};
constexpr sr::ui::Color kBombColor{0.06f, 0.05f, 0.07f, 1};
constexpr float kWarningSeconds = 0.8f;
constexpr sr::Vec3 kWarningAboveGoblin{0, 4, 0};

} // namespace

game::GoblinHud& BuildChaseDisplay(game::Hud& hud, sr::Camera& camera) {
    sr::Object& root = hud.GetObject();
    sr::World& world = root.GetWorld();
    auto& chase = root.AddComponent<game::GoblinHud>();
    chase.cam = &camera;
    chase.offset = kWarningAboveGoblin;

    chase.warningTime = kWarningSeconds;
    chase.distanceLabel = kDistanceLabel;
    sr::Object& distance = ui::Box(root, "finishDis",
                                   sr::ui::ScreenRectDef{.anchorMin = {0.5f, 0},
                                                         .anchorMax = {0.5f, 0},
                                                         .pivot = {0.5f, 0},
                                                         .anchoredPosition = kDistanceFromTop,
                                                         .size = kDistanceSize},
                                   kDistanceBacking, "rounded", false);
    chase.finishT = &ui::Text(distance, "Text", std::nullopt, "",
                              {.fontSize = kDistanceFont, .color = ui::palette::kLight});
    distance.SetActive(false);
    chase.finishDisO = &distance;

    sr::Object& warning = world.CreateObject("bombIndicator", &root);
    chase.bombIndicatorImg =
        &warning.AddComponent<sr::ui::ScreenRect>(sr::ui::ScreenRectDef{.size = kWarningSize});
    warning.AddComponent<sr::ui::Image>(
        sr::ui::ImageDef{.color = kWarningColor, .sprite = "circle", .raycastTarget = false});
    ui::Box(warning, "Bomb", ui::Centred({0, 0}, kBombSize), kBombColor, "bomb", false);
    warning.SetActive(false);
    return chase;
}

} // namespace content::level
