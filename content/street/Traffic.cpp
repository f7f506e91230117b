/*
 * Builds the object templates for the street's traffic and for its kerbside props. Each template
 * pairs a name with a function that fills in an empty root object, so the components are added
 * when that function runs, while the templates themselves are function-local statics made on first
 * use and returned by reference. The traffic root gathers lanes, a container and end markers as
 * its children and hands them, with the car templates, to one CarManager. Meshes are made ahead of
 * the objects and shared between them.
 */
#include "content/street/Traffic.hpp"

#include "content/street/StreetTuning.hpp"
#include "content/street/TrafficTuning.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "street/CarManager.hpp"
#include "street/MoveCar.hpp"
#include "street/OtoObjCreator.hpp"

#include <iterator>
#include <memory>

namespace content {
namespace {

using namespace street;

const sr::Color kGlass{0.15f, 0.18f, 0.22f};
const sr::Color kMetal{0.3f, 0.3f, 0.32f};

/// A car model `length` long along its own x axis (the way it drives), with its cabin.
sr::MeshPtr CarMesh(sr::Vec3 size, float cabin) {
    sr::MeshBuilder b;
    // Raised by half its height, so the body's underside lies at y 0, the level of the wheel
    // centres.
    b.Add(sr::meshes::Box(size), {.position = {0, size.y * 0.5f, 0}});
    // The cabin spans 0.95 to 1.65 of the body height, sinking slightly into the body so that no
    // gap shows: for a height of 1.1, from 1.045 to 1.815.
    b.Add(sr::meshes::Box({size.x * cabin, size.y * 0.7f, size.z * 0.9f}),
          {.position = {size.x * 0.05f, size.y * 1.3f, 0}, .color = kGlass});
    // Wheels sit at 32% of the length either side of the middle and are centred on the body's side
    // faces, so half of each 0.25 thickness sticks out. The turn about x lays the axle along z.
    for (float x : {-0.32f, 0.32f})
        for (float z : {-0.5f, 0.5f})
            b.Add(sr::meshes::Cylinder(0.35f, 0.25f, 10), {.position = {x * size.x, 0, z * size.z},
                                                           .rotation = sr::Quat::Euler(90, 0, 0),
                                                           .color = kMetal});
    return b.Share();
}

/// A car of that model. Its mesh is made once and shared by every car of the model (the traffic
/// is laid anew as it keeps up with the camera, and alike cars go out in one instanced draw).
sr::ObjectTemplate Car(const char* name, sr::Vec3 size, float cabin) {
    sr::MeshPtr mesh = CarMesh(size, cabin);
    // Size and mesh are captured by value because the function outlives this call; its copy of the
    // pointer keeps the mesh alive.
    return {name, [size, mesh](sr::Object& root) {
                root.AddComponent<sr::RigidBody>(sr::RigidBodyDef{.useGravity = false, .isKinematic = true});
                // The trigger box matches the body alone; cabin and wheels reach outside it.
                root.AddComponent<sr::BoxCollider>(
                    sr::BoxColliderDef{.size = size, .center = {0, size.y * 0.5f, 0}, .isTrigger = true});
                root.AddComponent<sr::MeshRenderer>(mesh, sr::Material());
                auto& car = root.AddComponent<game::MoveCar>();
                car.colors.assign(std::begin(kCarColors), std::end(kCarColors));
            }};
}

// Makes a trigger wall across the lanes, as a child of the parent. `z` places the object and
// `volumeAt` shifts only its collider, so the object's own position can mark the stretch's end
// while the wall stands beyond it. The wall is centred between the outer lanes, at x 41.25, and
// covers x 31.25 to 51.25.
sr::Object& EndMarker(sr::Object& parent, const char* name, float z, float volumeAt) {
    sr::Object& m = parent.GetWorld().CreateObject(name, &parent);
    m.GetTransform().SetLocalPosition({0, 0, z});
    m.AddComponent<sr::BoxCollider>(
        sr::BoxColliderDef{.size = {kMarkerWidth, 4, kMarkerDepth},
                           .center = {(kLaneX[0] + kLaneX[3]) * 0.5f, 2, volumeAt},
                           .isTrigger = true});
    m.AddComponent<game::CarEndTrigger>();
    return m;
}

sr::ObjectTemplate Prop(const char* name, sr::Mesh mesh, sr::Color color) {
    auto shared = sr::Share(std::move(mesh));
    return {name, [shared, color](sr::Object& root) {
                root.AddComponent<sr::MeshRenderer>(shared, sr::Material(color));
            }};
}

} // namespace

const std::vector<sr::ObjectTemplate>& CarTemplates() {
    static const std::vector<sr::ObjectTemplate> cars{Car("Sedan", {4.2f, 1.1f, 1.9f}, 0.5f),
                                                      Car("Van", {5.0f, 1.8f, 2.1f}, 0.8f),
                                                      Car("Taxi", {4.0f, 1.1f, 1.8f}, 0.55f)};
    return cars;
}

const sr::ObjectTemplate& TrafficTemplate() {
    static const sr::ObjectTemplate tpl{
        "Traffic", [](sr::Object& root) {
            sr::World& world = root.GetWorld();
            auto& manager = root.AddComponent<game::CarManager>();
            sr::Transform* lanes[4];
            for (int i = 0; i < 4; ++i) {
                lanes[i] = &world.CreateObject("Lane", &root).GetTransform();
                lanes[i]->SetLocalPosition({kLaneX[i], 0, 0});
            }
            manager.one = lanes[0];
            manager.two = lanes[1];
            manager.three = lanes[2];
            manager.four = lanes[3];
            manager.carsT = &world.CreateObject("Cars", &root).GetTransform();
            // The object stands at z 0, its wall at -7 to -5, behind the start.
            manager.carEndTriggerBorn = &EndMarker(root, "CarEndBorn", 0, -kMarkerOutside);
            manager.carEndTriggerDeadFrontCars =
                &EndMarker(root, "CarEndFront", kTrafficStretch - kFrontBackShort, 0);
            // Only the collider is switched off; the marker object stays in place at z 992.
            manager.carEndTriggerDeadFrontCars->GetComponent<sr::BoxCollider>()->SetEnabled(false);
            // The object stands at z 1000, its wall at 1005 to 1007.
            manager.carEndTriggerDeadBackCars =
                &EndMarker(root, "CarEndBack", kTrafficStretch, kMarkerOutside);
            manager.cars = CarTemplates();
            manager.carHeight = kCarHeight;
        }};
    return tpl;
}

const sr::ObjectTemplate& PropSpawnerTemplate() {
    static const sr::ObjectTemplate tpl{
        "PropSpot", [](sr::Object& root) {
            // Static inside the function, so the first spot makes the four prop meshes and later
            // spots reuse them.
            static const std::vector<sr::ObjectTemplate> props{
                Prop("Bench", sr::meshes::Box({0.6f, 0.5f, 2.0f}), {0.45f, 0.3f, 0.2f}),
                Prop("Lamp", sr::meshes::Cylinder(0.12f, 6.0f, 8), {0.25f, 0.25f, 0.28f}),
                Prop("Hydrant", sr::meshes::Cylinder(0.25f, 0.8f, 10), {0.8f, 0.1f, 0.1f}),
                Prop("Mailbox", sr::meshes::Box({0.6f, 1.2f, 0.6f}), {0.15f, 0.3f, 0.7f})};
            root.AddComponent<game::OtoObjCreator>().objTemplates = props;
        }};
    return tpl;
}

} // namespace content
