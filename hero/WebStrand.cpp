/*
 * Grows a strand each physics step until its trigger meets a catch box, then hinges it to a new
 * anchor and sets the hero's shootTop. OnCreate starts two timers, one ending the young period and
 * one for removal. hitTavan stops the growth and bars a second catch, and FindSpider must run
 * before the catch, as no box is accepted without a hero.
 */
#include "hero/WebStrand.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Trace.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "hero/Spider.hpp"
#include "street/Triggerer.hpp"

namespace game {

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
    if (!newBorn && !hitTavan && spider && IsCatchBox(touched)) Stick();
    const auto* marker = touched.GetComponent<Triggerer>();
    if (marker && marker->trigNum == Triggerer::kWebBreaker) RemoveStrand(false);
}

void WebStrand::Stick() {
    hitTavan = true;
    spider->shootTop = true;
    sr::World& world = GetWorld();
    // Without fixPos the strand's own position is the tip, and the pivot computed from it below is
    // the local origin.
    const sr::Vec3 tip = fixPos ? fixPos->Position() : GetTransform().Position();
    sr::Object& anchor = world.Instantiate(fixJoint, tip, sr::Quat::Identity());
    fix = &anchor;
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
