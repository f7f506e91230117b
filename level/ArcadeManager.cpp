#include "level/ArcadeManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Numbers.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "game/AudioManager.hpp"
#include "game/DesignerData.hpp"
#include "game/GameManager.hpp"
#include "game/Playing.hpp"
#include "hero/AISpider.hpp"
#include "hero/Spider.hpp"
#include "level/FollowTarget.hpp"
#include "level/Hud.hpp"
#include "street/EndlessColors.hpp"
#include "street/EndlessPart.hpp"
#include "street/SegmentMove.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

namespace game {
namespace {

constexpr int32_t kFirstPart = 1;

constexpr double kMaxInt = std::numeric_limits<int32_t>::max();
constexpr double kMinInt = std::numeric_limits<int32_t>::min();

/// A product or sum past the 32-bit range stops at its end: a long run with many pizzas must not
/// wrap its score round to a negative number.
int32_t Saturate(double v) {
    if (std::isnan(v)) return 0;
    if (v >= kMaxInt) return std::numeric_limits<int32_t>::max();
    if (v <= kMinInt) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

EndlessPart* Segment(const sr::Ref<sr::Object>& end) {
    return end ? end->GetComponent<EndlessPart>() : nullptr;
}

/// The world z of entry `index` of `points`, when the designer's data has it.
bool PointZ(const std::vector<sr::Ref<sr::Transform>>& points, int32_t index, float& z) {
    if (index < 0 || static_cast<size_t>(index) >= points.size() || !points[static_cast<size_t>(index)])
        return false;
    z = points[static_cast<size_t>(index)]->Position().z;
    return true;
}

} // namespace

void ArcadeManager::OnStart() {
    const bool allPoints = points.size() >= size_t(kLastPart - 1) &&
                           std::all_of(points.begin(), points.end(), [](const auto& p) { return bool(p); });
    CheckDesignerRefs("ArcadeManager", {{"hero template (spiderTemplates)", !spiderTemplates.empty()},
                                        {"spawn point (born)", bool(born)},
                                        {"first street segment (end1)", MovableSegment(end1)},
                                        {"second street segment (end2)", MovableSegment(end2)},
                                        {"part colours (endlessColors)", bool(endlessColors)},
                                        {"ends of parts 1 to 5 (points)", allPoints},
                                        {"HUD (hud)", bool(hud)},
                                        {"camera (cam)", bool(cam)}});
    StartArcade();
}

void ArcadeManager::RemoveHeroes() {
    sr::World& world = GetWorld();
    // Out of play at once, not only at the end of the frame: the physics steps still to come in
    // this frame must not let an old hero fall and fail the new run.
    auto remove = [&world](sr::Object& hero) {
        hero.SetActive(false);
        if (!hero.DestroyRequested()) world.Destroy(hero);
    };
    for (Spider* hero : world.FindAll<Spider>())
        if (!hero->GetComponent<AISpider>()) remove(hero->GetObject());
    // The run's hero may be switched off (the HUD's show-or-hide control), where a lookup misses it.
    if (tempspider) remove(*tempspider);
}

void ArcadeManager::StartArcade() {
    sr::World& world = GetWorld();
    if (end1) end1->SetActive(false);
    if (end2) end2->SetActive(false);
    RemoveHeroes();

    GameManager* manager = GameManager::manager.Get();
    int32_t character = manager ? manager->selectedChar : 0;
    if (character < 0 || static_cast<size_t>(character) >= spiderTemplates.size()) {
        // A save file can hold any number; a run without a hero would be worse than the first one.
        sr::Log::Write("StartArcade: no hero template " + std::to_string(character) + ", using 0");
        character = 0;
    }
    if (spiderTemplates.empty() || !born) return; // named once at the start
    sr::Object& hero = world.Instantiate(spiderTemplates[static_cast<size_t>(character)], born->Position(),
                                         sr::Quat::Identity());
    tempspider = &hero;
    spider = hero.GetComponent<Spider>();
    if (spider) spider->isEndless = true;

    if (cam)
        if (auto* follow = cam->GetComponent<FollowTarget>()) follow->target = &hero.GetTransform();
    if (hud) {
        hud->canSwi = false;
        if (spider && spider->webAngleObj) hud->FindWebAngleObj(*spider->webAngleObj);
        hud->ShowPowerSli(false);
        hud->ShowInventory();
        hud->endOverShowed = false;
        hud->StarsLevel(kFirstPart);
    }
    score = 0;
    time = 0;
    partNum = kStartPart;
    carpan = 1;

    // A restart takes both segments back with their rows of buildings; what the last run left of
    // pickups and obstacles goes, so the new run's street is laid as a fresh one's: the first pass
    // of each segment brings pickups only, the later ones obstacles too.
    EndlessPart* first = Segment(end1);
    EndlessPart* second = Segment(end2);
    for (EndlessPart* segment : {first, second}) {
        if (!segment) continue;
        segment->StartPos();
        segment->ClearTakes();
        segment->passFirstCreate = false;
    }
    if (end1) end1->SetActive(true);
    if (first) first->SpiderFind(hero.GetTransform());
    if (second) second->SpiderFind(hero.GetTransform());
    if (first) LayPass(*first);

    PointDistance(kFirstPart);
    SetPlaying(world, 1, true, "StartArcade");
    const sr::Vec3 at = hero.GetTransform().Position();
    sr::Trace::Event(world, "arcade run started", {{"character", character}, {"born", {at.x, at.y, at.z}}});
}

int32_t ArcadeManager::PartAt(float z) const {
    float end = 0;
    for (int32_t part = kFirstPart; part < kLastPart; ++part)
        if (PointZ(points, part - 1, end) && z < end) return part;
    return kLastPart;
}

void ArcadeManager::LayPass(EndlessPart& segment) {
    if (!partStreets.empty()) {
        // The part of the middle of the stretch the pickups and obstacles are scattered over.
        const float originZ = segment.GetTransform().Position().z;
        const float nearZ = segment.takesStartPos ? segment.takesStartPos->Position().z : originZ;
        const float farZ = segment.takesEndPos ? segment.takesEndPos->Position().z : nearZ;
        const auto part = static_cast<size_t>(PartAt((nearZ + farZ) * 0.5f));
        const ArcadePartStreet& street = partStreets[std::min(part - 1, partStreets.size() - 1)];
        const float originY = segment.GetTransform().Position().y;
        segment.obsCount = street.obstacles;
        segment.obsMinY = street.minY - originY;
        segment.obsMaxY = street.maxY - originY;
        if (!obstacleKinds.empty()) {
            const auto kinds = std::clamp<ptrdiff_t>(street.obstacleKinds, 1, std::ssize(obstacleKinds));
            segment.obsPre.assign(obstacleKinds.begin(), obstacleKinds.begin() + kinds);
        }
    }
    segment.CreateBuilds(true);
}

void ArcadeManager::PointDistance(int32_t num) {
    if (partNum == kLastPart) return;
    float from = 0, to = 0;
    const bool range = partNum == kStartPart ? (born && PointZ(points, 0, to))
                                             : (PointZ(points, num - 2, from) && PointZ(points, num - 1, to));
    if (partNum == kStartPart && born) from = born->Position().z;
    if (hud) {
        if (range) hud->MinimapValues(from, to);
        hud->StarsLevel(num);
    }
    if (!endlessColors || num < 1) return;
    const auto index = static_cast<size_t>(num - 1);
    if (cam && index < endlessColors->camColors.size())
        cam->backgroundColor = endlessColors->camColors[index];
    if (index < endlessColors->fogColors.size())
        if (auto* render = GetWorld().GetSystem<sr::RenderSystem>())
            render->Settings().fogColor = endlessColors->fogColors[index];
}

void ArcadeManager::LevelUp(int32_t num) {
    if (hud)
        if (auto* effects = hud->GetComponent<AudioManager>()) effects->PlayThisSound(kEffectCoin);
    partNum = num;
    carpan = Saturate(static_cast<double>(carpan) * num);
    sr::Trace::Event(GetWorld(), "part entered", {{"part", num}, {"carpan", carpan}});
    sr::Trace::Event(GetWorld(), "multiplier changed", {{"carpan", carpan}, {"by", "part"}});
    PointDistance(num);
}

void ArcadeManager::AddCarpan(int32_t amount) {
    carpan = Saturate(static_cast<double>(carpan) + amount);
    sr::Trace::Event(GetWorld(), "multiplier changed", {{"carpan", carpan}, {"by", "pizza"}});
}

void ArcadeManager::OnLateUpdate() {
    if (hud) hud->ScoreText(score, carpan);
    // Only a hero in play and on screen earns: hidden by the HERO button, he neither moves nor
    // scores until he is shown again.
    if (!spider || !spider->isStart || !spider->GetObject().ActiveInHierarchy()) return;
    time += GetWorld().GetTime().frameDelta;
    score = Saturate(sr::RoundHalfEven(static_cast<double>(carpan) * static_cast<double>(time)));
}

void ArcadeManager::EndContinue(bool firstOne) {
    if (waitForMidPass) return;
    // The moved segment takes its row of buildings along; the pickups and obstacles the hero has
    // passed go with the move, so the street holds two passes' worth however long a run lasts.
    EndlessPart* segment = MoveSegmentAhead(firstOne ? end2 : end1, firstOne ? end1 : end2, false);
    if (!segment) return; // named once at the start
    segment->ClearTakes();
    LayPass(*segment);
    waitForMidPass = true;
    Invoke(&ArcadeManager::EnableWaitPass, kMidPassWait);
}

void ArcadeManager::EnableWaitPass() {
    waitForMidPass = false;
}

} // namespace game
