#include "content/level/LevelScene.hpp"

#include "content/game/ConnectionCheck.hpp"
#include "content/game/SoundPlayers.hpp"
#include "content/goblin/GoblinTemplates.hpp"
#include "content/hero/HeroTemplates.hpp"
#include "content/level/ChaseDisplay.hpp"
#include "content/level/Feedback.hpp"
#include "content/level/LevelHud.hpp"
#include "content/street/Backdrop.hpp"
#include "content/street/EndlessStreet.hpp"
#include "content/street/Props.hpp"
#include "content/street/StreetTuning.hpp"
#include "content/street/Traffic.hpp"
#include "content/street/TutorialStreet.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderSystem.hpp"
#include "game/GameManager.hpp"
#include "game/RandomMusic.hpp"
#include "game/Scenes.hpp"
#include "goblin/GoblinHud.hpp"
#include "level/CameraSize.hpp"
#include "level/FollowTarget.hpp"
#include "level/GoblinEndless.hpp"
#include "level/Hud.hpp"
#include "level/PlayManager.hpp"
#include "street/BackBuildingsManager.hpp"
#include "street/CarManager.hpp"
#include "street/EndlessPart.hpp"
#include "street/MoveObj.hpp"
#include "street/TrafficFollow.hpp"
#include "street/Triggerer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

namespace content::level {
namespace {

using street::kHeroPlaneX;

// The side view: the camera stands on the +x side of the hero and looks toward -x (yaw 270; the
// bomber shot needs it above 240 to turn). It stands level with his hands and looks up 25 degrees,
// so the picture reaches from just under his feet to some 40 units above his hands: the point
// where his strand sticks (12 to 24 units above him, up to 35 over the chase street's wide gaps)
// and the catch band he throws at next stay in view, and the looking up makes the nearer hero
// larger than the strand's far end. 24 units away through a 70 degree lens he is some 13 % of the
// picture's height; 7.5 units ahead of him puts him left of the middle, with the street ahead and
// the bomber behind him in view. Measured over bot runs in docs/view.md (scripts/view.sh).
constexpr sr::Vec3 kCameraOffset{24, 0, 7.5f};
constexpr sr::Vec3 kCameraAngles{-25, 270, 0};
constexpr float kCameraLens = 70;
constexpr sr::Color kSky{0.55f, 0.72f, 0.9f, 1};
constexpr float kFogDensity = 0.0035f;
// Afternoon sun from above the camera's left shoulder, lighting the building fronts.
constexpr sr::Vec3 kSunAngles{45, 240, 0};

// The street floor: its top at y 0, wide enough for the building rows, and from a little behind
// the spawn point to well beyond the stage's finish (its length is set per stage, below).
constexpr float kFloorWidth = 160;
constexpr float kFloorBehind = 100;
constexpr float kFloorBeyond = 400;
constexpr sr::Color kFloorColor{0.3f, 0.31f, 0.34f, 1};
// The floor is drawn in pieces of about this length: the fog is worked out at the vertices, so a
// piece must be short for its fog to follow the distance, and a piece hidden behind the street's
// buildings is left out of the picture.
constexpr float kFloorPieceLength = 100;
// The floor's collider reaches this far below its top: a body falling from high up at 30 units a
// second or more moves most of a unit a physics step, and slipped through a floor a unit thick
// (the score run's rival did, now and then, and fell out of the world).
constexpr float kFloorColliderDepth = 20;

// The fall zone lies under the street and reaches 1.5 units above it, so a falling hero meets it
// before his feet touch the floor. The hero is kept in his plane; the zone reaches 4 units to
// either side of it, along the whole floor, and stops short of the traffic's lanes.
constexpr float kFallZoneWidth = 8;
constexpr float kFallZoneHeight = 6;

// The bomber, the traffic and the backdrop belong to the endless street only; the traffic's
// stretch starts just behind the spawn roof.
constexpr float kTrafficStartZ = -20;
// Street props by the kerb, between the building fronts and the hero's plane, on each segment
// (so they come along when it is moved ahead): one every 40 units of its row.
constexpr float kPropX = 27.5f;
constexpr float kPropSpacing = 40;

// The endless street starts on a roof like the tutorial's, its finish a wall of trigger across
// the hero's plane that the level driver moves to the stage's distance.
constexpr sr::Vec3 kFinishWall{12, 200, 2};
constexpr sr::Color kRoofColor{0.45f, 0.42f, 0.4f, 1};
// The day street's sky: clouds far behind the buildings that ride with the camera (places in the
// camera's own frame, +z ahead of it), which the night street goes without.
constexpr std::array<sr::Vec3, 4> kDayClouds{{{-60, 38, 160}, {-15, 46, 190}, {30, 34, 170}, {75, 42, 200}}};
constexpr sr::Vec3 kDayCloudScale{3, 3, 3};

sr::Object& Named(sr::World& world, const char* name, sr::Object* parent = nullptr) {
    return world.CreateObject(name, parent);
}

} // namespace

game::FollowTarget& MakeCamera(sr::World& world, sr::Vec3 offset, sr::Vec3 angles, float lens) {
    sr::Object& o = Named(world, "Main Camera");
    o.GetTransform().SetEulerAngles(angles);
    auto& camera = o.AddComponent<sr::Camera>();
    camera.backgroundColor = kSky;
    camera.fieldOfView = lens;
    // The street is heard from the camera: what happens ahead of the hero from the right.
    o.AddComponent<sr::AudioListener>();
    o.AddComponent<game::CameraSize>();
    auto& follow = o.AddComponent<game::FollowTarget>();
    follow.offset = offset;
    return follow;
}

game::FollowTarget& MakeCamera(sr::World& world) {
    return MakeCamera(world, kCameraOffset, kCameraAngles, kCameraLens);
}

/// How far the stage reaches along z: the tutorial street's finish, or the endless stage's
/// finish distance for the stages finished so far.
float StreetLength() {
    game::GameManager* manager = game::GameManager::manager.Get();
    if (!manager || !manager->tutoDone) return street::kFinishZ;
    std::optional<game::StageRow> stage = game::StageFor(manager->endlessDoneCount);
    return stage ? std::max(street::kFinishZ, static_cast<float>(stage->finishDis)) : street::kFinishZ;
}

sr::Object& MakeFloor(sr::World& world, float length) {
    sr::Object& floor = Named(world, "Floor");
    const sr::Vec3 size{kFloorWidth, 1, length + kFloorBehind + kFloorBeyond};
    floor.GetTransform().SetPosition({0, -0.5f, -kFloorBehind + size.z * 0.5f});
    floor.AddComponent<sr::BoxCollider>(
        sr::BoxColliderDef{.size = {size.x, kFloorColliderDepth, size.z},
                           .center = {0, size.y * 0.5f - kFloorColliderDepth * 0.5f, 0}});
    const int pieces = std::max(1, int(std::ceil(size.z / kFloorPieceLength)));
    const float pieceLength = size.z / float(pieces);
    const sr::MeshPtr piece = sr::Share(sr::meshes::Box({size.x, size.y, pieceLength}));
    for (int i = 0; i < pieces; ++i) {
        sr::Object& part = Named(world, "FloorPiece", &floor);
        part.GetTransform().SetLocalPosition({0, 0, -size.z * 0.5f + pieceLength * (float(i) + 0.5f)});
        part.AddComponent<sr::MeshRenderer>(piece, sr::Material(kFloorColor));
    }
    return floor;
}

void MakeFallZone(sr::World& world, float length, float width, float shiftX) {
    const sr::Vec3 size{width, kFallZoneHeight, length + kFloorBehind + kFloorBeyond};
    const sr::Vec3 centre{kHeroPlaneX + shiftX, 1.5f - kFallZoneHeight * 0.5f, -kFloorBehind + size.z * 0.5f};
    world.Instantiate(MarkerTemplate(game::Triggerer::kFallZone, size), centre, sr::Quat::Identity())
        .SetName("FallZone");
}

sr::Transform& MakeSpawnRoof(sr::World& world, sr::Object& parent, float top) {
    sr::Object& roof = Named(world, "SpawnRoof", &parent);
    roof.GetTransform().SetPosition({kHeroPlaneX, top - street::kSpawnRoofSize.y * 0.5f, 0});
    roof.AddComponent<sr::BoxCollider>(sr::BoxColliderDef{.size = street::kSpawnRoofSize});
    roof.AddComponent<sr::MeshRenderer>(sr::Share(sr::meshes::Box(street::kSpawnRoofSize)),
                                        sr::Material(kRoofColor));
    sr::Object& born = Named(world, "BornPos", &roof);
    born.GetTransform().SetPosition({kHeroPlaneX, top + street::kSpawnAboveRoof, 0});
    return born.GetTransform();
}

namespace {

/// Prop spots along a segment's row of buildings (local z -220 to -20: one stride ending where
/// the row's laying stops).
void AddPropSpots(sr::World& world, game::EndlessPart& part) {
    sr::Object& segment = part.GetObject();
    constexpr float kRowEnd = -20;
    for (float z = kRowEnd - street::kSegmentStride; z < kRowEnd; z += kPropSpacing) {
        sr::Object& spot = world.Instantiate(PropSpawnerTemplate(), segment);
        spot.GetTransform().SetLocalPosition({kPropX, 0, z});
    }
}

/// The endless street's parts under its root.
struct EndlessStreet {
    sr::Object* finish = nullptr;
    game::EndlessPart* part1 = nullptr;
    game::EndlessPart* part2 = nullptr;
    sr::Object* traffic = nullptr;
};

/// The endless street's root: its start roof, the empty rows of the level driver, the finish wall
/// that the level driver moves (its end marker), the two segments that leapfrog ahead of the hero
/// with their street props, and the traffic.
EndlessStreet MakeEndlessStreet(sr::World& world, sr::Object& root) {
    MakeSpawnRoof(world, root, street::kChaseSpawnRoofTop);
    sr::Object& buildings = Named(world, "Buildings", &root);
    Named(world, "Pickups", &root);
    // The end marker is the finish wall itself, which the level driver moves to the stage's
    // distance before it lays the backdrop up to it.
    sr::Object& finish =
        world.Instantiate(MarkerTemplate(game::Triggerer::kFinish, kFinishWall),
                          {kHeroPlaneX, kFinishWall.y * 0.5f, street::kFinishZ}, sr::Quat::Identity(), root);
    finish.SetName("Finish");
    EndlessStreet out;
    out.finish = &finish;
    // The run manager puts both at the street's start before the first pass. They lie under the
    // buildings row, so the level driver hands a hero spawned again to every catch box they hold.
    out.part1 = &street::MakeEndlessSegment(world, buildings, "EndlessPart",
                                            game::Triggerer::kFirstSegmentMiddle, {});
    out.part2 = &street::MakeEndlessSegment(world, buildings, "EndlessPart2",
                                            game::Triggerer::kSecondSegmentMiddle, {});
    AddPropSpots(world, *out.part1);
    AddPropSpots(world, *out.part2);
    for (game::EndlessPart* part : {out.part1, out.part2}) {
        part->obsMinY = street::kChaseTakesMinY;
        part->obsMaxY = street::kChaseTakesMaxY;
        part->range1 = street::kChaseGapMin;
        part->range2 = street::kChaseGapBound;
        part->obstacleFreeStart = street::kChaseObstacleFreeStart;
    }
    out.traffic = &world.Instantiate(TrafficTemplate(), {0, 0, kTrafficStartZ}, sr::Quat::Identity(), root);
    return out;
}

/// The day street's clouds under the camera, inactive until a day street is laid.
sr::Object& MakeDaySky(sr::World& world, sr::Object& camera) {
    sr::Object& sky = Named(world, "DaySky", &camera);
    for (sr::Vec3 at : kDayClouds) {
        sr::Object& cloud = world.Instantiate(CloudTemplate(), sky);
        cloud.GetTransform().SetLocalPosition(at);
        cloud.GetTransform().SetLocalScale(kDayCloudScale);
        // They keep their place in the picture: no drift.
        if (auto* drift = cloud.GetComponent<game::MoveObj>()) world.Destroy(*drift);
    }
    sky.SetActive(false);
    return sky;
}

/// The chase street's run manager, on the endless root's segments.
game::GoblinEndless& MakeChase(sr::World& world, const EndlessStreet& street, sr::Camera& camera) {
    sr::Object& daySky = MakeDaySky(world, camera.GetObject());
    auto& chase = Named(world, "GoblinEndless").AddComponent<game::GoblinEndless>();
    chase.end1 = &street.part1->GetObject();
    chase.end2 = &street.part2->GetObject();
    chase.otoJms = &daySky;
    game::GameManager* manager = game::GameManager::manager.Get();
    chase.levelColorsNums = street::ChaseColorsIndex(manager ? manager->endlessDoneCount : 0);
    chase.cameraBackgroundColors = street::ChaseSkyColors();
    chase.fogColors = street::ChaseFogColors();
    chase.mainCam = &camera;
    return chase;
}

} // namespace

void BuildLevelScene(sr::World& world) {
    // The scene's fog is on (the tutorial street switches it on too; the chase street's run manager
    // gives it the sky's day or night colour): thin enough that the backdrop's first rows, 100 to
    // 300 units away, still stand out, so only its far rows fade into the sky.
    if (auto* render = world.GetSystem<sr::RenderSystem>()) {
        render->Settings().fog = true;
        render->Settings().fogDensity = kFogDensity;
    }
    sr::Object& sun = Named(world, "Sun");
    sun.GetTransform().SetEulerAngles(kSunAngles);
    sun.AddComponent<sr::Light>();
    game::FollowTarget& camera = MakeCamera(world);
    const float length = StreetLength();
    sr::Object& floor = MakeFloor(world, length);
    MakeFallZone(world, length, kFallZoneWidth, 0);

    sr::Object& tuto = Named(world, "TutoLevel");
    BuildTutorialStreet(world, tuto);
    sr::Object& endless = Named(world, "EndlessLevel");
    EndlessStreet street = MakeEndlessStreet(world, endless);
    sr::Camera& view = *camera.GetComponent<sr::Camera>();
    game::GoblinEndless& chase = MakeChase(world, street, view);
    // The traffic's stretch keeps up with the camera on stages longer than it, its cars moved only
    // out of the camera's sight.
    auto& follow = street.traffic->AddComponent<game::TrafficFollow>();
    follow.target = &camera.GetTransform();
    follow.view = &view;
    follow.cars = street.traffic->GetComponent<game::CarManager>();

    game::GameManager* manager = game::GameManager::manager.Get();
    AddMusicPlayer(Named(world, "Music"), manager ? manager->mixer : nullptr);
    game::Hud& hud = BuildLevelHud(world);
    camera.hud = &hud;
    AddFeedback(camera.GetObject(), hud);
    game::GoblinHud& chaseDisplay = BuildChaseDisplay(hud, view);
    camera.goblinHud = &chaseDisplay;

    auto& pm = Named(world, "PlayManager").AddComponent<game::PlayManager>();
    pm.floor = &floor;
    pm.tutoLevel = &tuto;
    pm.endlessLevel = &endless;
    pm.portalP = PortalTemplate();
    pm.spiderP = HeroTemplate();
    pm.goblinP = GoblinTemplate();
    pm.backBuildings = world.Instantiate(BackdropTemplate()).GetComponent<game::BackBuildingsManager>();
    pm.finishO = &street.finish->GetTransform();
    pm.endlessPart = street.part1;
    pm.endlessPart2 = street.part2;
    pm.goblinEndless = &chase;
    pm.goblinHud = &chaseDisplay;
    pm.hud = &hud;
    pm.mainCam = &camera;
    hud.playManager = &pm;
    // Play needs a connection: without one the check stops time behind its panel. Made after the
    // level driver, so its first check comes once the stage has started play.
    world.Instantiate(ConnectionCheckTemplate());
    sr::Trace::Event(world, "scene loaded", {{"scene", game::kLevelScene}});
}

} // namespace content::level
