#include "level/RaceDisplay.hpp"

#include "engine/core/Numbers.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiSystem.hpp"
#include "hero/AISpider.hpp"
#include "hero/Spider.hpp"
#include "level/RivalRace.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace game {
namespace {

// The marker points at his chest, not his feet.
constexpr float kChestAbove = 1.0f;

/// The height nearest to `at`'s at which a marker of half size `half` at `at`'s x lies in the
/// picture and clear of every rectangle of `covers`.
float FreeHeight(sr::ui::Vec2 at, sr::ui::Vec2 half, float screenHeight,
                 const std::vector<sr::ui::Rect>& covers) {
    const float top = half.y, bottom = std::max(half.y, screenHeight - half.y);
    auto blocked = [&](float y) {
        for (const sr::ui::Rect& r : covers)
            if (at.x + half.x > r.x && at.x - half.x < r.x + r.width && y + half.y > r.y &&
                y - half.y < r.y + r.height)
                return true;
        return false;
    };
    const float wanted = std::clamp(at.y, top, bottom);
    if (!blocked(wanted)) return wanted;
    // The edges of the rectangles in the way are where a free stretch can begin.
    float best = wanted, bestMove = std::numeric_limits<float>::max();
    for (const sr::ui::Rect& r : covers)
        for (float y : {r.y - half.y - 1, r.y + r.height + half.y + 1})
            if (y >= top && y <= bottom && !blocked(y) && std::fabs(y - wanted) < bestMove) {
                best = y;
                bestMove = std::fabs(y - wanted);
            }
    return best;
}

} // namespace

std::string RaceDisplay::LeadText(float gap) {
    const int lead = sr::RoundToInt(std::fabs(gap));
    return std::string(gap > 0 ? "RIVAL +" : "YOU +") + std::to_string(lead);
}

void RaceDisplay::Show(bool on) {
    if (leadText) leadText->GetObject().SetActive(on);
    if (!on && edgeMarker) edgeMarker->SetActive(false);
}

void RaceDisplay::OnLateUpdate() {
    const AISpider* rival = race ? race->rival.Get() : nullptr;
    const Spider* hero = race ? race->runHero.Get() : nullptr;
    if (!rival || !rival->playing || !hero) {
        Show(false);
        return;
    }
    Show(true);
    const sr::Vec3 them = rival->GetTransform().Position();
    const float gap = them.z - hero->GetTransform().Position().z;
    if (leadText) leadText->text = LeadText(gap);

    sr::ui::UiSystem* ui = GetWorld().GetSystem<sr::ui::UiSystem>();
    if (!cam || !edgeMarker || !ui) return;
    const sr::ui::Vec2 screen = ui->ScreenSize();
    const sr::Vec3 p = cam->WorldToScreenPoint(them + sr::Vec3{0, kChestAbove, 0}, static_cast<int>(screen.x),
                                               static_cast<int>(screen.y));
    // The projection counts from the bottom left; the HUD from the top left.
    sr::ui::Vec2 at{p.x, screen.y - p.y};
    const bool inPicture = p.z > 0 && at.x >= 0 && at.x <= screen.x && at.y >= 0 && at.y <= screen.y;
    bool hidden = false;
    std::vector<sr::ui::Rect> rects;
    for (const sr::Ref<sr::Object>& cover : covers) {
        if (!cover || !cover->ActiveInHierarchy()) continue;
        if (const auto rect = ui->PixelRect(*cover)) {
            hidden |= rect->Contains(at);
            rects.push_back(*rect);
        }
    }
    if (inPicture && !hidden) {
        edgeMarker->SetActive(false);
        return;
    }
    // Behind the camera the projection mirrors: his side is the side he leads or trails on.
    if (p.z <= 0) at.x = gap > 0 ? screen.x : 0;
    // The whole marker stays in the picture, clear of the buttons.
    sr::ui::Vec2 half{margin, margin};
    if (const auto own = ui->PixelRect(*edgeMarker))
        half = {own->width * 0.5f + margin, own->height * 0.5f + margin};
    at.x = std::clamp(at.x, half.x, std::max(half.x, screen.x - half.x));
    at.y = FreeHeight(at, half, screen.y, rects);
    edgeMarker->SetActive(true);
    ui->PlaceAtScreenPoint(*edgeMarker, at);
    if (edgeText) {
        const std::string lead = std::to_string(sr::RoundToInt(std::fabs(gap)));
        edgeText->text = hidden && inPicture ? "RIVAL" : gap > 0 ? "RIVAL " + lead + " >" : "< RIVAL " + lead;
    }
}

} // namespace game
