#include "level/RaceDisplay.hpp"

#include "engine/core/Numbers.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiSystem.hpp"
#include "hero/AISpider.hpp"
#include "hero/RivalRace.hpp"
#include "hero/Spider.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {
namespace {

// The marker points at his chest, not his feet.
constexpr float kChestAbove = 1.0f;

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
    float coverTop = std::numeric_limits<float>::max();
    for (const sr::Ref<sr::Object>& cover : covers) {
        if (!cover || !cover->ActiveInHierarchy()) continue;
        const auto rect = ui->PixelRect(*cover);
        if (!rect) continue;
        hidden |= rect->Contains(at);
        coverTop = std::min(coverTop, rect->y);
    }
    if (inPicture && !hidden) {
        edgeMarker->SetActive(false);
        return;
    }
    // Behind the camera the projection mirrors: his side is the side he leads or trails on.
    if (p.z <= 0) at.x = gap > 0 ? screen.x : 0;
    // The whole marker stays in the picture and above the buttons.
    sr::ui::Vec2 half{margin, margin};
    if (const auto own = ui->PixelRect(*edgeMarker)) half = {own->width * 0.5f + margin, own->height * 0.5f + margin};
    const float lowest = std::min(screen.y, coverTop) - half.y;
    at.x = std::clamp(at.x, half.x, std::max(half.x, screen.x - half.x));
    at.y = std::clamp(at.y, half.y, std::max(half.y, lowest));
    edgeMarker->SetActive(true);
    ui->PlaceAtScreenPoint(*edgeMarker, at);
    if (edgeText) {
        const std::string lead = std::to_string(sr::RoundToInt(std::fabs(gap)));
        edgeText->text = hidden && inPicture ? "RIVAL" : gap > 0 ? "RIVAL " + lead + " >" : "< RIVAL " + lead;
    }
}

} // namespace game
