#include "level/PlayManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "engine/render/RenderSystem.hpp"
#include "game/GameManager.hpp"
#include "game/Playing.hpp"
#include "goblin/Goblin.hpp"
#include "goblin/GoblinHud.hpp"
#include "hero/Spider.hpp"
#include "level/FollowTarget.hpp"
#include "level/GoblinEndless.hpp"
#include "level/Hud.hpp"
#include "street/BackBuildingsManager.hpp"
#include "street/Elevator.hpp"
#include "street/EndlessPart.hpp"
#include "street/Portal.hpp"

#include <array>
#include <string>

namespace game {
namespace {

// Stages 0 to 9 as the designer tuned them; the distances do not grow steadily on purpose.
constexpr std::array<StageRow, 10> kStages{{
    {600, 0, 0},
    {1000, 4, 6},
    {2500, 10, 15},
    {1200, 13, 18},
    {1400, 15, 20},
    {2000, 18, 23},
    {800, 20, 25},
    {4500, 20, 25},
    {2000, 22, 27},
    {3000, 24, 29},
}};
// From stage 10 on the finish lies 500 units further per stage.
constexpr int32_t kLongStageStep = 500;
constexpr StageRow kLongStageBounds{0, 26, 31};

// The bomber starts this far behind the hero's spawn point, and the portal this far ahead of him.
constexpr float kGoblinBehind = 30.0f;
constexpr float kPortalAhead = 20.0f;
// The camera's bomber shot follows the hero's first push after this many seconds.
constexpr float kGoblinShotDelay = 1.0f;

enum LevelChild : size_t { kSpawnRoof = 0, kBuildings = 1, kPickups = 2, kFinishMarker = 3 };

sr::Object* ChildObject(sr::Object& root, size_t index) {
    sr::Transform* child = root.GetTransform().GetChild(index);
    return child ? &child->GetObject() : nullptr;
}

} // namespace

std::optional<StageRow> StageFor(int32_t endlessDoneCount) {
    if (endlessDoneCount < 0) return std::nullopt;
    if (endlessDoneCount < static_cast<int32_t>(kStages.size()))
        return kStages[static_cast<size_t>(endlessDoneCount)];
    StageRow row = kLongStageBounds;
    // Computed wide: the count comes from a save file and must not overflow the distance.
    int64_t distance = int64_t{kLongStageStep} * endlessDoneCount + kLongStageStep;
    row.finishDis = static_cast<int32_t>(std::min<int64_t>(distance, INT32_MAX));
    return row;
}

bool PlayManager::OnEndlessStreet() {
    const GameManager* manager = GameManager::Shared("PlayManager::OnEndlessStreet");
    return manager && manager->tutoDone;
}

void PlayManager::OnStart() {
    // A save file edited by hand can hold a negative count. No stage has that number: the finish
    // would stay at the spawn point with its coins. It counts as no stage finished.
    GameManager* manager = GameManager::Shared("PlayManager::OnStart");
    if (!manager) return;
    int32_t& count = manager->endlessDoneCount;
    if (count < 0) {
        sr::Log::Write("PlayManager: endlessDoneCount " + std::to_string(count) + " is below 0; taken as 0");
        count = 0;
    }
    // The stage's size, and the obstacles each laying pass of the street segments gets.
    if (std::optional<StageRow> stage = StageFor(count)) {
        finishDis = stage->finishDis;
        if (endlessPart) endlessPart->SetObscount(stage->minObstacles, stage->maxObstacles);
        if (endlessPart2) endlessPart2->SetObscount(stage->minObstacles, stage->maxObstacles);
    }
    // The finish object moves to the stage's distance.
    if (finishO) {
        sr::Vec3 p = finishO->Position();
        finishO->SetPosition({p.x, p.y, static_cast<float>(finishDis)});
    }
    // The street: the tutorial one, in fog, until the first stage is finished.
    bool endless = OnEndlessStreet();
    if (tutoLevel) tutoLevel->SetActive(!endless);
    if (endlessLevel) endlessLevel->SetActive(endless);
    sr::Object* level = endless ? endlessLevel.Get() : tutoLevel.Get();
    if (!endless)
        if (auto* render = GetWorld().GetSystem<sr::RenderSystem>()) render->Settings().fog = true;
    if (!level) {
        sr::Log::Write("PlayManager: the level scene has no level root");
        return;
    }
    // The parts of the chosen street, by child index.
    sr::Object* roof = ChildObject(*level, kSpawnRoof);
    sr::Transform* spawn = roof ? roof->GetTransform().GetChild(0) : nullptr;
    sr::Object* finish = ChildObject(*level, kFinishMarker);
    bornPos = spawn;
    builds = ChildObject(*level, kBuildings);
    takes = ChildObject(*level, kPickups);
    finPos = finish ? &finish->GetTransform() : nullptr;
    if (backBuildings && bornPos && finPos)
        backBuildings->FindStartAndEndPos(bornPos->Position().z, finPos->Position().z);
    sr::Trace::Event(GetWorld(), "stage set up",
                     {{"finishDis", finishDis},
                      {"endlessDoneCount", manager->endlessDoneCount},
                      {"street", endless ? "endless" : "tutorial"}});
    StartGame();
}

void PlayManager::StartGame() {
    if (!spiderP || !bornPos) {
        sr::Log::Write("StartGame: the level has no hero template or spawn point");
        return;
    }
    // A start over drops the bomber shot of the run before, whether its second is still to come
    // (the level driver's only delayed call) or the camera is showing it: the shot belongs to the
    // new hero's first push.
    CancelInvokes();
    if (mainCam) mainCam->CancelGoblinShot();
    // A new hero; one spawned earlier stays where he is.
    sr::Object& hero = GetWorld().Instantiate(spiderP, bornPos->Position(), sr::Quat::Identity());
    tempSpider = &hero;
    spider = hero.GetComponent<Spider>();
    // On the endless street the chase street starts (again) and the bomber is made again,
    // behind the spawn point.
    if (OnEndlessStreet()) {
        if (goblinHud) goblinHud->ResetForNewRun();
        if (goblinEndless) goblinEndless->StartArcade(hero.GetTransform());
        if (goblinP) {
            if (tempGoblin) GetWorld().Destroy(*tempGoblin);
            sr::Vec3 behind = bornPos->Position() - sr::Vec3{0, 0, kGoblinBehind};
            tempGoblin = &GetWorld().Instantiate(goblinP, behind, sr::Quat::Identity());
            goblin = tempGoblin->GetComponent<Goblin>();
            if (goblinHud) goblinHud->goblinTr = &tempGoblin->GetTransform();
            if (goblin) goblin->bombWarning = goblinHud;
        }
    }
    // No swing until the hero allows it; his web-angle indicator waits for the power button.
    if (hud) {
        hud->canSwi = false;
        hud->webAngleO = spider ? spider->webAngleObj : sr::Ref<sr::Object>();
        if (hud->webAngleO) hud->webAngleO->SetActive(false);
    }
    if (floor) floor->SetActive(true);
    // Every catch box of the street follows the new hero.
    elevators.clear();
    if (builds)
        for (Elevator* elevator : builds->GetComponentsInChildren<Elevator>(true)) {
            elevators.push_back(elevator);
            elevator->FindSpider(hero.GetTransform());
        }
    // Pickups taken in an earlier attempt come back.
    if (takes)
        for (sr::Transform* pickup : takes->GetTransform().Children())
            pickup->GetObject().SetActive(true);
    if (mainCam) mainCam->target = &hero.GetTransform();
    SetPlaying(GetWorld(), 1, true, "StartGame");
    sr::Trace::Event(GetWorld(), "hero spawned",
                     {{"position", {bornPos->Position().x, bornPos->Position().y, bornPos->Position().z}}});
}

void PlayManager::StartGoblin() {
    if (!OnEndlessStreet()) return;
    if (goblinHud && tempSpider && finishO) goblinHud->StartGameOn(tempSpider->GetTransform(), *finishO);
    Invoke(&PlayManager::StartGlidinGoblin, kGoblinShotDelay);
}

void PlayManager::CreateObs() {
    // The hero's first push: the street ahead of him starts with its free stretch.
    const float heroZ = tempSpider ? tempSpider->GetTransform().Position().z : 0;
    for (EndlessPart* part : {endlessPart.Get(), endlessPart2.Get()}) {
        if (!part) continue;
        part->KeepStartFree(heroZ);
        part->CreateObs();
    }
}

bool PlayManager::RunStartsAgain() {
    if (!tutoLevel || !tutoLevel->ActiveInHierarchy()) return false;
    StartGame();
    return true;
}

bool PlayManager::FinishClaimed() {
    if (levelFinished) return false;
    levelFinished = true;
    return true;
}

void PlayManager::RunUpStarted() {
    CreateObs();
    StartGoblin();
}

void PlayManager::EndContinue(bool firstOne) {
    if (goblinEndless) goblinEndless->EndContinue(firstOne);
}

void PlayManager::IsGoblinStop(bool isStop) {
    if (OnEndlessStreet() && goblin) goblin->SetPlaying(!isStop);
}

void PlayManager::StartGlidinGoblin() {
    if (goblin && tempSpider) goblin->StartGlidin(tempSpider->GetTransform());
    if (mainCam) mainCam->LookAtToGoblin();
}

void PlayManager::CreatePortal(sr::Transform& spiderT) {
    if (!portalP) return;
    tempPortal = &GetWorld().Instantiate(portalP, spiderT.Position() + sr::Vec3{0, 0, kPortalAhead},
                                         sr::Quat::Identity());
    if (auto* portal = tempPortal->GetComponent<Portal>()) portal->SuckSpider(spiderT);
}

} // namespace game
