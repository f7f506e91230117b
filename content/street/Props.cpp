#include "content/street/Props.hpp"

#include "content/game/GameSounds.hpp"
#include "content/game/SoundPlayers.hpp"
#include "content/ui/Palette.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "street/MoveObj.hpp"
#include "street/Obstacle.hpp"
#include "street/Portal.hpp"
#include "street/QuesMark.hpp"
#include "street/RotateObj.hpp"
#include "street/Triggerer.hpp"

#include <cmath>
#include <memory>
#include <string>

namespace content {
namespace {

using game::Triggerer;

// Pickups turn 3 degrees a frame about y and catch the hero within this radius.
constexpr sr::Vec3 kPickupSpin{0, 3, 0};
constexpr float kPickupRadius = 1.2f;
// Their figures fill the catch radius and glow a little, to stand out against any wall.
constexpr float kFigureScale = 1.4f;
constexpr float kFigureGlow = 0.35f;
// The obstacle: a spiked drum across the hero's plane, and what is left when it breaks.
constexpr float kObstacleRadius = 1.1f;
constexpr float kObstacleHeight = 3.2f;
constexpr int kBrokenPieces = 6;
constexpr float kPiecesLife = 2.0f;
constexpr float kEffectLife = 1.5f;
// The drifting obstacle of the segment generator moves up and down the street slowly.
constexpr sr::Vec3 kDrift{0, 0, -2.0f};
// The score run's rushing obstacle flies back down the street at the hero: met at his 30 units a
// second plus its own 45, it leaves some 0.45 seconds from showing at the edge of the picture to
// the meeting, where a still one leaves a second; a quick kick still breaks it, a slow one misses.
constexpr sr::Vec3 kRush{0, 0, -45.0f};
// Portal: a ring standing across the street, facing the hero.
constexpr float kPortalRadius = 3.0f;
// Clouds drift forward slowly.
constexpr sr::Vec3 kCloudDrift{0, 0, 1.5f};

const sr::Color kCoinColor{1.0f, 0.82f, 0.2f};
// Shields and coils in the colours of their icons on the HUD; the flight is a white rocket.
const sr::Color kFlightColor{0.92f, 0.92f, 0.98f};
const sr::Color kPizzaColor{0.95f, 0.6f, 0.2f};
const sr::Color kShieldColor = ui::palette::kShield;
const sr::Color kCoilColor = ui::palette::kCoil;
const sr::Color kQuesColor{1.0f, 0.95f, 0.3f};
const sr::Color kObstacleColor{0.55f, 0.12f, 0.1f};
const sr::Color kSpikeColor{0.75f, 0.75f, 0.78f};
const sr::Color kPortalColor{0.55f, 0.35f, 1.0f};
// Opaque: blended, a cloud close to the camera would cost a blend at every pixel it covers.
const sr::Color kPortalInside{0.75f, 0.6f, 1.0f, 0.35f};
const sr::Color kCloudColor{0.93f, 0.95f, 1.0f};

sr::ParticleSettings Burst(sr::Color color, int count) {
    return {.duration = 0.05f,
            .burst = count,
            .lifetime = 0.6f,
            .speed = 5,
            .gravity = -4,
            .startSize = 0.25f,
            .startColor = color,
            .endColor = color.WithAlpha(0)};
}

sr::Material GlowingMaterial(sr::Color color) {
    sr::Material m(color);
    m.SetColor(sr::Material::kEmissionColor,
               {color.r * kFigureGlow, color.g * kFigureGlow, color.b * kFigureGlow, 1});
    return m;
}

/// A pickup: its trigger, its number, its spinning figure (the "sprite" the hero hides) and the
/// burst the hero plays when he takes it.
void BuildPickup(sr::Object& root, int32_t trigNum, const sr::MeshPtr& figure, sr::Color color) {
    root.AddComponent<sr::SphereCollider>(sr::SphereColliderDef{.radius = kPickupRadius, .isTrigger = true});
    root.AddComponent<Triggerer>(trigNum);
    root.AddComponent<game::RotateObj>().rotateVector = kPickupSpin;
    root.AddComponent<sr::MeshRenderer>(figure, GlowingMaterial(color));
    // On an object of its own, which the hero lets go of as he takes the pickup: the pickup goes
    // at once, the sparks fly on.
    root.GetWorld().CreateObject("Burst", &root).AddComponent<sr::ParticleEffect>(Burst(color, 16));
}

/// A pickup's figure at its shown size.
sr::MeshPtr PickupFigure(sr::MeshBuilder& parts) {
    sr::MeshBuilder b;
    b.Add(parts.Build(), {.scale = {kFigureScale, kFigureScale, kFigureScale}});
    return b.Share();
}

sr::MeshPtr CoinMesh() {
    sr::MeshBuilder b;
    b.Add(sr::meshes::Cylinder(0.62f, 0.14f), {.rotation = sr::Quat::Euler(0, 0, 90)});
    // A raised rim, so it reads as a coin and not a disc.
    b.Add(sr::meshes::Torus(0.64f, 0.1f, 32, 8), {.rotation = sr::Quat::Euler(0, 0, 90)});
    return PickupFigure(b);
}

sr::MeshPtr FlightMesh() {
    sr::MeshBuilder b;
    b.Add(sr::meshes::Capsule(0.3f, 1.4f));
    b.Add(sr::meshes::Cone(0.35f, 0.5f), {.position = {0, -0.85f, 0},
                                          .rotation = sr::Quat::Euler(180, 0, 0),
                                          .color = {1, 0.6f, 0.2f},
                                          .glow = 1});
    return PickupFigure(b);
}

sr::MeshPtr PizzaMesh() {
    sr::MeshBuilder b;
    b.Add(sr::meshes::Cone(0.8f, 0.2f, 3), {.rotation = sr::Quat::Euler(90, 0, 0)});
    return PickupFigure(b);
}

sr::MeshPtr ShieldMesh() {
    sr::MeshBuilder b;
    b.Add(sr::meshes::Sphere(0.7f), {.scale = {0.35f, 1, 1}});
    b.Add(sr::meshes::Box({0.3f, 0.9f, 0.2f}), {.position = {0.22f, 0, 0}, .color = {1, 1, 1}, .glow = 0.5f});
    return PickupFigure(b);
}

sr::MeshPtr CoilMesh() {
    sr::MeshBuilder b;
    for (int i = 0; i < 3; ++i)
        b.Add(sr::meshes::Torus(0.55f, 0.1f), {.position = {0, -0.4f + 0.4f * static_cast<float>(i), 0}});
    return PickupFigure(b);
}

sr::MeshPtr QuesMesh() {
    sr::MeshBuilder b;
    b.Add(sr::meshes::Torus(0.45f, 0.14f), {.position = {0, 0.4f, 0}, .rotation = sr::Quat::Euler(0, 0, 90)});
    b.Add(sr::meshes::Box({0.28f, 0.5f, 0.28f}), {.position = {0, -0.2f, 0}});
    b.Add(sr::meshes::Sphere(0.17f), {.position = {0, -0.75f, 0}});
    return PickupFigure(b);
}

sr::Object& Figure(sr::Object& parent, const char* name, const sr::MeshPtr& mesh, sr::Color color,
                   bool shown) {
    sr::Object& o = parent.GetWorld().CreateObject(name, &parent);
    o.AddComponent<sr::MeshRenderer>(mesh, GlowingMaterial(color));
    o.SetActive(shown);
    return o;
}

sr::ClipRef BreakSound() {
    static const sr::ClipRef clip = [] {
        std::vector<float> samples;
        uint32_t noise = 0x13579bdu;
        sr::synth::AddNote(samples, content::kSoundRate,
                           {sr::synth::Wave::Noise, {0.001f, 0.12f, 0.2f, 0.2f}, 0.8f}, {0.0, 0.15, 1.0f},
                           noise);
        sr::synth::AddNote(samples, content::kSoundRate,
                           {sr::synth::Wave::Square, {0.001f, 0.05f, 0.3f, 0.1f}, 0.3f},
                           {0.0, 0.1, 220.0f, 80.0f}, noise);
        return sr::synth::MakeClip("obstacle break", content::kSoundRate, std::move(samples));
    }();
    return clip;
}

const sr::ObjectTemplate& BreakPartsTemplate() {
    static const sr::MeshPtr piece = sr::Share(sr::meshes::Box({0.5f, 0.5f, 0.5f}));
    static const sr::ObjectTemplate tpl{
        "ObstaclePieces", [](sr::Object& root) {
            sr::World& world = root.GetWorld();
            for (int i = 0; i < kBrokenPieces; ++i) {
                sr::Object& p = world.CreateObject("Piece", &root);
                const float a = static_cast<float>(i) * 60.0f * sr::kDeg2Rad;
                p.GetTransform().SetLocalPosition({0, std::sin(a), std::cos(a)});
                p.AddComponent<sr::MeshRenderer>(piece, sr::Material(kObstacleColor));
                auto& body = p.AddComponent<sr::RigidBody>(sr::RigidBodyDef{.mass = 1});
                body.SetVelocity({0, 4 + 3 * std::sin(a), 5 * std::cos(a)});
            }
            world.Destroy(root, kPiecesLife);
        }};
    return tpl;
}

const sr::ObjectTemplate& DeathParticleTemplate() {
    static const sr::ObjectTemplate tpl{"ObstacleBurst", [](sr::Object& root) {
                                            sr::ParticleSettings s = Burst({1, 0.45f, 0.2f}, 30);
                                            s.playOnStart = true;
                                            root.AddComponent<sr::ParticleEffect>(s);
                                            root.GetWorld().Destroy(root, kEffectLife);
                                        }};
    return tpl;
}

const sr::ObjectTemplate& BreakSoundTemplate() {
    static const sr::ObjectTemplate tpl{
        "ObstacleSound", [](sr::Object& root) { AddOneShotSound(root, BreakSound(), kEffectLife); }};
    return tpl;
}

void BuildObstacle(sr::Object& root, sr::Vec3 drift) {
    static const sr::MeshPtr mesh = [] {
        sr::MeshBuilder b;
        b.Add(sr::meshes::Cylinder(kObstacleRadius, kObstacleHeight, 16),
              {.rotation = sr::Quat::Euler(0, 0, 90), .color = kObstacleColor});
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * 45.0f;
            b.Add(sr::meshes::Cone(0.3f, 0.8f, 8),
                  {.position = sr::Quat::Euler(a, 0, 0) * sr::Vec3{0, kObstacleRadius + 0.3f, 0},
                   .rotation = sr::Quat::Euler(a, 0, 0),
                   .color = kSpikeColor});
        }
        return b.Share();
    }();
    root.AddComponent<sr::MeshRenderer>(mesh, sr::Material());
    auto& obstacle = root.AddComponent<game::Obstacle>();
    obstacle.collide = &root.AddComponent<sr::CapsuleCollider>(sr::CapsuleColliderDef{
        .radius = kObstacleRadius, .height = kObstacleHeight, .axis = sr::CapsuleAxis::X, .isTrigger = true});
    obstacle.breakParts = BreakPartsTemplate();
    obstacle.deathParticle = DeathParticleTemplate();
    obstacle.audioS = BreakSoundTemplate();
    obstacle.moveVector = drift;
    root.AddComponent<Triggerer>(Triggerer::kObstacle);
}

} // namespace

sr::ObjectTemplate MarkerTemplate(int32_t trigNum, sr::Vec3 size) {
    return {"Marker" + std::to_string(trigNum), [trigNum, size](sr::Object& root) {
                root.AddComponent<sr::BoxCollider>(sr::BoxColliderDef{.size = size, .isTrigger = true});
                root.AddComponent<Triggerer>(trigNum);
            }};
}

const sr::ObjectTemplate& CoinTemplate() {
    static const sr::MeshPtr mesh = CoinMesh();
    static const sr::ObjectTemplate tpl{
        "Coin", [](sr::Object& r) { BuildPickup(r, Triggerer::kCoin, mesh, kCoinColor); }};
    return tpl;
}

const sr::ObjectTemplate& FlightTemplate() {
    static const sr::MeshPtr mesh = FlightMesh();
    static const sr::ObjectTemplate tpl{
        "Flight", [](sr::Object& r) { BuildPickup(r, Triggerer::kFlight, mesh, kFlightColor); }};
    return tpl;
}

const sr::ObjectTemplate& PizzaTemplate() {
    static const sr::MeshPtr mesh = PizzaMesh();
    static const sr::ObjectTemplate tpl{
        "Pizza", [](sr::Object& r) { BuildPickup(r, Triggerer::kPizza, mesh, kPizzaColor); }};
    return tpl;
}

const sr::ObjectTemplate& ShieldTemplate() {
    static const sr::MeshPtr mesh = ShieldMesh();
    static const sr::ObjectTemplate tpl{
        "Shield", [](sr::Object& r) { BuildPickup(r, Triggerer::kShield, mesh, kShieldColor); }};
    return tpl;
}

const sr::ObjectTemplate& CoilTemplate() {
    static const sr::MeshPtr mesh = CoilMesh();
    static const sr::ObjectTemplate tpl{
        "Coil", [](sr::Object& r) { BuildPickup(r, Triggerer::kCoil, mesh, kCoilColor); }};
    return tpl;
}

const sr::ObjectTemplate& QuesMarkTemplate() {
    static const sr::MeshPtr ques = QuesMesh();
    // Built once and shared by every question mark, so they go out in one instanced draw each.
    static const sr::MeshPtr flight = FlightMesh(), coin = CoinMesh(), shield = ShieldMesh(),
                             coil = CoilMesh();
    static const sr::ObjectTemplate tpl{
        "QuesMark", [](sr::Object& root) {
            root.AddComponent<sr::SphereCollider>(
                sr::SphereColliderDef{.radius = kPickupRadius, .isTrigger = true});
            root.AddComponent<Triggerer>(Triggerer::kQuestionMark);
            root.AddComponent<game::RotateObj>().rotateVector = kPickupSpin;
            auto& mark = root.AddComponent<game::QuesMark>();
            mark.ques = &Figure(root, "Ques", ques, kQuesColor, true);
            // Reward figures in reward-number order: flight, coin, shield, coil.
            mark.takes = {&Figure(root, "Flight", flight, kFlightColor, false),
                          &Figure(root, "Coin", coin, kCoinColor, false),
                          &Figure(root, "Shield", shield, kShieldColor, false),
                          &Figure(root, "Coil", coil, kCoilColor, false)};
        }};
    return tpl;
}

// The chase street's pickups, each drawn as often as it stands here. A shield pickup used to be
// one in seven: on a long stage a player gathered a shield every pass and a knock-out hardly
// ever came (the novice finished stage 9 17 times in 20 and stage 25 14 times). Shields come only
// from the question mark (one reward in four), so a hit costs more as the stages get longer. The
// flight pickup left as well (flights still come from the question mark): a flight carries the
// hero clear of every obstacle for its length, which on the short stages with many obstacles a
// pass (stage 6) made them easier than the longer ones before them. Coins keep the pickups as
// many.
const std::vector<sr::ObjectTemplate>& PickupTemplates() {
    static const std::vector<sr::ObjectTemplate> templates{CoinTemplate(),    CoinTemplate(), CoinTemplate(),
                                                           CoinTemplate(),    CoinTemplate(), CoilTemplate(),
                                                           QuesMarkTemplate()};
    return templates;
}

const std::vector<sr::ObjectTemplate>& ArcadePickupTemplates() {
    // Pizzas raise the score run's multiplier: two in nine pickups. No shield: a shield forgives
    // the very hit that ends a score run, and with one in nine pickups a player who misses a kick
    // now and then held one most of the time and never lost (docs/balance.md, "The arcade").
    static const std::vector<sr::ObjectTemplate> templates{
        CoinTemplate(),  CoinTemplate(), CoinTemplate(),   CoinTemplate(),    PizzaTemplate(),
        PizzaTemplate(), CoilTemplate(), FlightTemplate(), QuesMarkTemplate()};
    return templates;
}

const sr::ObjectTemplate& ObstacleTemplate() {
    static const sr::ObjectTemplate tpl{"Obstacle", [](sr::Object& r) { BuildObstacle(r, {}); }};
    return tpl;
}

const std::vector<sr::ObjectTemplate>& ObstacleTemplates() {
    static const std::vector<sr::ObjectTemplate> templates{
        ObstacleTemplate(), {"DriftingObstacle", [](sr::Object& r) { BuildObstacle(r, kDrift); }}};
    return templates;
}

const std::vector<sr::ObjectTemplate>& ArcadeObstacleTemplates() {
    static const std::vector<sr::ObjectTemplate> templates{
        ObstacleTemplates()[0], ObstacleTemplates()[1], {"RushingObstacle", [](sr::Object& r) {
                                                             BuildObstacle(r, kRush);
                                                         }}};
    return templates;
}

const sr::ObjectTemplate& PortalTemplate() {
    static const sr::MeshPtr ring = sr::Share(sr::meshes::Torus(kPortalRadius, 0.35f, 40, 10));
    static const sr::MeshPtr gateway = sr::Share(sr::meshes::Cylinder(kPortalRadius - 0.2f, 0.05f, 40));
    static const sr::ObjectTemplate tpl{
        "Portal", [](sr::Object& root) {
            // The ring stands across the street: its axis along z.
            sr::Object& r = root.GetWorld().CreateObject("Ring", &root);
            r.GetTransform().SetLocalEulerAngles({90, 0, 0});
            auto& mr = r.AddComponent<sr::MeshRenderer>(ring, sr::Material(kPortalColor));
            mr.material.SetColor(sr::Material::kEmissionColor, kPortalColor);
            r.AddComponent<game::RotateObj>().rotateVector = {0, 2, 0};
            // A see-through glow inside the ring: seen from the
            // side, the ring alone is a thin line.
            sr::Object& inside = root.GetWorld().CreateObject("Inside", &r);
            inside.AddComponent<sr::MeshRenderer>(gateway, sr::Material(kPortalInside, sr::Shading::Unlit));
            sr::ParticleSettings s = Burst(kPortalColor, 0);
            s.loop = true;
            s.rate = 40;
            s.duration = 1;
            s.playOnStart = true;
            root.AddComponent<sr::ParticleEffect>(s);
            root.AddComponent<game::Portal>();
        }};
    return tpl;
}

const sr::ObjectTemplate& CloudTemplate() {
    static const sr::MeshPtr mesh = [] {
        sr::MeshBuilder b;
        b.Add(sr::meshes::Sphere(3, 16, 8), {.scale = {1, 0.6f, 1.6f}});
        b.Add(sr::meshes::Sphere(2.2f, 16, 8), {.position = {0, 0.8f, 2.4f}, .scale = {1, 0.7f, 1.2f}});
        b.Add(sr::meshes::Sphere(2, 16, 8), {.position = {0, 0.4f, -2.6f}, .scale = {1, 0.6f, 1.3f}});
        return b.Share();
    }();
    static const sr::ObjectTemplate tpl{"Cloud", [](sr::Object& root) {
                                            root.AddComponent<sr::MeshRenderer>(
                                                mesh, sr::Material(kCloudColor, sr::Shading::Unlit));
                                            root.AddComponent<game::MoveObj>().moveVector = kCloudDrift;
                                        }};
    return tpl;
}

} // namespace content
