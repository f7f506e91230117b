#include "content/level/LevelScene.hpp"

#include "content/hero/HeroTemplates.hpp"
#include "content/level/LevelHud.hpp"
#include "content/menu/SoundPlayers.hpp"
#include "content/street/Props.hpp"
#include "content/street/StreetTuning.hpp"
#include "content/street/TutorialStreet.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/GameManager.hpp"
#include "game/RandomMusic.hpp"
#include "level/CameraSize.hpp"
#include "level/FollowTarget.hpp"
#include "level/Hud.hpp"
#include "level/PlayManager.hpp"
#include "street/Triggerer.hpp"

#include <memory>

namespace content::level {
namespace {

using street::kHeroPlaneX;

// The side view: the camera stands on the +x side of the hero and looks toward -x (yaw 270), a
// little from above. From 24 units away a 60 degree lens shows about 28 units of height and 49 of
// street; 9 units ahead of the hero puts him left of the middle with the buildings he throws at
// in view. The yaw must stay above 240 for the bomber shot to turn.
constexpr sr::Vec3 kCameraOffset{24, 5, 9};
constexpr sr::Vec3 kCameraAngles{10, 270, 0};
constexpr sr::Color kSky{0.55f, 0.72f, 0.9f, 1};
// Afternoon sun from above the camera's left shoulder, lighting the building fronts.
constexpr sr::Vec3 kSunAngles{45, 240, 0};

// The street floor: its top at y 0, wide enough for the building rows and long enough for the
// tutorial street and the first stretch of the endless one.
constexpr sr::Vec3 kFloorSize{160, 1, 1600};
constexpr sr::Vec3 kFloorCentre{0, -0.5f, 700};
constexpr sr::Color kFloorColor{0.3f, 0.31f, 0.34f, 1};

// The fall zone lies under the street and reaches 1.5 units above it, so a falling hero meets it
// before his feet touch the floor. It spans the hero's plane well to either side, along the whole
// floor.
constexpr sr::Vec3 kFallZoneSize{40, 6, 1600};
constexpr sr::Vec3 kFallZoneCentre{kHeroPlaneX, 1.5f - kFallZoneSize.y * 0.5f, 700};

// The endless street starts on a roof like the tutorial's, its finish a wall of trigger across
// the hero's plane that the level driver moves to the stage's distance.
constexpr sr::Vec3 kFinishWall{12, 200, 2};
constexpr sr::Color kRoofColor{0.45f, 0.42f, 0.4f, 1};

sr::Object& Named(sr::World& world, const char* name, sr::Object* parent = nullptr) {
    return world.CreateObject(name, parent);
}

game::FollowTarget& MakeCamera(sr::World& world) {
    sr::Object& o = Named(world, "Main Camera");
    o.GetTransform().SetEulerAngles(kCameraAngles);
    o.AddComponent<sr::Camera>().backgroundColor = kSky;
    o.AddComponent<game::CameraSize>();
    auto& follow = o.AddComponent<game::FollowTarget>();
    follow.offset = kCameraOffset;
    return follow;
}

sr::Object& MakeFloor(sr::World& world) {
    sr::Object& floor = Named(world, "Floor");
    floor.GetTransform().SetPosition(kFloorCentre);
    floor.AddComponent<sr::MeshRenderer>(std::make_shared<const sr::Mesh>(sr::meshes::Box(kFloorSize)),
                                         sr::Material(kFloorColor));
    floor.AddComponent<sr::BoxCollider>(sr::BoxColliderDef{.size = kFloorSize});
    return floor;
}

/// The endless street's root: its start roof, the empty rows that the street segments fill, its
/// finish marker, the two segments and the finish wall (returned) that the level driver moves.
sr::Object& MakeEndlessStreet(sr::World& world, sr::Object& root) {
    sr::Object& roof = Named(world, "SpawnRoof", &root);
    roof.GetTransform().SetPosition(
        {kHeroPlaneX, street::kSpawnRoofTop - street::kSpawnRoofSize.y * 0.5f, 0});
    roof.AddComponent<sr::BoxCollider>(sr::BoxColliderDef{.size = street::kSpawnRoofSize});
    roof.AddComponent<sr::MeshRenderer>(
        std::make_shared<const sr::Mesh>(sr::meshes::Box(street::kSpawnRoofSize)), sr::Material(kRoofColor));
    Named(world, "BornPos", &roof)
        .GetTransform()
        .SetPosition({kHeroPlaneX, street::kSpawnRoofTop + street::kSpawnAboveRoof, 0});
    Named(world, "Buildings", &root);
    Named(world, "Pickups", &root);
    // Where the background rows end; the stage's own finish is the wall below.
    Named(world, "FinishMarker", &root).GetTransform().SetPosition({kHeroPlaneX, 0, street::kFinishZ});
    // The two street segments that leapfrog ahead of the hero; the segment generator fills them.
    Named(world, "EndlessPart", &root);
    Named(world, "EndlessPart2", &root);
    sr::Object& finish =
        world.Instantiate(MarkerTemplate(game::Triggerer::kFinish, kFinishWall),
                          {kHeroPlaneX, kFinishWall.y * 0.5f, street::kFinishZ}, sr::Quat::Identity(), root);
    finish.SetName("Finish");
    return finish;
}

} // namespace

void BuildLevelScene(sr::World& world) {
    sr::Object& sun = Named(world, "Sun");
    sun.GetTransform().SetEulerAngles(kSunAngles);
    sun.AddComponent<sr::Light>();
    game::FollowTarget& camera = MakeCamera(world);
    sr::Object& floor = MakeFloor(world);
    world
        .Instantiate(MarkerTemplate(game::Triggerer::kFallZone, kFallZoneSize), kFallZoneCentre,
                     sr::Quat::Identity())
        .SetName("FallZone");

    sr::Object& tuto = Named(world, "TutoLevel");
    BuildTutorialStreet(world, tuto);
    sr::Object& endless = Named(world, "EndlessLevel");
    sr::Object& finish = MakeEndlessStreet(world, endless);

    game::GameManager* manager = game::GameManager::manager.Get();
    menu::AddMusicPlayer(Named(world, "Music"), manager ? manager->mixer : nullptr);
    game::Hud& hud = BuildLevelHud(world);
    camera.hud = &hud;

    auto& pm = Named(world, "PlayManager").AddComponent<game::PlayManager>();
    pm.floor = &floor;
    pm.tutoLevel = &tuto;
    pm.endlessLevel = &endless;
    pm.portalP = PortalTemplate();
    pm.spiderP = HeroTemplate();
    pm.finishO = &finish.GetTransform();
    pm.hud = &hud;
    pm.mainCam = &camera;
    hud.playManager = &pm;
    sr::Trace::Event(world, "scene loaded", {{"scene", kLevelScene}});
}

} // namespace content::level
