#include "content/hero/HeroFigure.hpp"

#include "engine/core/World.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"

#include <array>
#include <memory>

namespace content::hero {
namespace {

constexpr const char* kFigure = "Figure";
constexpr std::array<const char*, 4> kLimbNames{"ArmL", "ArmR", "LegL", "LegR"};

// Measurements below the hands (the hero's origin), in units.
constexpr float kShoulderY = -0.95f, kShoulderX = 0.36f;
constexpr float kHipY = -1.95f, kHipX = 0.15f;
constexpr float kArmLength = 0.95f, kLegLength = 1.0f;
constexpr float kLimbRadius = 0.11f;
constexpr float kTorsoY = -1.45f;
constexpr float kHeadY = -0.62f;

// Suit, second colour (gloves, boots, belt) and mask of each outfit.
struct OutfitColors {
    sr::Color suit, trim, mask;
};
constexpr std::array<OutfitColors, kOutfitCount> kOutfits{{
    {{0.78f, 0.12f, 0.14f}, {0.12f, 0.2f, 0.55f}, {0.78f, 0.12f, 0.14f}},
    {{0.1f, 0.1f, 0.12f}, {0.92f, 0.92f, 0.95f}, {0.1f, 0.1f, 0.12f}},
    {{0.16f, 0.55f, 0.28f}, {0.95f, 0.78f, 0.2f}, {0.16f, 0.55f, 0.28f}},
    {{0.95f, 0.5f, 0.12f}, {0.35f, 0.36f, 0.4f}, {0.2f, 0.2f, 0.22f}},
    {{0.45f, 0.2f, 0.65f}, {0.2f, 0.85f, 0.9f}, {0.45f, 0.2f, 0.65f}},
    {{0.94f, 0.94f, 0.96f}, {0.85f, 0.1f, 0.15f}, {0.94f, 0.94f, 0.96f}},
}};
const sr::Color kEyes{0.95f, 0.97f, 1.0f};

sr::MeshPtr TorsoMesh(const OutfitColors& c) {
    sr::MeshBuilder b;
    b.Add(sr::meshes::Capsule(0.3f, 1.15f), {.color = c.suit});
    b.Add(sr::meshes::Cylinder(0.31f, 0.12f), {.position = {0, -0.38f, 0}, .color = c.trim});
    return b.Share();
}

sr::MeshPtr HeadMesh(const OutfitColors& c) {
    sr::MeshBuilder b;
    b.Add(sr::meshes::Sphere(0.27f), {.color = c.mask});
    // Eyes on the face (+z) and a little to each side, lit whatever the light.
    for (float side : {-1.0f, 1.0f})
        b.Add(sr::meshes::Sphere(0.07f), {.position = {side * 0.1f, 0.04f, 0.23f},
                                          .scale = {1.3f, 0.8f, 0.5f},
                                          .color = kEyes,
                                          .glow = 0.6f});
    return b.Share();
}

/// A limb hanging from its pivot along +y (arms) or -y (legs), with a glove or boot at its end.
sr::MeshPtr LimbMesh(const OutfitColors& c, float length, bool up) {
    const float dir = up ? 1.0f : -1.0f;
    sr::MeshBuilder b;
    b.Add(sr::meshes::Capsule(kLimbRadius, length),
          {.position = {0, dir * length * 0.5f, 0}, .color = c.suit});
    b.Add(sr::meshes::Sphere(kLimbRadius * 1.25f), {.position = {0, dir * length, 0}, .color = c.trim});
    return b.Share();
}

sr::Object& Part(sr::Object& parent, const char* name, sr::Vec3 at, sr::MeshPtr mesh = nullptr) {
    sr::Object& o = parent.GetWorld().CreateObject(name, &parent);
    o.GetTransform().SetLocalPosition(at);
    if (mesh) o.AddComponent<sr::MeshRenderer>(std::move(mesh), sr::Material());
    return o;
}

std::string OutfitName(int i) {
    return "Outfit" + std::to_string(i);
}

} // namespace

const std::vector<std::string>& AllLimbPaths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> out{kFigure};
        for (int i = 0; i < kOutfitCount; ++i)
            for (const char* limb : kLimbNames)
                out.push_back(std::string(kFigure) + "/" + OutfitName(i) + "/" + limb);
        return out;
    }();
    return paths;
}

bool IsPathOf(const std::string& path, Limb limb) {
    if (limb == Limb::Body) return path == kFigure;
    const std::string name = kLimbNames[static_cast<size_t>(limb) - 1];
    return path.size() > name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
           path[path.size() - name.size() - 1] == '/';
}

std::vector<sr::Ref<sr::Object>> AddFigure(sr::Object& hero) {
    // Shared by every hero: meshes never change once built.
    static const auto meshes = [] {
        struct OutfitMeshes {
            sr::MeshPtr torso, head, arm, leg;
        };
        std::array<OutfitMeshes, kOutfitCount> out;
        for (int i = 0; i < kOutfitCount; ++i) {
            const OutfitColors& c = kOutfits[static_cast<size_t>(i)];
            out[static_cast<size_t>(i)] = {TorsoMesh(c), HeadMesh(c), LimbMesh(c, kArmLength, true),
                                           LimbMesh(c, kLegLength, false)};
        }
        return out;
    }();
    sr::Object& figure = Part(hero, kFigure, {0, kShoulderY, 0});
    std::vector<sr::Ref<sr::Object>> outfits;
    for (int i = 0; i < kOutfitCount; ++i) {
        const auto& m = meshes[static_cast<size_t>(i)];
        // Inside the figure the parts are placed from the shoulders, the figure's pivot.
        sr::Object& outfit = Part(figure, OutfitName(i).c_str(), {});
        Part(outfit, "Torso", {0, kTorsoY - kShoulderY, 0}, m.torso);
        Part(outfit, "Head", {0, kHeadY - kShoulderY, 0}, m.head);
        Part(outfit, "ArmL", {kShoulderX, 0, 0}, m.arm);
        Part(outfit, "ArmR", {-kShoulderX, 0, 0}, m.arm);
        Part(outfit, "LegL", {kHipX, kHipY - kShoulderY, 0}, m.leg);
        Part(outfit, "LegR", {-kHipX, kHipY - kShoulderY, 0}, m.leg);
        outfits.emplace_back(&outfit);
    }
    return outfits;
}

} // namespace content::hero
