#include "content/street/TutorialStreet.hpp"

#include "content/street/Buildings.hpp"
#include "content/street/Props.hpp"
#include "content/street/StreetTuning.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "street/Triggerer.hpp"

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

// Pickups along the hero's path, at about the height he swings at.
struct Pickup {
    int kind; // 0 coin, 1 shield, 2 coil, 3 question mark
    float z, y;
};
constexpr std::array<Pickup, 12> kPickups{{
    {0, 60, 30},
    {0, 64, 30},
    {0, 68, 30},
    {1, 140, 32},
    {0, 210, 28},
    {0, 214, 28},
    {2, 300, 32},
    {3, 380, 30},
    {0, 450, 30},
    {0, 454, 30},
    {0, 458, 30},
    {3, 530, 32},
}};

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
    const std::array<const sr::ObjectTemplate*, 4> kinds{&CoinTemplate(), &ShieldTemplate(), &CoilTemplate(),
                                                         &QuesMarkTemplate()};
    for (const Pickup& p : kPickups)
        world.Instantiate(*kinds[static_cast<size_t>(p.kind)], {kHeroPlaneX, p.y, p.z}, sr::Quat::Identity(),
                          pickups);

    sr::Object& finish =
        world.Instantiate(MarkerTemplate(game::Triggerer::kFinish, kFinishSize),
                          {kHeroPlaneX, kFinishSize.y * 0.5f, kFinishZ}, sr::Quat::Identity(), root);
    finish.SetName("FinishMarker");
}

} // namespace content
