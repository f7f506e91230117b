#include "content/hero/OutfitDesigns.hpp"

#include "content/hero/HeroFigure.hpp"
#include "content/hero/Outline.hpp"
#include "engine/core/Math.hpp"

#include <array>

namespace content::hero {
namespace {

using namespace figure;

enum class Feature { Bands, Hood, Visor, Scarf, Crest, Cape };

struct Design {
    const char* name;
    Feature feature;
    sr::Color suit, trim, head, accent;
};

// Skin order is the shop's: skin 0 is owned from the start.
constexpr std::array<Design, kOutfitCount> kDesigns{{
    // Teal with white bands round the body and limbs, charcoal gloves and boots.
    {"BANDS",
     Feature::Bands,
     {0.08f, 0.56f, 0.6f},
     {0.16f, 0.17f, 0.2f},
     {0.08f, 0.46f, 0.5f},
     {0.96f, 0.96f, 0.94f}},
    // Graphite with an orange hood and orange gloves and boots.
    {"HOOD",
     Feature::Hood,
     {0.27f, 0.28f, 0.32f},
     {0.96f, 0.46f, 0.1f},
     {0.2f, 0.2f, 0.23f},
     {0.96f, 0.46f, 0.1f}},
    // Silver with a glowing cyan visor and steel-blue gloves and boots.
    {"VISOR",
     Feature::Visor,
     {0.84f, 0.86f, 0.9f},
     {0.24f, 0.34f, 0.56f},
     {0.78f, 0.8f, 0.85f},
     {0.25f, 0.92f, 1.0f}},
    // Navy with a long yellow scarf, brown gloves and boots.
    {"SCARF",
     Feature::Scarf,
     {0.13f, 0.17f, 0.42f},
     {0.42f, 0.26f, 0.14f},
     {0.13f, 0.17f, 0.42f},
     {0.99f, 0.8f, 0.14f}},
    // Purple with a lime crest over the head, lime gloves and boots.
    {"CREST",
     Feature::Crest,
     {0.46f, 0.2f, 0.66f},
     {0.56f, 0.9f, 0.2f},
     {0.4f, 0.17f, 0.58f},
     {0.56f, 0.9f, 0.2f}},
    // Sand with a maroon cape, maroon gloves and boots.
    {"CAPE",
     Feature::Cape,
     {0.86f, 0.73f, 0.46f},
     {0.55f, 0.1f, 0.18f},
     {0.8f, 0.66f, 0.4f},
     {0.55f, 0.1f, 0.18f}},
}};
const sr::Color kEyes{0.95f, 0.97f, 1.0f};

/// Segments of the figure's round shapes: round the axis, and along a sphere or a capsule's dome.
struct Detail {
    int segments, sphereRings, capsuleRings, torusSides;
};
constexpr Detail kNear{24, 12, 6, 12};
// Far from the camera (a limb a dozen pixels thick) half as many each way: a quarter of the
// triangles, and the silhouette stays within half a pixel of the near one's.
constexpr Detail kFar{12, 6, 3, 6};

sr::MeshPtr Torso(const Design& d, const Detail& k) {
    sr::MeshBuilder b;
    AddOutlined(b, sr::meshes::Capsule(kTorsoRadius, kTorsoHeight, k.segments, k.capsuleRings),
                {.color = d.suit});
    b.Add(sr::meshes::Cylinder(kTorsoRadius + 0.01f, 0.12f, k.segments),
          {.position = {0, -0.38f, 0}, .color = d.trim});
    const float top = kTorsoHeight * 0.5f;
    switch (d.feature) {
    case Feature::Bands:
        for (float y : {0.28f, 0.08f, -0.12f})
            b.Add(sr::meshes::Cylinder(kTorsoRadius + 0.012f, 0.07f, k.segments),
                  {.position = {0, y, 0}, .color = d.accent});
        break;
    case Feature::Scarf:
        // Wound round the neck, one end blowing out behind.
        b.Add(sr::meshes::Torus(0.2f, 0.08f, 32 * k.segments / 24, k.torusSides),
              {.position = {0, top - 0.05f, 0}, .color = d.accent});
        b.Add(sr::meshes::Box({0.16f, 0.62f, 0.05f}), {.position = {0.05f, top - 0.34f, -0.34f},
                                                       .rotation = sr::Quat::Euler({28, 0, 6}),
                                                       .color = d.accent});
        break;
    case Feature::Cape:
        b.Add(sr::meshes::Box({0.7f, 1.25f, 0.04f}),
              {.position = {0, -0.28f, -0.36f}, .rotation = sr::Quat::Euler({10, 0, 0}), .color = d.accent});
        b.Add(sr::meshes::Torus(0.22f, 0.05f, 32 * k.segments / 24, k.torusSides),
              {.position = {0, top - 0.02f, 0}, .color = d.accent});
        break;
    default:
        break;
    }
    return b.Share();
}

sr::MeshPtr Head(const Design& d, const Detail& k) {
    sr::MeshBuilder b;
    AddOutlined(b, sr::meshes::Sphere(kHeadRadius, k.segments, k.sphereRings), {.color = d.head});
    bool eyes = true;
    switch (d.feature) {
    case Feature::Hood:
        // The face looks out of it; a point at the back.
        b.Add(sr::meshes::Sphere(0.31f, k.segments, k.sphereRings),
              {.position = {0, 0.03f, -0.08f}, .color = d.accent});
        b.Add(sr::meshes::Cone(0.12f, 0.3f, k.segments),
              {.position = {0, 0.16f, -0.36f}, .rotation = sr::Quat::Euler({-120, 0, 0}), .color = d.accent});
        break;
    case Feature::Visor:
        b.Add(sr::meshes::Cylinder(kHeadRadius + 0.02f, 0.11f, k.segments),
              {.position = {0, 0.04f, 0.01f}, .scale = {1, 1, 1.04f}, .color = d.accent, .glow = 0.8f});
        eyes = false;
        break;
    case Feature::Crest:
        b.Add(sr::meshes::Box({0.07f, 0.16f, 0.5f}),
              {.position = {0, kHeadRadius + 0.02f, -0.03f}, .color = d.accent});
        b.Add(sr::meshes::Box({0.07f, 0.1f, 0.2f}),
              {.position = {0, kHeadRadius + 0.1f, -0.12f}, .color = d.accent});
        break;
    default:
        break;
    }
    // Eyes on the face (+z), a little to each side, lit whatever the light.
    if (eyes)
        for (float side : {-1.0f, 1.0f})
            b.Add(sr::meshes::Sphere(0.07f, k.segments, k.sphereRings),
                  {.position = {side * 0.1f, 0.04f, 0.23f},
                   .scale = {1.3f, 0.8f, 0.5f},
                   .color = kEyes,
                   .glow = 0.6f});
    return b.Share();
}

/// A limb hanging from its pivot along +y (arms) or -y (legs), with a glove or boot at its end.
sr::MeshPtr LimbMesh(const Design& d, const Detail& k, float length, bool up) {
    const float dir = up ? 1.0f : -1.0f;
    sr::MeshBuilder b;
    AddOutlined(b, sr::meshes::Capsule(kLimbRadius, length, k.segments, k.capsuleRings),
                {.position = {0, dir * length * 0.5f, 0}, .color = d.suit});
    AddOutlined(b, sr::meshes::Sphere(kLimbRadius * 1.25f, k.segments, k.sphereRings),
                {.position = {0, dir * length, 0}, .color = d.trim});
    if (d.feature == Feature::Bands)
        for (float at : {0.35f, 0.65f})
            b.Add(sr::meshes::Cylinder(kLimbRadius + 0.012f, 0.07f, k.segments),
                  {.position = {0, dir * length * at, 0}, .color = d.accent});
    return b.Share();
}

} // namespace

SkinSwatch Swatch(int skin) {
    const Design& d = kDesigns[static_cast<size_t>(skin)];
    return {d.name, d.suit, d.accent};
}

OutfitMeshes BuildOutfit(int skin) {
    const Design& d = kDesigns[static_cast<size_t>(skin)];
    return {.torso = Torso(d, kNear),
            .head = Head(d, kNear),
            .arm = LimbMesh(d, kNear, kArmLength, true),
            .leg = LimbMesh(d, kNear, kLegLength, false),
            .far = {Torso(d, kFar), Head(d, kFar), LimbMesh(d, kFar, kArmLength, true),
                    LimbMesh(d, kFar, kLegLength, false)}};
}

} // namespace content::hero
