#include "content/street/TutorialStreet.hpp"

#include "content/street/Buildings.hpp"
#include "content/street/Props.hpp"
#include "content/street/StreetTuning.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "street/Triggerer.hpp"
#include "tutorial/TutorialSc.hpp"

#include <array>
#include <memory>

namespace content {
namespace {

using namespace street;

// The row of catch buildings: where each starts along the street, its width, height and look.
// Gaps of 4 to 7 units; the first building stands behind the spawn roof so the first throw after
// the leap finds it.
struct Placed {
    float startZ, width, height;
    int style;
};
constexpr std::array<Placed, 22> kBuildings{{
    {-14, 34, 80, 0}, {25, 26, 88, 1},  {56, 30, 76, 2},  {90, 22, 84, 3},  {117, 32, 92, 0},
    {154, 24, 78, 1}, {183, 28, 86, 2}, {215, 30, 74, 3}, {250, 26, 90, 0}, {281, 34, 82, 1},
    {320, 22, 78, 2}, {347, 30, 88, 3}, {382, 26, 76, 0}, {413, 32, 84, 1}, {450, 24, 92, 2},
    {479, 28, 80, 3}, {512, 30, 86, 0}, {547, 26, 78, 1}, {578, 32, 90, 2}, {615, 30, 82, 3},
    {650, 28, 88, 0}, {683, 30, 78, 1},
}};
constexpr float kBuildingDepth = 16;

// Pickups along the hero's path, at about the height he swings at. The first of each kind that has
// a lesson catches him at any height he swings at as he passes it (a column, kLessonCatch), so a
// newcomer meets its lesson however high he climbs (a steady rhythm of presses climbs from 25 to
// 47 along the street); the rest catch within their own small radius.
enum Kind { kCoin, kShield, kCoil, kQuesMark, kFlight, kPizza };
struct Pickup {
    Kind kind;
    float z, y;
    bool lesson = false;
};
constexpr sr::Vec3 kLessonCatch{3, 60, 3};
constexpr std::array<Pickup, 15> kPickups{{
    {kCoin, 60, 27, true},
    {kCoin, 64, 30},
    {kCoin, 68, 30},
    {kShield, 150, 30, true},
    {kCoin, 210, 28},
    {kCoin, 214, 28},
    {kCoil, 300, 35, true},
    {kFlight, 340, 37, true},
    {kQuesMark, 390, 30},
    {kCoin, 450, 30},
    {kCoin, 454, 30},
    {kCoin, 458, 30},
    {kPizza, 490, 42, true},
    {kQuesMark, 530, 32},
    {kCoin, 560, 28},
}};

// Lessons the street gives where they are needed: the last tip of the swing lesson goes once the
// hero is on his way, the air jump comes before the first shield, the trick before the kick, and
// the kick lesson stands before the street's one obstacle (the shield just taken saves a newcomer
// who kicks too late). Markers are walls across the hero's plane, as high as anyone swings.
struct LessonMarker {
    int32_t trigNum;
    float z;
};
constexpr std::array<LessonMarker, 4> kLessonMarkers{{
    {game::Triggerer::kFirstLessonMarker + game::kJumpButtonLesson, 100},
    {game::Triggerer::kTutorialStep, 120},
    {game::Triggerer::kFirstLessonMarker + game::kTrickLesson, 190},
    {game::Triggerer::kFirstLessonMarker + game::kKickLesson, 235},
}};
constexpr sr::Vec3 kLessonMarkerSize{12, 200, 2};
constexpr sr::Vec3 kObstacleAt{kHeroPlaneX, 33, 262};

// The finish marker: a wall of trigger across the hero's plane, as high as anyone flies.
constexpr sr::Vec3 kFinishSize{12, 200, 2};

const sr::Color kRoofColor{0.45f, 0.42f, 0.4f};

sr::Object& Part(sr::World& world, const char* name, sr::Object& parent) {
    return world.CreateObject(name, &parent);
}

void SpawnRoof(sr::World& world, sr::Object& root) {
    sr::Object& roof = Part(world, "SpawnRoof", root);
    roof.GetTransform().SetPosition({kHeroPlaneX, kSpawnRoofTop - kSpawnRoofSize.y * 0.5f, 0});
    // The roof is solid: the hero stands on it until he leaps.
    roof.AddComponent<sr::BoxCollider>(sr::BoxColliderDef{.size = kSpawnRoofSize});
    // Its building below it, down to the street.
    static const sr::MeshPtr mesh = [] {
        sr::MeshBuilder b;
        b.Add(sr::meshes::Box(kSpawnRoofSize), {.color = kRoofColor});
        b.Add(sr::meshes::Box({kSpawnRoofSize.x - 1, kSpawnRoofTop, kSpawnRoofSize.z - 1}),
              {.position = {0, -kSpawnRoofTop * 0.5f, 0}, .color = {0.6f, 0.56f, 0.5f}});
        return b.Share();
    }();
    roof.AddComponent<sr::MeshRenderer>(mesh, sr::Material());
    // Child 0: where the hero appears, his feet just above the roof.
    Part(world, "BornPos", roof)
        .GetTransform()
        .SetPosition({kHeroPlaneX, kSpawnRoofTop + kSpawnAboveRoof, 0});
}

} // namespace

void BuildTutorialStreet(sr::World& world, sr::Object& root) {
    SpawnRoof(world, root);

    sr::Object& buildings = Part(world, "Buildings", root);
    for (const Placed& b : kBuildings) {
        const sr::ObjectTemplate tpl = BuildingTemplate(
            {.height = b.height, .width = b.width, .depth = kBuildingDepth, .style = b.style});
        world.Instantiate(tpl, {kTopLineX, 0, b.startZ + b.width * 0.5f}, sr::Quat::Identity(), buildings);
    }

    sr::Object& pickups = Part(world, "Pickups", root);
    const std::array<const sr::ObjectTemplate*, 6> kinds{&CoinTemplate(),   &ShieldTemplate(),
                                                         &CoilTemplate(),   &QuesMarkTemplate(),
                                                         &FlightTemplate(), &PizzaTemplate()};
    for (const Pickup& p : kPickups) {
        sr::Object& pickup = world.Instantiate(*kinds[static_cast<size_t>(p.kind)], {kHeroPlaneX, p.y, p.z},
                                               sr::Quat::Identity(), pickups);
        if (!p.lesson) continue;
        if (auto* small = pickup.GetComponent<sr::SphereCollider>()) small->SetEnabled(false);
        pickup.AddComponent<sr::BoxCollider>(sr::BoxColliderDef{.size = kLessonCatch, .isTrigger = true});
    }
    // Under the pickups, so a hero spawned after a fall finds the obstacle back too.
    world.Instantiate(ObstacleTemplate(), kObstacleAt, sr::Quat::Identity(), pickups);

    sr::Object& finish =
        world.Instantiate(MarkerTemplate(game::Triggerer::kFinish, kFinishSize),
                          {kHeroPlaneX, kFinishSize.y * 0.5f, kFinishZ}, sr::Quat::Identity(), root);
    finish.SetName("FinishMarker");
    // After the four parts the level driver finds by their place.
    sr::Object& lessons = Part(world, "LessonMarkers", root);
    for (const LessonMarker& m : kLessonMarkers)
        world.Instantiate(MarkerTemplate(m.trigNum, kLessonMarkerSize),
                          {kHeroPlaneX, kLessonMarkerSize.y * 0.5f, m.z}, sr::Quat::Identity(), lessons);
}

} // namespace content
