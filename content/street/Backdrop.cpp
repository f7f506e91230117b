#include "content/street/Backdrop.hpp"

#include "content/street/TrafficTuning.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "street/BackBuildingsManager.hpp"

#include <memory>

namespace content {
namespace {

using namespace street;

/// A background building: one box, its foot well below its origin so that the height draws of
/// -100 to 129 sink some of it under the ground. Only alike boxes share a mesh, so all of one
/// kind go out in one instanced draw.
sr::ObjectTemplate BackBuilding(const char* name, sr::Vec3 size, float shade) {
    auto mesh = sr::Share(sr::meshes::Box(size));
    const sr::Color color{kBackColor.r * shade, kBackColor.g * shade, kBackColor.b * shade};
    return {name, [mesh, color](sr::Object& root) {
                root.AddComponent<sr::MeshRenderer>(mesh, sr::Material(color));
            }};
}

} // namespace

const std::vector<sr::ObjectTemplate>& BackBuildingTemplates() {
    static const std::vector<sr::ObjectTemplate> buildings{
        BackBuilding("BackTower", {50, kBackHeight, 50}, 1.0f),
        BackBuilding("BackBlock", {70, kBackHeight * 0.7f, 60}, 0.9f),
        BackBuilding("BackSlab", {40, kBackHeight * 1.2f, 80}, 0.8f)};
    return buildings;
}

const sr::ObjectTemplate& BackdropTemplate() {
    static const sr::ObjectTemplate tpl{
        "BackBuildings", [](sr::Object& root) {
            root.AddComponent<game::BackBuildingsManager>().buildingsTemplates = BackBuildingTemplates();
        }};
    return tpl;
}

} // namespace content
