#include "content/menu/MenuStage.hpp"

#include "content/hero/HeroFigure.hpp"
#include "content/hero/HeroTemplates.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "level/CameraSize.hpp"
#include "menu/MainSpider.hpp"

#include <array>
#include <memory>
#include <vector>

namespace content::menu {
namespace {

// The heroes' display poses (MainSpider) put them around this point, their hands about level
// with it, the first facing -z; the camera stands on the -z side, looking along +z.
constexpr sr::Vec3 kHeroesAt{-0.4f, 0, -8.45f};
// A hero's origin is at his hands; his boots are this far below it when he stands.
constexpr float kHeroHeight = 3.09f;
constexpr float kRoofTop = -kHeroHeight - 0.1f;
constexpr sr::Vec3 kRoofSize{9, 0.6f, 5};
constexpr sr::Color kRoofColor{0.36f, 0.33f, 0.34f, 1};
constexpr sr::Vec3 kLedgeSize{9.4f, 0.3f, 0.4f};
constexpr sr::Color kLedgeColor{0.5f, 0.46f, 0.44f, 1};
// Pose numbers of the two heroes: facing the camera, and side-on.
constexpr int32_t kFirstPose = 1;
constexpr int32_t kSecondPose = 0;
// The second hero wears the next outfit after the first's.
constexpr int kSecondOutfitStep = 1;

// The camera stands 8 units before the heroes, nearly square on so they do not hide each other,
// and looks past them to the right, so they stand in the left part of the picture beside the
// buttons; a 60 degree lens shows 9 units of height there.
constexpr sr::Vec3 kCameraPosition{kHeroesAt.x + 0.9f, -0.9f, kHeroesAt.z - 8};
constexpr float kCameraYaw = 18;
constexpr sr::Vec3 kCameraAngles{5, kCameraYaw, 0};
constexpr sr::Color kEveningSky{0.98f, 0.62f, 0.38f, 1};
// Low sun behind the camera, on the heroes' fronts.
constexpr sr::Vec3 kSunAngles{30, 345, 0};

// The skyline far behind the roof: blocks side by side across the whole picture, their heights
// above the roof in turn from this list, with rows of lit windows on the side facing the camera.
constexpr std::array<float, 7> kBlockHeights{14, 24, 9, 30, 17, 22, 11};
constexpr int kBlocks = 17;
constexpr float kBlockEvery = 12;
constexpr float kBlockWidth = 10;
constexpr float kSkylineAway = 80;
constexpr float kSkylineBase = -70; // well below the roof, so no foot of a block shows
constexpr float kSkylineDepth = 8;
constexpr sr::Color kBlockColor{0.36f, 0.3f, 0.42f, 1};
constexpr sr::Color kWindowColor{1, 0.85f, 0.5f, 1};
constexpr float kWindowRowEvery = 5.5f;

void MakeCamera(sr::World& world) {
    sr::Object& o = world.CreateObject("Main Camera");
    o.GetTransform().SetPosition(kCameraPosition);
    o.GetTransform().SetEulerAngles(kCameraAngles);
    o.AddComponent<sr::Camera>().backgroundColor = kEveningSky;
    // The heroes stand in a 16:9 frame on every shape of window (bars where it is narrower or wider).
    o.AddComponent<game::CameraSize>();
}

void MakeRoof(sr::World& world) {
    sr::Object& roof = world.CreateObject("Roof");
    roof.GetTransform().SetPosition({kHeroesAt.x, kRoofTop - kRoofSize.y * 0.5f, kHeroesAt.z});
    // Square to the camera's view, as the skyline is.
    roof.GetTransform().SetEulerAngles({0, kCameraYaw, 0});
    roof.AddComponent<sr::MeshRenderer>(sr::Share(sr::meshes::Box(kRoofSize)), sr::Material(kRoofColor));
    sr::Object& ledge = world.CreateObject("Ledge", &roof);
    ledge.GetTransform().SetLocalPosition({0, (kRoofSize.y + kLedgeSize.y) * 0.5f, -kRoofSize.z * 0.5f});
    ledge.AddComponent<sr::MeshRenderer>(sr::Share(sr::meshes::Box(kLedgeSize)), sr::Material(kLedgeColor));
}

void MakeSkyline(sr::World& world) {
    sr::MeshBuilder b;
    const sr::Mesh unit = sr::meshes::Box();
    const float base = kRoofTop + kSkylineBase;
    for (int i = 0; i < kBlocks; ++i) {
        const int fromMiddle = i - kBlocks / 2;
        const float x = static_cast<float>(fromMiddle) * kBlockEvery;
        const float height = kBlockHeights[static_cast<size_t>(i) % kBlockHeights.size()];
        const float top = kRoofTop + height;
        b.Add(unit, {.position = {x, (base + top) * 0.5f, 0},
                     .scale = {kBlockWidth, top - base, kSkylineDepth},
                     .color = kBlockColor});
        for (float y = kRoofTop + kWindowRowEvery; y < top - 2; y += kWindowRowEvery)
            b.Add(unit, {.position = {x, y, -kSkylineDepth * 0.5f},
                         .scale = {kBlockWidth * 0.6f, 1.2f, 0.1f},
                         .color = kWindowColor,
                         .glow = 0.5f});
    }
    sr::Object& skyline = world.CreateObject("Skyline");
    const sr::Quat facing = sr::Quat::Euler({0, kCameraYaw, 0});
    skyline.GetTransform().SetPosition(kHeroesAt + facing * sr::Vec3{0, 0, kSkylineAway});
    skyline.GetTransform().SetRotation(facing);
    skyline.AddComponent<sr::MeshRenderer>(b.Share(), sr::Material());
}

/// A menu hero in outfit `outfit`, taking display pose `pos` once he is shown.
sr::Object& MakeHero(sr::World& world, const char* name, int outfit, int32_t pos) {
    sr::Object& hero = world.CreateObject(name);
    // Made whole before he is shown: the pose is taken as he appears.
    hero.SetActive(false);
    hero.GetTransform().SetPosition(kHeroesAt);
    std::vector<sr::Ref<sr::Object>> outfits = hero::AddFigure(hero);
    for (size_t i = 0; i < outfits.size(); ++i)
        outfits[i]->SetActive(static_cast<int>(i) == outfit);
    hero.AddComponent<sr::Animator>(MenuHeroAnimation());
    hero.AddComponent<game::MainSpider>().pos = pos;
    hero.SetActive(true);
    return hero;
}

} // namespace

MenuHeroes BuildMenuStage(sr::World& world, int skin) {
    sr::Object& sun = world.CreateObject("Sun");
    sun.GetTransform().SetEulerAngles(kSunAngles);
    sun.AddComponent<sr::Light>();
    MakeCamera(world);
    MakeRoof(world);
    MakeSkyline(world);
    const int first = skin >= 0 && skin < hero::kOutfitCount ? skin : 0;
    const int second = (first + kSecondOutfitStep) % hero::kOutfitCount;
    return {MakeHero(world, "MainSpider", first, kFirstPose),
            MakeHero(world, "MainSpider2", second, kSecondPose)};
}

} // namespace content::menu
