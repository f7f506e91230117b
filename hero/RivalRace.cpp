/*
 * Keeps one rival per run: each frame it compares the arcade manager's hero with the remembered
 * one, replaces the rival for a new hero, and starts him once that hero has started.
 */
#include "hero/RivalRace.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "hero/AISpider.hpp"
#include "hero/Spider.hpp"
#include "street/ArcadeManager.hpp"

namespace game {

void RivalRace::OnUpdate() {
    if (!arcadeManager) return;
    Spider* hero = arcadeManager->spider.Get();
    // A run is known by its hero: a new hero means a new run.
    if (hero && hero != runHero.Get()) {
        // Remembered before the rival is made, so a missing template is logged once per hero, not
        // every frame.
        runHero = hero;
        NewRival();
    }
    if (rival && !rival->playing && hero && hero->isStart) rival->StartGame();
}

void RivalRace::NewRival() {
    sr::World& world = GetWorld();
    if (rival && !rival->GetObject().DestroyRequested()) world.Destroy(rival->GetObject());
    // Cleared before the check below, so a failed placement leaves no old rival to start.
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
