/*
 * Builds the hero's object tree and names the paths by which the animation finds it. AddFigure
 * hangs a pivot at shoulder height under the hero, a model for each outfit under that, and body
 * parts under each model. AllLimbPaths spells out the same tree as strings, and IsPathOf sorts
 * those strings by limb. Nothing but the shared names ties the two together, so a renamed or
 * re-parented part needs its path changed as well.
 */
#include "content/hero/HeroFigure.hpp"

#include "content/hero/FamilyGear.hpp"
#include "content/hero/OutfitDesigns.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"

#include <array>
#include <memory>

namespace content::hero {
namespace {

constexpr const char* kFigure = "Figure";
constexpr std::array<const char*, 4> kLimbNames{"ArmL", "ArmR", "LegL", "LegR"};

using namespace figure;

// Without a mesh the object gets no renderer and serves as a bare pivot, as the figure and the
// outfit roots do.
sr::Object& Part(sr::Object& parent, const char* name, sr::Vec3 at, sr::MeshPtr mesh = nullptr,
                 sr::MeshPtr far = nullptr) {
    sr::Object& o = parent.GetWorld().CreateObject(name, &parent);
    o.GetTransform().SetLocalPosition(at);
    if (mesh) {
        auto& renderer = o.AddComponent<sr::MeshRenderer>(std::move(mesh), sr::Material());
        renderer.far = std::move(far);
        renderer.farFrom = kFarFigureFrom;
    }
    return o;
}

std::string OutfitName(int i) {
    return "Outfit" + std::to_string(i);
}

} // namespace

const std::vector<std::string>& AllLimbPaths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> out{kFigure};
        // Six outfits with four limbs each, plus the figure itself, make 25 paths.
        for (int i = 0; i < kOutfitCount; ++i)
            for (const char* limb : kLimbNames)
                out.push_back(std::string(kFigure) + "/" + OutfitName(i) + "/" + limb);
        return out;
    }();
    return paths;
}

bool IsPathOf(const std::string& path, Limb limb) {
    if (limb == Limb::Body) return path == kFigure;
    // Body is 0 in the enum and has no name here, so ArmL (1) reads entry 0.
    const std::string name = kLimbNames[static_cast<size_t>(limb) - 1];
    // The name must be the whole last segment: "Figure/Outfit0/ArmL" has 19 characters, so "ArmL"
    // is compared from index 15 and index 14 must be the slash.
    return path.size() > name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
           path[path.size() - name.size() - 1] == '/';
}

std::vector<sr::Ref<sr::Object>> AddFigure(sr::Object& hero) {
    // Shared by every hero: meshes never change once built.
    static const auto meshes = [] {
        std::array<OutfitMeshes, kOutfitCount> out;
        for (int i = 0; i < kOutfitCount; ++i)
            out[static_cast<size_t>(i)] = BuildOutfit(i);
        return out;
    }();
    sr::Object& figure = Part(hero, kFigure, {0, kShoulderY, 0});
    std::vector<sr::Ref<sr::Object>> outfits;
    for (int i = 0; i < kOutfitCount; ++i) {
        const auto& m = meshes[static_cast<size_t>(i)];
        // Inside the figure the parts are placed from the shoulders, the figure's pivot.
        sr::Object& outfit = Part(figure, OutfitName(i).c_str(), {});
        // Heights are measured from the hero's origin, so the shoulder height already applied to
        // the figure is subtracted again.
        Part(outfit, "Torso", {0, kTorsoY - kShoulderY, 0}, m.torso, m.far.torso);
        Part(outfit, "Head", {0, kHeadY - kShoulderY, 0}, m.head, m.far.head);
        Part(outfit, "ArmL", {kShoulderX, 0, 0}, m.arm, m.far.arm);
        Part(outfit, "ArmR", {-kShoulderX, 0, 0}, m.arm, m.far.arm);
        Part(outfit, "LegL", {kHipX, kHipY - kShoulderY, 0}, m.leg, m.far.leg);
        Part(outfit, "LegR", {-kHipX, kHipY - kShoulderY, 0}, m.leg, m.far.leg);
        outfits.emplace_back(&outfit);
    }
    AddFamilyGear(hero, figure);
    return outfits;
}

} // namespace content::hero
