/*
 * Builds the meshes and materials of the three families' gear and hangs them under the hero's
 * figure. AddFamilyGear fills six material lists in CustomChar, a body and a joint list per family
 * with one entry per outfit, then makes two renderers per family and hands them to FamilyOutfit.
 * The family index ties everything together, so palettes, meshes, names and lists must keep the
 * same order, the one CustomChar's constants index. The meshes are built once and shared, while
 * each hero gets his own materials.
 */
#include "content/hero/FamilyGear.hpp"

#include "content/hero/OutfitDesigns.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "menu/CustomChar.hpp"
#include "menu/FamilyOutfit.hpp"

#include <array>
#include <memory>
#include <vector>

namespace content::hero {
namespace {

using namespace figure;

// Inside the figure, from the shoulders: the head's centre and the torso's.
constexpr float kHead = kHeadY - kShoulderY;
constexpr float kTorso = kTorsoY - kShoulderY;
// Details the materials tint a little darker than the rest.
const sr::Color kDetail{0.6f, 0.6f, 0.6f};

struct Palette {
    sr::Color body, joints;
};
// Body and joint colours of each outfit of police, ghost and light.
constexpr std::array<std::array<Palette, kFamilyOutfits>, game::CustomChar::kFamilyCount> kPalettes{{
    {{{{0.1f, 0.15f, 0.38f}, {0.95f, 0.75f, 0.2f}},
      {{0.08f, 0.08f, 0.1f}, {0.8f, 0.82f, 0.86f}},
      {{0.95f, 0.95f, 0.95f}, {0.86f, 0.12f, 0.15f}}}},
    {{{{0.55f, 0.57f, 0.6f}, {0.1f, 0.62f, 0.56f}},
      {{0.1f, 0.1f, 0.12f}, {0.56f, 0.3f, 0.86f}},
      {{0.93f, 0.95f, 1.0f}, {0.55f, 0.8f, 1.0f}}}},
    {{{{1.0f, 0.7f, 0.2f}, {0.3f, 0.9f, 1.0f}},
      {{0.55f, 0.95f, 0.25f}, {1.0f, 0.4f, 0.7f}},
      {{0.3f, 0.5f, 1.0f}, {0.95f, 0.95f, 1.0f}}}},
}};
// The light family's gear glows with this share of its own colour.
constexpr float kLightGlow = 0.45f;

// The parts overlap in height instead of meeting edge to edge: the crown spans 0.12 to 0.28 above
// the head's centre and the band 0.115 to 0.165. The band's radius is 0.005 larger, which keeps
// its side from coinciding with the crown's.
sr::Mesh PoliceCap() {
    sr::MeshBuilder b;
    b.Add(sr::meshes::Cylinder(0.25f, 0.16f), {.position = {0, kHead + 0.2f, -0.01f}});
    b.Add(sr::meshes::Cylinder(0.255f, 0.05f), {.position = {0, kHead + 0.14f, -0.01f}, .color = kDetail});
    b.Add(sr::meshes::Cylinder(0.16f, 0.03f),
          {.position = {0, kHead + 0.13f, 0.2f}, .scale = {1.1f, 1, 1.2f}, .color = kDetail});
    b.Add(sr::meshes::Box({0.09f, 0.09f, 0.02f}),
          {.position = {0, kHead + 0.21f, 0.245f}, .color = sr::Color::White(), .glow = 0.3f});
    return b.Build();
}

sr::Mesh Epaulettes() {
    sr::MeshBuilder b;
    for (float side : {-1.0f, 1.0f}) {
        // In x the pad spans 0.19 to 0.41 and the flap 0.40 to 0.44, so they overlap by 0.01 and
        // leave no gap. Both hang from the figure and not from an arm, so a raised arm leaves them
        // in place.
        b.Add(sr::meshes::Box({0.22f, 0.05f, 0.22f}), {.position = {side * 0.3f, 0.05f, 0}});
        b.Add(sr::meshes::Box({0.04f, 0.1f, 0.22f}), {.position = {side * 0.42f, 0.0f, 0}, .color = kDetail});
    }
    return b.Build();
}

sr::Mesh GhostMask() {
    sr::MeshBuilder b;
    // The band takes the head's radius plus 0.015, so it stays outside the head if kHeadRadius
    // changes.
    b.Add(sr::meshes::Cylinder(kHeadRadius + 0.015f, 0.13f), {.position = {0, kHead - 0.09f, 0.005f}});
    // The knot's two ends behind the head.
    for (float side : {-1.0f, 1.0f})
        b.Add(sr::meshes::Box({0.07f, 0.32f, 0.03f}), {.position = {side * 0.06f, kHead - 0.22f, -0.3f},
                                                       .rotation = sr::Quat::Euler({25, 0, side * 12}),
                                                       .color = kDetail});
    return b.Build();
}

sr::Mesh Sash() {
    sr::MeshBuilder b;
    // The depth is the torso's diameter plus 0.04: the band passes right through the body and
    // stands out 0.02 at the front and at the back.
    b.Add(sr::meshes::Box({0.13f, 1.05f, 2 * kTorsoRadius + 0.04f}),
          {.position = {0, kTorso + 0.05f, 0}, .rotation = sr::Quat::Euler({0, 0, 35})});
    return b.Build();
}

sr::Mesh Lantern() {
    sr::MeshBuilder b;
    // The centre lies half the pack's depth of 0.16 behind the torso, so its inner face just
    // touches the back. The lamp spans 0.14 to 0.20 behind the torso, which leaves 0.04 of it
    // showing beyond the pack.
    b.Add(sr::meshes::Box({0.4f, 0.5f, 0.16f}),
          {.position = {0, kTorso + 0.15f, -kTorsoRadius - 0.08f}, .color = kDetail});
    b.Add(sr::meshes::Cylinder(0.14f, 0.06f), {.position = {0, kTorso + 0.15f, -kTorsoRadius - 0.17f},
                                               .rotation = sr::Quat::Euler({90, 0, 0}),
                                               .glow = 0.7f});
    return b.Build();
}

sr::Mesh Antennae() {
    sr::MeshBuilder b;
    for (float side : {-1.0f, 1.0f}) {
        // The offsets from the base are tilted as well as the rod, so it leans outward about its
        // foot and not its middle. For side 1 the ball ends up at x = 0.1 + 0.32 * sin 18°, about
        // 0.2.
        const sr::Quat tilt = sr::Quat::Euler({0, 0, -side * 18});
        const sr::Vec3 base{side * 0.1f, kHead + 0.22f, 0};
        b.Add(sr::meshes::Cylinder(0.022f, 0.3f),
              {.position = base + tilt * sr::Vec3{0, 0.15f, 0}, .rotation = tilt, .color = kDetail});
        b.Add(sr::meshes::Sphere(0.06f), {.position = base + tilt * sr::Vec3{0, 0.32f, 0}, .glow = 0.7f});
    }
    return b.Build();
}

sr::Material GearMaterial(sr::Color color, bool glows) {
    sr::Material m(color);
    if (glows)
        m.SetColor(sr::Material::kEmissionColor,
                   {color.r * kLightGlow, color.g * kLightGlow, color.b * kLightGlow, 1});
    return m;
}

} // namespace

void AddFamilyGear(sr::Object& hero, sr::Object& figure) {
    // Shared by every hero: the meshes never change, only the renderers' materials.
    static const std::array<std::array<sr::MeshPtr, 2>, game::CustomChar::kFamilyCount> meshes{{
        {sr::Share(PoliceCap()), sr::Share(Epaulettes())},
        {sr::Share(GhostMask()), sr::Share(Sash())},
        {sr::Share(Lantern()), sr::Share(Antennae())},
    }};
    constexpr std::array<const char*, game::CustomChar::kFamilyCount> kNames{"Police", "Ghost", "Light"};

    auto& materials = hero.AddComponent<game::CustomChar>();
    std::array<std::vector<sr::Material>*, 6> lists{&materials.polisAM, &materials.polisJM,
                                                    &materials.ghostAM, &materials.ghostJM,
                                                    &materials.lightAM, &materials.lightJM};
    auto& outfit = hero.AddComponent<game::FamilyOutfit>();
    outfit.customChar = &materials;
    sr::World& world = hero.GetWorld();
    sr::Object& gear = world.CreateObject("Gear", &figure);
    for (size_t f = 0; f < kNames.size(); ++f) {
        const bool glows = f == game::CustomChar::kLight;
        for (const Palette& p : kPalettes[f]) {
            // All outfits are pushed before the renderers below read front(): it needs a list that
            // is not empty, and a later push could move the materials in memory.
            lists[2 * f]->push_back(GearMaterial(p.body, glows));
            lists[2 * f + 1]->push_back(GearMaterial(p.joints, glows));
        }
        sr::Object& family = world.CreateObject(kNames[f], &gear);
        auto& body = world.CreateObject("Body", &family)
                         .AddComponent<sr::MeshRenderer>(meshes[f][0], lists[2 * f]->front());
        auto& joints = world.CreateObject("Joints", &family)
                           .AddComponent<sr::MeshRenderer>(meshes[f][1], lists[2 * f + 1]->front());
        // Until the hero is dressed he wears the first family's first outfit.
        family.SetActive(f == game::CustomChar::kPolice);
        outfit.gear[f] = {&family, &body, &joints};
    }
}

} // namespace content::hero
