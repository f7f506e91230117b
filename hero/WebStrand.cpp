#include "hero/WebStrand.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "hero/Spider.hpp"
#include "street/Triggerer.hpp"

#include <algorithm>
#include <string>

namespace game {
namespace {

/// The point on the face of the building behind `tip`: a catch box reaches from the building's
/// front (its low x side) across the hero's plane, and spans the building's width.
sr::Vec3 WallBehind(const sr::Object& catchBox, sr::Vec3 tip) {
    const auto* box = catchBox.GetComponent<sr::BoxCollider>();
    if (!box) return tip;
    const sr::Vec3 centre = catchBox.GetTransform().TransformPoint(box->Center());
    const sr::Vec3 half = box->Size() * 0.5f;
    const float edge = std::min(WebStrand::kWallEdge, half.z);
    return {std::min(tip.x, centre.x - half.x), std::clamp(tip.y, centre.y - half.y, centre.y + half.y),
            std::clamp(tip.z, centre.z - half.z + edge, centre.z + half.z - edge)};
}

/// Draws the anchor at `tip` on the wall point `wall`: the blob there, the thread to it.
void DrawOnWall(sr::Object& anchor, sr::Vec3 tip, sr::Vec3 wall) {
    for (sr::Transform* child : anchor.GetTransform().Children()) {
        const std::string& name = child->GetObject().Name();
        if (name == WebStrand::kOnWall) {
            child->SetPosition(wall);
        } else if (name == WebStrand::kToWall) {
            const sr::Vec3 along = wall - tip;
            const float length = along.Length();
            child->SetPosition(tip);
            if (length > 0) child->SetRotation(sr::FromToRotation(sr::Vec3::Up(), along * (1 / length)));
            child->SetLocalScale({1, length, 1});
        }
    }
}

} // namespace

void WebStrand::FindSpider(Spider& sp) {
    spider = &sp;
}

void WebStrand::DisableNewBorn() {
    newBorn = false;
}

void WebStrand::OnCreate() {
    newBorn = true;
    Invoke(&WebStrand::DisableNewBorn, kYoungPeriod);
    ScheduleRemoval();
}

void WebStrand::OnPhysicsStep() {
    if (hitTavan) return;
    sr::Transform& t = GetTransform();
    sr::Vec3 scale = t.LocalScale();
    // Growth follows the step's length: a step of 0.02 seconds adds 0.8 to the y scale, while x
    // and z are kept.
    t.SetLocalScale({scale.x, scale.y + kGrowthPerSecond * GetWorld().GetTime().DeltaTime(), scale.z});
    // Per step, whatever its duration: the sphere thins as the strand's scale widens it.
    if (sphere) sphere->SetRadius(sphere->Radius() - kRadiusLossPerStep);
}

void WebStrand::OnTriggerEnter(sr::Collider& other) {
    const sr::Object& touched = other.GetObject();
    if (!newBorn && !hitTavan && spider && IsCatchBox(touched)) Stick(touched);
    const auto* marker = touched.GetComponent<Triggerer>();
    if (marker && marker->trigNum == Triggerer::kWebBreaker) RemoveStrand(false);
}

void WebStrand::Stick(const sr::Object& catchBox) {
    hitTavan = true;
    spider->shootTop = true;
    sr::World& world = GetWorld();
    const sr::Vec3 tip = fixPos ? fixPos->Position() : GetTransform().Position();
    sr::Object& anchor = world.Instantiate(fixJoint, tip, sr::Quat::Identity());
    fix = &anchor;
    DrawOnWall(anchor, tip, WallBehind(catchBox, tip));
    // The joint pivots at the tip, where the anchor is, so that the strand and the hero hanging
    // from its base swing about the catch point (docs/engine.md, "Swing rig").
    sr::HingeJointDef def{
        .connectedBody = anchor.GetComponent<sr::RigidBody>(),
        .massScale = kAnchorMassScale,
        .anchor = GetTransform().InverseTransformPoint(tip),
        .useSpring = true,
        .spring = {.spring = kAnchorSpring},
    };
    webHinge = &GetObject().AddComponent<sr::HingeJoint>(def);
    sr::Trace::Event(world, "strand stuck", {{"tip", {tip.x, tip.y, tip.z}}});
}

void WebStrand::NearToBuilding() {
    GetTransform().Translate({-kAsideDistance, 0, 0});
    if (!weightToEndP) return;
    sr::Object& weight = GetWorld().Instantiate(weightToEndP, GetObject());
    tempWeight = &weight;
    if (auto* joint = weight.GetComponent<sr::HingeJoint>())
        joint->SetConnectedBody(GetComponent<sr::RigidBody>());
}

void WebStrand::RemoveStrand(bool withAnchor) {
    sr::World& world = GetWorld();
    if (withAnchor && fix) world.Destroy(*fix);
    // The anchor is handled before this check, so a later call can still remove it when the strand
    // itself is already marked; a repeated call adds no second trace.
    if (GetObject().DestroyRequested()) return;
    world.Destroy(GetObject());
    sr::Trace::Event(world, "strand removed", {{"stuck", hitTavan}});
}

} // namespace game
