#include "level/RivalRace.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "hero/AISpider.hpp"
#include "hero/Spider.hpp"
#include "level/ArcadeManager.hpp"
#include "street/Elevator1.hpp"

#include <algorithm>

namespace game {
namespace {
// The race is traced once a second of play: heights and places of both, and the rival's lead.
constexpr float kSampleEvery = 1.0f;
} // namespace

void RivalRace::OnUpdate() {
    if (!arcadeManager) return;
    Spider* hero = arcadeManager->spider.Get();
    // A run is known by its hero: a new hero means a new run.
    if (hero && hero != runHero.Get()) {
        runHero = hero;
        NewRival();
    }
    if (rival && !rival->playing && hero && hero->isStart) {
        // The rival's catch boxes on the street keep their bands above him, as the player's do
        // above the player; those of a segment laid later get him from the probe that finds them.
        for (Elevator1* box : GetWorld().FindAll<Elevator1>())
            box->FindSpider(rival->GetTransform());
        rival->StartGame();
        rivalAhead_ = false;
        sampleClock_ = 0;
    }
    if (rival && rival->playing && hero && hero->isStart) WatchLead(*hero);
}

void RivalRace::WatchLead(const Spider& hero) {
    const sr::Vec3 them = rival->GetTransform().Position();
    const sr::Vec3 us = hero.GetTransform().Position();
    const float gap = them.z - us.z;
    sampleClock_ += GetWorld().GetTime().frameDelta;
    if (sampleClock_ >= kSampleEvery) {
        sampleClock_ -= kSampleEvery;
        sr::Trace::Event(GetWorld(), "race",
                         {{"hero", {us.y, us.z}}, {"rival", {them.y, them.z}}, {"gap", gap}});
    }
    KeepClose(gap);
    const bool ahead = gap > 0;
    if (ahead == rivalAhead_) return;
    rivalAhead_ = ahead;
    sr::Trace::Event(GetWorld(), "lead changed",
                     {{"leader", ahead ? "rival" : "player"}, {"z", hero.GetTransform().Position().z}});
}

void RivalRace::KeepClose(float gap) {
    Spider* body = rival ? rival->spider.Get() : nullptr;
    if (!body || closeGap <= 0) return;
    const float behind = std::clamp(-gap / closeGap, -1.0f, 1.0f); // 1 far behind, -1 far ahead
    const float mid = (leadPower + chasePower) * 0.5f;
    body->swingPower = mid + (chasePower - leadPower) * 0.5f * behind;
}

void RivalRace::NewRival() {
    sr::World& world = GetWorld();
    if (rival && !rival->GetObject().DestroyRequested()) world.Destroy(rival->GetObject());
    rival = nullptr;
    if (!rivalP || !born) {
        sr::Log::Write("RivalRace: no rival template or start line");
        return;
    }
    sr::Object& body = world.Instantiate(rivalP, born->Position(), sr::Quat::Identity());
    rival = body.GetComponent<AISpider>();
    const sr::Vec3 at = born->Position();
    sr::Trace::Event(world, "rival placed", {{"position", {at.x, at.y, at.z}}});
}

} // namespace game
