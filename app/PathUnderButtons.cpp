/*
 * Projects the pickups and obstacles a short way ahead of the hero onto a screen of the given size
 * and tests each point against the rectangles of the shown touch buttons. The UI lays its buttons
 * out on its own screen, so their rectangles are first scaled to the measuring screen; from there
 * on both sides are in the same pixels, counted from the top left. The search ends at the first
 * marker found under a button.
 */
#include "app/PathUnderButtons.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiSystem.hpp"
#include "level/Hud.hpp"
#include "street/Triggerer.hpp"

#include <algorithm>
#include <vector>

namespace app {
namespace {

/// What the player has to see coming: the pickups and the obstacles.
bool Seen(int32_t num) {
    using game::Triggerer;
    // A kind not listed here counts neither as ahead nor as hidden.
    switch (num) {
    case Triggerer::kFlight:
    case Triggerer::kObstacle:
    case Triggerer::kCoin:
    case Triggerer::kPizza:
    case Triggerer::kShield:
    case Triggerer::kCoil:
    case Triggerer::kQuestionMark:
        return true;
    default:
        return false;
    }
}

/// The rectangles of the shown touch buttons, on the measuring screen.
std::vector<sr::ui::Rect> ButtonRects(const sr::World& world, const game::Hud& hud, int width, int height) {
    std::vector<sr::ui::Rect> out;
    const auto* ui = world.GetSystem<sr::ui::UiSystem>();
    // Without a UI, or with a screen of no size, there are no rectangles and so nothing is hidden;
    // the check also keeps the divisions below from a zero.
    if (!ui || ui->ScreenSize().x <= 0 || ui->ScreenSize().y <= 0) return out;
    // On a UI screen 1280 wide measured at 640, sx is 0.5 and a button at x 200 lands at 100.
    const float sx = static_cast<float>(width) / ui->ScreenSize().x;
    const float sy = static_cast<float>(height) / ui->ScreenSize().y;
    for (const sr::Ref<sr::Object>& group : {hud.buttons, hud.flyPanel}) {
        const sr::Object* g = group.Get();
        if (!g || !g->ActiveInHierarchy()) continue;
        // A group faded out can still be active, so its opacity is asked as well.
        if (const auto* look = g->GetComponent<sr::ui::Opacity>(); look && look->alpha <= 0) continue;
        for (const sr::ui::Image* image : g->GetComponentsInChildren<sr::ui::Image>()) {
            if (!image->Shown()) continue;
            if (const std::optional<sr::ui::Rect> r = ui->PixelRect(image->GetObject()))
                out.push_back({r->x * sx, r->y * sy, r->width * sx, r->height * sy});
        }
    }
    return out;
}

} // namespace

PathUnderButtons MeasurePathUnderButtons(const sr::World& world, const game::Hud& hud,
                                         const sr::Camera& camera, sr::Vec3 hero, sr::Vec3 velocity,
                                         int width, int height) {
    PathUnderButtons out;
    // At z 100 and 12 units a second the stretch ends at 136. A hero moving backwards counts as
    // standing, which leaves the stretch empty.
    const float reach = hero.z + std::max(velocity.z, 0.0f) * PathUnderButtons::kAheadSeconds;
    const std::vector<sr::ui::Rect> buttons = ButtonRects(world, hud, width, height);
    for (const game::Triggerer* marker : world.FindAll<game::Triggerer>()) {
        if (!Seen(marker->trigNum) || !marker->GetObject().ActiveInHierarchy()) continue;
        const sr::Vec3 at = marker->GetTransform().Position();
        if (at.z <= hero.z || at.z > reach) continue;
        // The camera's screen points count from the bottom left, the UI's from the top left.
        const sr::Vec3 s = camera.WorldToScreenPoint(at, width, height);
        const sr::Vec3 p{s.x, static_cast<float>(height) - s.y, s.z};
        // A point behind the camera can still project to coordinates inside the picture, so depth
        // is tested too. Markers outside the picture set neither flag.
        if (p.z <= camera.nearClip || p.x < 0 || p.y < 0 || p.x > static_cast<float>(width) ||
            p.y > static_cast<float>(height))
            continue;
        // Set before the buttons are tested, so `hidden` never comes without `ahead`.
        out.ahead = true;

        for (const sr::ui::Rect& r : buttons)
            if (p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height) out.hidden = true;
        if (out.hidden) break;
    }
    return out;
}

} // namespace app
