/*
 * Judges, frame by frame, how much of the swing the camera's picture shows. Update first decides
 * whether the frame counts as play, then projects points of the world through a Picture and adds
 * the outcome to the counts; Summary turns the counts into shares. Releases are found by comparing
 * a frame with the one measured before it, so Update has to run after every frame and in order.
 * The handles to the camera's follower, the level driver and the buttons are kept between calls
 * and looked up again once the follower is gone.
 */
#include "app/ViewMeasure.hpp"

#include "app/GameReport.hpp"
#include "app/PathUnderButtons.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "goblin/Goblin.hpp"
#include "hero/Spider.hpp"
#include "hero/WebStrand.hpp"
#include "level/FollowTarget.hpp"
#include "level/Hud.hpp"
#include "level/PlayManager.hpp"
#include "street/Elevator.hpp"

#include <algorithm>
#include <limits>

namespace app {
namespace {

/// The camera's picture on the measuring screen, and whether world points fall inside it.
struct Picture {
    // Has to stay declared before `rect`, whose initializer reads it; the camera must outlive the
    // Picture.
    const sr::Camera& camera;
    sr::PixelRect rect = camera.PixelViewport(ViewMeasure::kWidth, ViewMeasure::kHeight);

    sr::Vec3 Project(sr::Vec3 world) const {
        return camera.WorldToScreenPoint(world, ViewMeasure::kWidth, ViewMeasure::kHeight);
    }
    // The depth test is needed because a point behind the camera can still project to coordinates
    // within the rectangle. Points exactly on the border count as shown.
    bool Shows(sr::Vec3 world) const {
        const sr::Vec3 p = Project(world);
        return p.z > camera.nearClip && p.x >= static_cast<float>(rect.x) &&
               p.x <= static_cast<float>(rect.x + rect.width) && p.y >= static_cast<float>(rect.y) &&
               p.y <= static_cast<float>(rect.y + rect.height);
    }
};

/// The hero's figure in the picture: its size as a share of the picture's height (the longer side
/// of the box round every projected vertex of his shown outfit, for he lies flat in a flight), and
/// whether that box lies wholly inside the picture, clear of its edges.
struct Figure {
    float share = 0;
    bool inside = false;
};

Figure MeasureFigure(const Picture& picture, const game::Spider& hero) {
    // The box starts inside out, so the first projected vertex sets all four sides. If none is
    // projected it stays that way, which the test of high.y against low.y recognises, and the
    // result is a share of 0 and not inside.
    constexpr float kNone = std::numeric_limits<float>::infinity();
    sr::Vec3 low{kNone, kNone, 0}, high{-kNone, -kNone, 0};
    for (const sr::Ref<sr::Object>& outfit : hero.characters) {
        if (!outfit || !outfit->ActiveInHierarchy()) continue;
        for (const sr::MeshRenderer* renderer : outfit->GetComponentsInChildren<sr::MeshRenderer>()) {
            if (!renderer->Visible()) continue;
            const sr::Transform& t = renderer->GetTransform();
            for (const sr::Vertex& v : renderer->mesh->vertices) {
                const sr::Vec3 p = picture.Project(t.TransformPoint(v.position));
                // Vertices level with or behind the camera have no meaningful place in the picture
                // and would distort the box.
                if (p.z <= 0) continue;
                low = {std::min(low.x, p.x), std::min(low.y, p.y), 0};
                high = {std::max(high.x, p.x), std::max(high.y, p.y), 0};
            }
        }
    }
    const sr::PixelRect& r = picture.rect;
    if (high.y < low.y || r.height <= 0) return {};
    // In a picture 1080 pixels high the margin is 43.2 pixels on all four sides. A box of 60 by
    // 216 pixels has a share of 0.2, and so has one of 216 by 60.
    const float edge = ViewMeasure::kFigureEdge * static_cast<float>(r.height);
    return {.share = std::max(high.x - low.x, high.y - low.y) / static_cast<float>(r.height),
            .inside = low.x >= static_cast<float>(r.x) + edge &&
                      high.x <= static_cast<float>(r.x + r.width) - edge &&
                      low.y >= static_cast<float>(r.y) + edge &&
                      high.y <= static_cast<float>(r.y + r.height) - edge};
}

/// Whether the catch band the hero throws at next is in the picture (see the header).
bool NextBandShown(const sr::World& world, const Picture& picture, sr::Vec3 hero) {
    // Picks the band that starts first among those whose far end is beyond kReachAhead. With the
    // hero at z 10 the limit is 14: a band from 5 to 13 is passed over, one from 12 to 20 is
    // taken, and one from 30 to 40 loses to it, in whatever order they are found.
    const game::Elevator* next = nullptr;
    float nextStart = std::numeric_limits<float>::infinity();
    float zMin = 0, zMax = 0;
    for (const game::Elevator* elevator : world.FindAll<game::Elevator>()) {
        const sr::BoxCollider* box = elevator->box.Get();
        if (!box || !elevator->top || !elevator->GetObject().ActiveInHierarchy()) continue;
        const float z = elevator->GetTransform().Position().z + box->Center().z;
        const float half = box->Size().z * 0.5f;
        if (z + half <= hero.z + ViewMeasure::kReachAhead || z - half >= nextStart) continue;
        next = elevator;
        nextStart = z - half;
        zMin = z - half;
        zMax = z + half;
    }
    if (!next) return false;
    const float bottom = next->GetTransform().Position().y;
    const float top = std::max(bottom, next->topDot);
    // The aim is held within the band: from z 10 it is 16 on a band from 12 to 20, but 18 on one
    // that starts at 18. Both points tested below use it, along with the hero's own x. The upper
    // one stops at the band's top, so a band from 2 to 4 is tested at 2 and 4, not at 5.
    const float z = std::clamp(hero.z + ViewMeasure::kAimAhead, zMin, zMax);
    return picture.Shows({hero.x, bottom, z}) &&
           picture.Shows({hero.x, std::min(bottom + ViewMeasure::kBandShown, top), z});
}

// With nothing to judge the share is 1, so a run without a release, say, does not look like one
// that hid every band.
double Share(int64_t part, int64_t whole) {
    return whole > 0 ? static_cast<double>(part) / static_cast<double>(whole) : 1.0;
}

} // namespace

void ViewMeasure::Update(const sr::World& world) {
    // A stopped clock leaves wasHanging_ as it was, so a strand let go of right after a pause
    // still counts as a release.
    if (world.GetTime().timeScale <= 0) return;
    // A scene has one follow camera; a new one (and its level driver) is looked for only once the
    // last has gone with its scene.
    if (!follow_) {
        follow_ = world.FindFirst<game::FollowTarget>();
        manager_ = follow_ ? world.FindFirst<game::PlayManager>() : nullptr;
        hud_ = follow_ ? world.FindFirst<game::Hud>() : nullptr;
    }
    const game::FollowTarget* follow = follow_.Get();
    const sr::Camera* camera = follow ? follow->GetComponent<sr::Camera>() : nullptr;
    const sr::Transform* target = follow ? follow->target.Get() : nullptr;
    const game::Spider* hero = target ? target->GetObject().GetComponent<game::Spider>() : nullptr;
    // The frame the bomber shot ends still shows the shot's place: the camera follows again from
    // the next frame on.
    const bool following = target && sr::Distance(follow->GetTransform().Position(),
                                                  target->Position() + follow->offset) < kPlaced;
    if (!camera || !hero || !following || follow->lookingAtGoblin || !hero->isStart || hero->isFinish ||
        StageResult(world) != "running") {
        // Forgotten whenever play is interrupted, or a strand that ended during the bomber shot
        // would be counted as a release on the first frame measured afterwards.
        wasHanging_ = false;
        return;
    }
    const Picture picture{*camera};
    const sr::Vec3 at = target->Position();
    ++counts_.frames;

    const sr::Object* web = hero->currentWeb.Get();
    // Both the hinge and the strand are required; with only one of them the frame counts as not
    // hanging.
    const bool hanging = hero->hinge.Get() != nullptr && web != nullptr;
    if (hanging) {
        ++counts_.hanging;
        const auto* strand = web->GetComponent<game::WebStrand>();
        const sr::Object* fix = strand ? strand->fix.Get() : nullptr;
        // A strand without a stuck point still counts as hanging, so it lowers the stuck share.
        if (fix && picture.Shows(fix->GetTransform().Position())) ++counts_.stuckInView;
    } else if (wasHanging_) {
        // Reached just on the first measured frame off a strand, and the band is judged from the
        // hero's position in that frame.
        ++counts_.releases;
        if (NextBandShown(world, picture, at)) ++counts_.bandInView;
    }
    // Set after the branches above, which need the previous frame's value.
    wasHanging_ = hanging;

    const Figure figure = MeasureFigure(picture, *hero);
    counts_.figure.push_back(figure.share);
    counts_.figureLeast = std::min(counts_.figureLeast, figure.share);
    if (figure.share >= kFigureShare) ++counts_.figureTall;
    if (figure.inside) ++counts_.figureInView;

    if (const game::Hud* hud = hud_.Get()) {
        // A hero without a body is taken to be standing still.
        const sr::Vec3 velocity = hero->rigid ? hero->rigid->Velocity() : sr::Vec3{};
        const PathUnderButtons path =
            MeasurePathUnderButtons(world, *hud, *camera, at, velocity, kWidth, kHeight);
        if (path.ahead) ++counts_.pathAhead;
        if (path.hidden) ++counts_.pathHidden;
    }

    const game::PlayManager* manager = manager_.Get();
    if (const game::Goblin* bomber = manager ? manager->goblin.Get() : nullptr) {
        const sr::Vec3 position = bomber->GetTransform().Position();
        // Frames with the bomber farther off than kBomberNear are left out of both counts, so they
        // do not affect its share.
        if (sr::Distance(position, at) <= kBomberNear) {
            ++counts_.bomberNear;
            if (picture.Shows(position)) ++counts_.bomberInView;
        }
    }
}

nlohmann::json ViewMeasure::Summary() const {
    const ViewCounts& c = counts_;
    // A copy is sorted, so the counts keep the shares in frame order.
    std::vector<float> sorted = c.figure;
    std::sort(sorted.begin(), sorted.end());
    // With an even number of frames this is the upper of the two middle values: of 0.1, 0.2, 0.3
    // and 0.4 it gives 0.3.
    const float median = sorted.empty() ? 0 : sorted[sorted.size() / 2];
    // Counts, so that runs can be added up, and the shares of this run.
    return {{"frames", c.frames},
            {"hanging", c.hanging},
            {"stuckInView", c.stuckInView},
            {"releases", c.releases},
            {"bandInView", c.bandInView},
            {"figureTall", c.figureTall},
            {"figureInView", c.figureInView},
            {"bomberNear", c.bomberNear},
            {"bomberInView", c.bomberInView},
            {"stuckShare", Share(c.stuckInView, c.hanging)},
            {"bandShare", Share(c.bandInView, c.releases)},
            {"figureTallShare", Share(c.figureTall, c.frames)},
            {"figureInViewShare", Share(c.figureInView, c.frames)},
            {"figureLeast", c.frames > 0 ? c.figureLeast : 0.0f},
            {"figureMedian", median},
            {"bomberShare", Share(c.bomberInView, c.bomberNear)},
            {"pathAhead", c.pathAhead},
            {"pathHidden", c.pathHidden},
            {"pathHiddenShare",
             c.frames > 0 ? static_cast<double>(c.pathHidden) / static_cast<double>(c.frames) : 0.0}};
}

} // namespace app
