/*
 * Reads a running scene and turns it into JSON for the run report, leaving the world as it was.
 * The HUD anchors most of it: its panels, tested in a fixed order, give the stage's result, and
 * its spider is the first choice for the player's hero. StageClock carries that result from one
 * frame to the next, so its times are right only if Update runs after each frame. AddGameState
 * needs no such history and can be called at any moment.
 */
#include "app/GameReport.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/GameManager.hpp"
#include "hero/AISpider.hpp"
#include "hero/Spider.hpp"
#include "level/ArcadeManager.hpp"
#include "level/Hud.hpp"
#include "level/PlayManager.hpp"

namespace app {
namespace {
// Always three numbers in the order x, y, z; GameSession::End reads the hero's position back by
// these indices.
nlohmann::json Vector(sr::Vec3 v) {
    return nlohmann::json::array({v.x, v.y, v.z});
}
} // namespace

std::string StageResult(const sr::World& world) {
    return StageResult(world.FindFirst<game::Hud>());
}

const game::Spider* PlayersHero(const sr::World& world) {
    if (const game::Hud* hud = world.FindFirst<game::Hud>())
        if (const game::Spider* hero = hud->spider.Get()) return hero;
    const std::vector<game::Spider*> heroes = world.FindAll<game::Spider>();
    return heroes.empty() ? nullptr : heroes.back();
}

// The first panel found showing decides, so the order ranks them: when the run-over panel and a
// failure panel are both up, the result is "over", the one StageEnds needs to end an arcade run. A
// null panel reference counts as not shown.
std::string StageResult(const game::Hud* hud) {
    if (!hud) return "running";
    auto shown = [](const sr::Ref<sr::Object>& panel) { return panel && panel->ActiveInHierarchy(); };
    if (shown(hud->nextPanel)) return "finished";
    if (shown(hud->arcOver)) return "over";
    if (shown(hud->levelFail) || shown(hud->youLoseP) || shown(hud->arcFail)) return "failed";
    return "running";
}

// In an arcade run even "finished" does not end the stage. A null HUD takes the second return.
bool StageEnds(const game::Hud* hud, const std::string& result) {
    if (hud && hud->isArcade) return result == "over";
    return result != "running";
}

void StageClock::Update(const sr::World& world) {
    const double now = world.GetTime().time;
    // A scene has one HUD; a new one is looked for only once the last has gone with its scene
    // (a search walks every component, too dear for every frame of a long run).
    game::Hud* hud = hud_.Get();
    if (!hud) {
        hud = world.FindFirst<game::Hud>();
        // With no HUD in the scene, the last stage's times and result stay readable until the next
        // HUD appears.
        if (!hud) return;
        *this = StageClock();
        // Set after the reset, which clears hud_ along with the times and the result.
        hud_ = hud;
    }
    if (!started_)
        if (const game::Spider* hero = PlayersHero(world); hero && hero->isStart) {
            // Latched for the whole stage: a later change of isStart does not move the start.
            started_ = true;
            start_ = now;
        }
    // A continue takes a failed stage back to running; its end is then the next panel's.
    std::string shown = StageResult(hud);
    // Only the step from "running" to a result sets the end, so "failed" turning into "over" keeps
    // the earlier moment. Example: start at 2 s, failure at 10 s, continued at 12 s, finished at
    // 30 s. The end moves from 10 to 30 and Seconds gives 28, the wait on the failure panel
    // included.
    if (shown != "running" && result_ == "running") end_ = now;
    result_ = std::move(shown);
}

double StageClock::Seconds(const sr::World& world) const {
    if (!started_) return 0;
    return (result_ == "running" ? world.GetTime().time : end_) - start_;
}

// A part the scene lacks leaves its key out instead of writing null, so readers must test for the
// key first, as GameSession::End does with "hero".
void AddGameState(const sr::World& world, nlohmann::json& report) {
    report["timeScale"] = world.GetTime().timeScale;
    const game::GameManager* gm = game::GameManager::manager.Get();
    if (gm) {
        report["manager"] = {{"tutoDone", gm->tutoDone},
                             {"endlessDoneCount", gm->endlessDoneCount},
                             {"coins", gm->coins},
                             {"shields", gm->shields},
                             {"coils", gm->coils},
                             {"playing", gm->playing},
                             {"highScore", gm->highScore},
                             {"lastLevel", gm->lastLevel},
                             {"selectedLevel", gm->selectedLevel}};
    }
    // The layout as the player sees it: every shown control and where it lies in the window.
    if (const auto* ui = world.GetSystem<sr::ui::UiSystem>()) {
        nlohmann::json& controls = report["controls"];
        // Makes an empty layout read as [] where the fresh key would otherwise be null.
        controls = nlohmann::json::array();
        for (const auto& [control, rect] : ui->ShownControls())
            controls.push_back(
                {{"name", control->Name()}, {"rect", {rect.x, rect.y, rect.width, rect.height}}});
    }
    if (const game::Spider* player = PlayersHero(world)) {
        const game::Spider& hero = *player;
        // A hero without a body is reported with zero velocity.
        const sr::RigidBody* body = hero.rigid.Get();
        report["hero"] = {{"position", Vector(hero.GetTransform().Position())},
                          {"velocity", Vector(body ? body->Velocity() : sr::Vec3{})},
                          {"isStart", hero.isStart},
                          {"isFinish", hero.isFinish},
                          {"power", hero.power},
                          {"throwAngle", hero.throwAngle},
                          {"hingeAngle", hero.hingeAngle}};
    }
    if (const game::Hud* hud = world.FindFirst<game::Hud>())
        report["hud"] = {
            {"shields", hud->run.Shields()}, {"coils", hud->run.Coils()}, {"canSwi", hud->canSwi}};
    if (const game::ArcadeManager* arcade = world.FindFirst<game::ArcadeManager>()) {
        nlohmann::json& a = report["arcade"];
        a = {{"score", arcade->score},
             {"carpan", arcade->carpan},
             {"partNum", arcade->partNum},
             {"time", arcade->time}};
        // The rival's race: how far ahead of the player's hero (negative: behind).
        if (const game::AISpider* rival = world.FindFirst<game::AISpider>()) {
            // The rival is measured along z against the arcade manager's own spider, not the hero
            // PlayersHero picks: rival at z 120 and hero at 100 give 20. Without that spider,
            // "ahead" is left out.
            const sr::Vec3 at = rival->GetTransform().Position();
            a["rival"] = {{"position", Vector(at)}, {"playing", rival->playing}};
            if (const game::Spider* hero = arcade->spider.Get())
                a["rival"]["ahead"] = at.z - hero->GetTransform().Position().z;
        }
    }
    if (const game::PlayManager* pm = world.FindFirst<game::PlayManager>()) {
        report["level"] = {{"finishDis", pm->finishDis}, {"levelFinished", pm->levelFinished}};
        // The same two values as under "manager", repeated beside the level's own fields.
        if (gm) {
            report["level"]["tutoDone"] = gm->tutoDone;
            report["level"]["endlessDoneCount"] = gm->endlessDoneCount;
        }
    }
}

} // namespace app
