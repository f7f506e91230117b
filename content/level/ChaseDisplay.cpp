/*
 * Builds the chase's distance text and warning disc under the HUD's object and wires both into a
 * GoblinHud added to that same object. Both start inactive, so neither shows until it is switched
 * on. The caller gets the wired component back.
 */
#include "content/level/ChaseDisplay.hpp"

#include "content/ui/Palette.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/ScreenRect.hpp"
#include "goblin/GoblinHud.hpp"
#include "level/Hud.hpp"

namespace content::level {
namespace {

using sr::ui::Vec2;

// Under the inventory bar at the top centre (the bar reaches 130 reference units down).
constexpr Vec2 kDistanceFromTop{0, 145};
constexpr Vec2 kDistanceSize{360, 70};
constexpr int kDistanceFont = 52;
// The warning: a red disc just above the bomber, big enough to catch the eye in 0.15 s.
constexpr Vec2 kWarningSize{90, 90};
constexpr sr::ui::Color kWarningColor{1, 0.2f, 0.1f, 0.9f};
constexpr sr::Vec3 kWarningAboveGoblin{0, 4, 0};

} // namespace

game::GoblinHud& BuildChaseDisplay(game::Hud& hud, sr::Camera& camera) {
    sr::Object& root = hud.GetObject();
    sr::World& world = root.GetWorld();
    auto& chase = root.AddComponent<game::GoblinHud>();
    chase.cam = &camera;
    // An offset in world units, unlike the screen sizes used for the two signs.
    chase.offset = kWarningAboveGoblin;

    sr::Object& distance = world.CreateObject("finishDis", &root);
    // Anchor and pivot share the top centre, so the box hangs from 145 to 215 units down and
    // reaches 180 to either side.
    distance.AddComponent<sr::ui::ScreenRect>(sr::ui::ScreenRectDef{.anchorMin = {0.5f, 0},
                                                                    .anchorMax = {0.5f, 0},
                                                                    .pivot = {0.5f, 0},
                                                                    .anchoredPosition = kDistanceFromTop,
                                                                    .size = kDistanceSize});
    chase.finishT = &distance.AddComponent<sr::ui::Text>(
        sr::ui::TextDef{.text = "", .color = ui::palette::kLight, .fontSize = kDistanceFont});
    distance.SetActive(false);
    // The object is handed over beside its text, so the whole sign can be switched as well as its
    // words.
    chase.finishDisO = &distance;

    sr::Object& warning = world.CreateObject("bombIndicator", &root);
    // Only the size is set here; the rectangle is handed over so that the disc can be placed
    // later.
    chase.bombIndicatorImg =
        &warning.AddComponent<sr::ui::ScreenRect>(sr::ui::ScreenRectDef{.size = kWarningSize});
    // With raycasts off, the disc takes no presses from controls it happens to cover.
    warning.AddComponent<sr::ui::Image>(
        sr::ui::ImageDef{.color = kWarningColor, .sprite = "rounded", .raycastTarget = false});
    warning.SetActive(false);
    return chase;
}

} // namespace content::level
