#include "content/arcade/ArcadeScene.hpp"

#include "content/arcade/ArcadeTuning.hpp"
#include "content/game/ConnectionCheck.hpp"
#include "content/game/SoundPlayers.hpp"
#include "content/hero/HeroTemplates.hpp"
#include "content/hero/RivalTemplates.hpp"
#include "content/level/Feedback.hpp"
#include "content/level/LevelHud.hpp"
#include "content/level/LevelScene.hpp"
#include "content/street/Buildings.hpp"
#include "content/street/EndlessStreet.hpp"
#include "content/street/Props.hpp"
#include "content/street/StreetTuning.hpp"
#include "content/street/Traffic.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/RenderSystem.hpp"
#include "game/GameManager.hpp"
#include "game/Scenes.hpp"
#include "level/ArcadeManager.hpp"
#include "level/FollowTarget.hpp"
#include "level/Hud.hpp"
#include "level/RivalRace.hpp"
#include "street/CarManager.hpp"
#include "street/EndlessColors.hpp"
#include "street/EndlessPart.hpp"
#include "street/TrafficFollow.hpp"
#include "street/Triggerer.hpp"

namespace content::arcade {
namespace {

// The same side view and sun angle as the level scene, under the night's moon.
// The score run keeps the level camera's earlier place (22 out, 2 above the hands, looking up 15
// degrees through a 65 degree lens): its gaps stay 32 to 35, over which that picture holds the
// stuck point (97 % of the hanging frames on the level street with those gaps), and it shows
// more below the hero, where the rival, swinging lower, is often found.
constexpr sr::Vec3 kCameraOffset{22, 2, 7.5f};
constexpr sr::Vec3 kCameraAngles{-15, 270, 0};
constexpr float kCameraLens = 65;
constexpr sr::Vec3 kMoonAngles{45, 240, 0};
constexpr sr::Color kMoonColor{0.75f, 0.8f, 1.0f, 1};
constexpr float kTrafficStartZ = -20;
// A re-laid segment's cursor starts 220 behind its origin; the arcade's second segment is never
// cleared, so it starts there from the beginning, one building gap after the first one's row.
constexpr float kSecondCursorZ = -220.0f;

sr::Object& Named(sr::World& world, const char* name, sr::Object* parent = nullptr) {
    return world.CreateObject(name, parent);
}

game::EndlessPart& MakeSegment(sr::World& world, sr::Object& root, const char* name, int32_t middle) {
    game::EndlessPart& part = street::MakeEndlessSegment(world, root, name, middle, {});
    part.buildsPreN = ArcadeBuildingTemplates();
    part.takesPre = ArcadePickupTemplates();
    return part;
}

game::EndlessColors& MakeColors(sr::Object& o) {
    auto& colors = o.AddComponent<game::EndlessColors>();
    colors.camColors.assign(kCamColors.begin(), kCamColors.end());
    colors.fogColors.assign(kFogColors.begin(), kFogColors.end());
    return colors;
}

/// The part ends and, at each, the marker of the part that begins there (11 enters part 2).
std::vector<sr::Ref<sr::Transform>> MakePartEnds(sr::World& world, sr::Object& root) {
    std::vector<sr::Ref<sr::Transform>> points;
    const sr::Vec3 size{kPartMarkerWidth, kPartMarkerHeight, kPartMarkerDepth};
    for (size_t i = 0; i < kPartEnds.size(); ++i) {
        const int32_t trigNum = game::Triggerer::kFirstArcadePart + static_cast<int32_t>(i);
        sr::Object& marker = world.Instantiate(MarkerTemplate(trigNum, size),
                                               {street::kHeroPlaneX, kPartMarkerHeight * 0.5f, kPartEnds[i]},
                                               sr::Quat::Identity(), root);
        marker.SetName("PartEnd" + std::to_string(i + 1));
        points.emplace_back(&marker.GetTransform());
    }
    return points;
}

game::RivalRace& MakeRival(sr::World& world, sr::Object& root, game::ArcadeManager& arcade) {
    sr::Object& line = Named(world, "RivalBornPos", &root);
    line.GetTransform().SetPosition(
        {street::kRivalPlaneX, street::kSpawnRoofTop + street::kSpawnAboveRoof, 0});
    auto& race = Named(world, "RivalRace").AddComponent<game::RivalRace>();
    race.rivalP = RivalTemplate();
    race.born = &line.GetTransform();
    race.arcadeManager = &arcade;
    race.closeGap = kRivalCloseGap;
    race.leadPower = kRivalLeadPower;
    race.chasePower = kRivalChasePower;
    return race;
}

} // namespace

void BuildArcadeScene(sr::World& world) {
    if (auto* render = world.GetSystem<sr::RenderSystem>()) {
        render->Settings().fog = true;
        render->Settings().fogDensity = kFogDensity;
    }
    sr::Object& moon = Named(world, "Moon");
    moon.GetTransform().SetEulerAngles(kMoonAngles);
    auto& light = moon.AddComponent<sr::Light>();
    light.color = kMoonColor;
    light.intensity = kMoonIntensity;
    game::FollowTarget& camera = level::MakeCamera(world, kCameraOffset, kCameraAngles, kCameraLens);
    level::MakeFloor(world, kStreetLength);
    level::MakeFallZone(world, kStreetLength, kFallZoneWidth, kFallZoneShiftX);

    sr::Object& street = Named(world, "ArcadeLevel");
    sr::Transform& born = level::MakeSpawnRoof(world, street, street::kSpawnRoofTop);
    sr::Object& buildings = Named(world, "Buildings", &street);
    game::EndlessPart& part1 =
        MakeSegment(world, buildings, "EndlessPart", game::Triggerer::kFirstSegmentMiddle);
    game::EndlessPart& part2 =
        MakeSegment(world, buildings, "EndlessPart2", game::Triggerer::kSecondSegmentMiddle);
    sr::Vec3 cursor = part2.build1Pos->LocalPosition();
    part2.build1Pos->SetLocalPosition({cursor.x, cursor.y, kSecondCursorZ});
    sr::Object& traffic =
        world.Instantiate(TrafficTemplate(), {0, 0, kTrafficStartZ}, sr::Quat::Identity(), street);
    auto& follow = traffic.AddComponent<game::TrafficFollow>();
    follow.target = &camera.GetTransform();
    follow.cars = traffic.GetComponent<game::CarManager>();

    game::GameManager* manager = game::GameManager::manager.Get();
    AddMusicPlayer(Named(world, "Music"), manager ? manager->mixer : nullptr);
    game::Hud& hud = level::BuildArcadeHud(world);
    camera.hud = &hud;
    level::AddFeedback(camera.GetObject(), hud);

    sr::Object& runner = Named(world, "ArcadeManager");
    auto& arcade = runner.AddComponent<game::ArcadeManager>();
    arcade.spiderTemplates.assign(kHeroFamilies, HeroTemplate());
    arcade.born = &born;
    arcade.end1 = &part1.GetObject();
    arcade.end2 = &part2.GetObject();
    arcade.endlessColors = &MakeColors(runner);
    arcade.points = MakePartEnds(world, street);
    arcade.partStreets.assign(kPartStreets.begin(), kPartStreets.end());
    arcade.obstacleKinds = ArcadeObstacleTemplates();
    arcade.hud = &hud;
    arcade.cam = camera.GetComponent<sr::Camera>();
    hud.arcadeManager = &arcade;
    level::BuildRaceDisplay(hud, MakeRival(world, street, arcade), *camera.GetComponent<sr::Camera>());
    // Play needs a connection, as on the level street; made after the run manager, so its first
    // check comes once the run has started play.
    world.Instantiate(ConnectionCheckTemplate());
    sr::Trace::Event(world, "scene loaded", {{"scene", game::kArcadeScene}});
}

} // namespace content::arcade
