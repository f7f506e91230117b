#include "content/street/Buildings.hpp"

#include "content/street/StreetTuning.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "street/Elevator.hpp"
#include "street/Elevator1.hpp"

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

namespace content {
namespace {

using namespace street;

// Windows: a grid of panes just in front of the front face, some lit. Flat panes, not boxes: a
// street shows thousands of them, and each triangle costs the software renderer its setup.
constexpr float kFloorHeight = 3.2f;
constexpr float kWindowSpacing = 2.6f;
constexpr float kWindowWidth = 1.3f, kWindowHeight = 1.5f;
constexpr float kWindowOut = 0.05f;  // in front of the wall, clear of its depth
constexpr float kGroundFloor = 2.0f; // no windows below this

constexpr std::array<sr::Color, 4> kDayWalls{
    {{0.72f, 0.66f, 0.58f}, {0.55f, 0.6f, 0.66f}, {0.78f, 0.5f, 0.4f}, {0.62f, 0.64f, 0.6f}}};
constexpr std::array<sr::Color, 4> kNightWalls{
    {{0.22f, 0.22f, 0.3f}, {0.18f, 0.2f, 0.26f}, {0.28f, 0.22f, 0.26f}, {0.2f, 0.24f, 0.24f}}};
const sr::Color kLit{1.0f, 0.85f, 0.5f};
const sr::Color kDark{0.16f, 0.2f, 0.3f};
const sr::Color kRoof{0.3f, 0.3f, 0.32f};

/// Whether the window in that row and column is lit: a fixed scatter, denser at night.
bool Lit(int row, int column, int style, bool night) {
    const unsigned h = static_cast<unsigned>(row * 73856093) ^ static_cast<unsigned>(column * 19349663) ^
                       static_cast<unsigned>(style * 83492791);
    return (h % 100) < (night ? 55u : 25u);
}

sr::MeshPtr BuildingMesh(const BuildingShape& s) {
    static const sr::Mesh pane = sr::meshes::Quad(kWindowWidth, kWindowHeight);
    // The pane faces -z; turned a quarter about y it faces +x, the street's side.
    static const sr::Quat toStreet = sr::Quat::Euler(0, -90, 0);
    sr::MeshBuilder b;
    const int columns = static_cast<int>(std::floor((s.width - 1.0f) / kWindowSpacing));
    const int rows = static_cast<int>(std::floor((s.height - kGroundFloor - 1.0f) / kFloorHeight));
    const float firstZ = -(static_cast<float>(columns) - 1) * kWindowSpacing * 0.5f;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const bool lit = Lit(r, c, s.style, s.night);
            b.Add(pane,
                  {.position = {kWindowOut, kGroundFloor + (static_cast<float>(r) + 0.5f) * kFloorHeight,
                                firstZ + static_cast<float>(c) * kWindowSpacing},
                   .rotation = toStreet,
                   .color = lit ? kLit : kDark,
                   .glow = lit ? 1.0f : 0.0f});
        }
    // The panes go first: the wall behind them then fails the depth test there instead of being
    // drawn and drawn over (a pane is nearly a quarter of the front).
    const sr::Color wall = (s.night ? kNightWalls : kDayWalls)[static_cast<size_t>(s.style) % 4];
    b.Add(sr::meshes::Box({s.depth, s.height, s.width}),
          {.position = {-s.depth * 0.5f, s.height * 0.5f, 0}, .color = wall});
    b.Add(sr::meshes::Box({s.depth + 0.4f, 0.6f, s.width + 0.4f}),
          {.position = {-s.depth * 0.5f, s.height + 0.3f, 0}, .color = kRoof});
    return b.Share();
}

/// Buildings of one shape share one mesh, so a street of them draws in one call per shape.
sr::MeshPtr SharedMesh(const BuildingShape& s) {
    static std::map<std::tuple<float, float, float, bool, int>, sr::MeshPtr> cache;
    auto key = std::make_tuple(s.height, s.width, s.depth, s.night, s.style);
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, BuildingMesh(s)).first;
    return it->second;
}

// The night street's four shapes (the arcade street's too).
constexpr std::array<BuildingShape, 4> kNightShapes{{
    {.height = 76, .width = 22, .depth = 14, .night = true, .style = 0},
    {.height = 84, .width = 28, .depth = 16, .night = true, .style = 1},
    {.height = 72, .width = 18, .depth = 12, .night = true, .style = 2},
    {.height = 92, .width = 32, .depth = 18, .night = true, .style = 3},
}};

} // namespace

sr::ObjectTemplate BuildingTemplate(const BuildingShape& shape) {
    sr::MeshPtr mesh = SharedMesh(shape);
    return {"Building", [shape, mesh](sr::Object& root) {
                sr::World& world = root.GetWorld();
                root.AddComponent<sr::MeshRenderer>(mesh, sr::Material());
                world.CreateObject("Top", &root).GetTransform().SetLocalPosition({0, shape.height, 0});
                sr::Object& catchBox = world.CreateObject("Elevator", &root);
                // Until the level hands it the hero, the box covers the whole front.
                catchBox.AddComponent<sr::BoxCollider>(
                    sr::BoxColliderDef{.size = {kCatchDepth, shape.height, shape.width},
                                       .center = {kCatchCenterX, shape.height * 0.5f, 0},
                                       .isTrigger = true});
                catchBox.AddComponent<game::Elevator>();
                if (!shape.rivalBox) return;
                // The rival's band, from kRivalCatchFrom to the top, across his plane only.
                sr::Object& rivalBox = world.CreateObject("Elevator1", &root);
                const float band = shape.height - kRivalCatchFrom;
                rivalBox.AddComponent<sr::BoxCollider>(
                    sr::BoxColliderDef{.size = {kRivalCatchDepth, band, shape.width},
                                       .center = {kRivalCatchDepth * 0.5f, kRivalCatchFrom + band * 0.5f, 0},
                                       .isTrigger = true});
                rivalBox.AddComponent<game::Elevator1>();
            }};
}

const std::vector<sr::ObjectTemplate>& DayBuildingTemplates() {
    static const std::vector<sr::ObjectTemplate> templates{
        BuildingTemplate({.height = 76, .width = 22, .depth = 14, .style = 0}),
        BuildingTemplate({.height = 84, .width = 28, .depth = 16, .style = 1}),
        BuildingTemplate({.height = 72, .width = 18, .depth = 12, .style = 2}),
        BuildingTemplate({.height = 92, .width = 32, .depth = 18, .style = 3}),
    };
    return templates;
}

const std::vector<sr::ObjectTemplate>& NightBuildingTemplates() {
    static const std::vector<sr::ObjectTemplate> templates{
        BuildingTemplate(kNightShapes[0]), BuildingTemplate(kNightShapes[1]),
        BuildingTemplate(kNightShapes[2]), BuildingTemplate(kNightShapes[3])};
    return templates;
}

const std::vector<sr::ObjectTemplate>& ArcadeBuildingTemplates() {
    static const std::vector<sr::ObjectTemplate> templates = [] {
        std::vector<sr::ObjectTemplate> out;
        for (int style = 0; style < 4; ++style) {
            BuildingShape shape = kNightShapes[static_cast<size_t>(style)];
            shape.rivalBox = true;
            out.push_back(BuildingTemplate(shape));
        }
        return out;
    }();
    return templates;
}

} // namespace content
