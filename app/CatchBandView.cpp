/*
 * Hangs one see-through cube under each elevator that has a box collider and fits it to that box
 * again at each call; the block is found by its name, so repeated calls add no second one.
 */
#include "app/CatchBandView.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "street/Elevator.hpp"

#include <memory>

namespace app {
namespace {
constexpr const char* kBlock = "CatchBandView";
const sr::Color kBandColor{0.2f, 1.0f, 0.35f, 0.28f};
} // namespace

void ShowCatchBands(sr::World& world) {
    static const sr::MeshPtr cube = sr::Share(sr::meshes::Box({1, 1, 1}));
    for (game::Elevator* elevator : world.FindAll<game::Elevator>()) {
        const sr::BoxCollider* box = elevator->box.Get();
        if (!box) continue;
        sr::Transform* block = elevator->GetTransform().Find(kBlock);
        if (!block) {
            sr::Object& o = world.CreateObject(kBlock, &elevator->GetObject());
            o.AddComponent<sr::MeshRenderer>(cube, sr::Material(kBandColor, sr::Shading::Unlit));
            block = &o.GetTransform();
        }
        // The cube measures 1 per side, so a box of 4 by 2 by 6 needs a scale of just 4, 2, 6.
        block->SetLocalPosition(box->Center());
        block->SetLocalScale(box->Size());
    }
}

} // namespace app
