#pragma once
// A headless world with the game's engine systems, and small heroes, strands and catch boxes
// built in the test: only the parts each test needs, no content.

#include "content/Systems.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/PositionConstraint.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "hero/Spider.hpp"
#include "hero/Web.hpp"
#include "hero/Web1.hpp"
#include "street/Elevator.hpp"
#include "street/Elevator1.hpp"
#include "street/Triggerer.hpp"
#include "tests/support/TestWorld.hpp"

#include <gtest/gtest.h>

#include <string>

namespace game::test {

using sr::test::kStep;

struct HeroTestWorld : sr::test::TestWorld {
    sr::test::TraceRecording trace;

    HeroTestWorld() { content::AddGameSystems(world); }

    /// A strand template like the game's: a weightless body that the hand drags by its position
    /// constraint, a trigger sphere at its tip (local y 1), the tip point, an anchor and an end
    /// weight. `T` is Web or Web1.
    template <class T> static sr::ObjectTemplate StrandTemplate() {
        return {"Strand", [](sr::Object& root) {
                    sr::World& w = root.GetWorld();
                    root.AddComponent<sr::RigidBody>(sr::RigidBodyDef{.mass = 0.1f, .useGravity = false});
                    root.AddComponent<sr::PositionConstraint>();
                    auto& web = root.AddComponent<T>();
                    web.sphere = &root.AddComponent<sr::SphereCollider>(
                        sr::SphereColliderDef{.radius = 0.05f, .center = {0, 1, 0}, .isTrigger = true});
                    sr::Object& tip = w.CreateObject("FixPos", &root);
                    tip.GetTransform().SetLocalPosition({0, 1, 0});
                    web.fixPos = &tip.GetTransform();
                    web.fixJoint = {"Anchor", [](sr::Object& a) {
                                        a.AddComponent<sr::RigidBody>(
                                            sr::RigidBodyDef{.useGravity = false, .isKinematic = true});
                                    }};
                    web.weightToEndP = {"EndWeight", [](sr::Object& e) {
                                            e.AddComponent<sr::RigidBody>(sr::RigidBodyDef{.mass = 0.05f});
                                            e.AddComponent<sr::HingeJoint>();
                                        }};
                }};
    }

    /// A bare hero: body (gravity off unless asked), hands on either side of his origin, a strand
    /// template; no animator, HUD or level driver.
    Spider& MakeHero(sr::Vec3 at = {30, 20, 0}, bool gravity = false, float mass = 1) {
        const sr::ObjectTemplate hero{"Hero", [gravity, mass](sr::Object& o) {
                                          sr::World& w = o.GetWorld();
                                          sr::Object& right = w.CreateObject("ArmR", &o);
                                          right.GetTransform().SetLocalPosition({-0.45f, 0, 0});
                                          sr::Object& left = w.CreateObject("ArmL", &o);
                                          left.GetTransform().SetLocalPosition({0.45f, 0, 0});
                                          auto& spider = o.AddComponent<Spider>();
                                          spider.rigid = &o.AddComponent<sr::RigidBody>(
                                              sr::RigidBodyDef{.mass = mass,
                                                               .useGravity = gravity,
                                                               .lockRotation = {true, true, true},
                                                               .lockPosition = {true, false, false}});
                                          spider.armR = &right.GetTransform();
                                          spider.armL = &left.GetTransform();
                                          spider.webTemplate = StrandTemplate<Web>();
                                          spider.webAngle = 45;
                                      }};
        return *world.Instantiate(hero, at, sr::Quat::Identity()).GetComponent<Spider>();
    }

    /// A catch box spanning `size` around `centre`, with no building: it keeps the given box.
    template <class E = Elevator> sr::Object& MakeCatchBox(sr::Vec3 centre, sr::Vec3 size) {
        sr::Object& o = world.CreateObject("CatchBox");
        o.GetTransform().SetPosition(centre);
        o.AddComponent<sr::BoxCollider>(sr::BoxColliderDef{.size = size, .isTrigger = true});
        o.AddComponent<E>();
        return o;
    }

    /// A removal marker (trigger number 100) spanning `size` around `centre`.
    sr::Object& MakeBreaker(sr::Vec3 centre, sr::Vec3 size) {
        sr::Object& o = world.CreateObject("Breaker");
        o.GetTransform().SetPosition(centre);
        o.AddComponent<sr::BoxCollider>(sr::BoxColliderDef{.size = size, .isTrigger = true});
        o.AddComponent<Triggerer>(Triggerer::kWebBreaker);
        return o;
    }

    /// A strand made from its template at `at`, pointing up, thrown by `thrower` (may be null).
    template <class T = Web> T& MakeStrand(sr::Vec3 at, Spider* thrower) {
        sr::Object& o = world.Instantiate(StrandTemplate<T>(), at, sr::Quat::Identity());
        T& web = *o.GetComponent<T>();
        if (thrower) web.spider = thrower;
        return web;
    }

    /// True while the object behind `ref` has not been destroyed.
    template <class R> static bool Alive(const R& ref) { return static_cast<bool>(ref); }
};

} // namespace game::test
