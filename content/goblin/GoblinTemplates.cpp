/*
 * Builds the goblin bomber and its bomb in code, with their meshes, animation, sounds and bursts.
 * A throw runs through the animator: the trigger "bomb" enters the Throw state, whose clip events
 * call CreateTempBomb and then ThrowBomb on the Goblin component. The bomb made from the template
 * in bombP carries further templates for its two endings, a hit and an empty one, each with a
 * burst and a sound that remove themselves. Meshes, clips and the controller sit in function
 * statics, built on first use and shared after that.
 */
#include "content/goblin/GoblinTemplates.hpp"

#include "content/game/GameSounds.hpp"
#include "content/game/SoundPlayers.hpp"
#include "content/goblin/GoblinTuning.hpp"
#include "engine/animation/AnimationEvents.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/audio/Synth.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "engine/render/Trail.hpp"
#include "goblin/Goblin.hpp"
#include "goblin/GoblinBomb.hpp"

#include <vector>

namespace content {
namespace {

using namespace goblin;

const sr::Color kSkin{0.35f, 0.6f, 0.25f};
// A bright board with a glowing jet, so the bomber reads from afar against dark walls too.
const sr::Color kGlider{0.7f, 0.4f, 0.2f};
const sr::Color kEyes{1.0f, 0.9f, 0.2f};
const sr::Color kBomb{0.12f, 0.12f, 0.14f};
const sr::Color kFire{1.0f, 0.55f, 0.15f};
const sr::Color kSmoke{0.6f, 0.6f, 0.6f};

// Mixes a noise burst of the full length with a square tone that lasts 60% of it and falls to 30%
// of its pitch. HitClip's 160 Hz and 0.5 s give a tone sliding to 48 Hz within 0.3 s. The fixed
// noise seed makes the result the same on each run.
sr::ClipRef Blast(const char* name, float pitch, float length) {
    std::vector<float> samples;
    uint32_t noise = 0x2468aceu;
    sr::synth::AddNote(samples, content::kSoundRate,
                       {sr::synth::Wave::Noise, {0.001f, 0.15f, 0.3f, 0.3f}, 0.9f}, {0.0, length, 1.0f},
                       noise);
    sr::synth::AddNote(samples, content::kSoundRate,
                       {sr::synth::Wave::Square, {0.001f, 0.08f, 0.2f, 0.15f}, 0.35f},
                       {0.0, length * 0.6, pitch, pitch * 0.3f}, noise);
    return sr::synth::MakeClip(name, content::kSoundRate, std::move(samples));
}

sr::ClipRef HitClip() {
    static const sr::ClipRef clip = Blast("bomb hit", 160, 0.5f);
    return clip;
}

sr::ClipRef EmptyClip() {
    static const sr::ClipRef clip = Blast("bomb empty", 110, 0.35f);
    return clip;
}

// Takes the function rather than the clip, so nothing is synthesised until the first object is
// built from the template.
sr::ObjectTemplate SoundTemplate(const char* name, sr::ClipRef (*clip)()) {
    return {name, [clip](sr::Object& root) { AddOneShotSound(root, clip(), kEffectLife); }};
}

sr::ObjectTemplate EffectTemplate(const char* name, sr::Color color, int count, float speed) {
    return {name, [color, count, speed](sr::Object& root) {
                // One short burst: particles live 0.7 s while they shrink and fade into clear
                // smoke. kEffectLife has to outlast them, since the object's removal would cut the
                // burst off.
                root.AddComponent<sr::ParticleEffect>(sr::ParticleSettings{.duration = 0.05f,
                                                                           .burst = count,
                                                                           .lifetime = 0.7f,
                                                                           .speed = speed,
                                                                           .gravity = -1,
                                                                           .startSize = 0.5f,
                                                                           .endSize = 0.1f,
                                                                           .startColor = color,
                                                                           .endColor = kSmoke.WithAlpha(0),
                                                                           .playOnStart = true});
                root.GetWorld().Destroy(root, kEffectLife);
            }};
}

// Swings the arm back to -150 degrees at kArmAt, then forward to 40 at kReleaseAt, and returns it
// to rest. The path must match the object names given in GoblinTemplate, and the key times must
// rise in this order.
sr::ClipDef ThrowClip() {
    sr::ClipDef clip{.name = "throw", .length = kThrowClipLength};
    clip.tracks.push_back({.path = "Figure/Arm",
                           .property = sr::TrackProperty::Rotation,
                           .keys = {{0, {0, 0, 0}},
                                    {kArmAt, {-150, 0, 0}},
                                    {kReleaseAt, {40, 0, 0}},
                                    {kThrowClipLength, {0, 0, 0}}}});
    // The events share the times of the arm's keys, so the bomb appears when the arm is fully back
    // and leaves when it is fully forward. Change a key time and its event together.
    clip.events = {sr::CallEvent(kArmAt, "CreateTempBomb", &game::Goblin::CreateTempBomb),
                   sr::CallEvent(kReleaseAt, "ThrowBomb", &game::Goblin::ThrowBomb)};
    return clip;
}

sr::ClipDef GlideClip() {
    // A slow bob and sway on the glider.
    sr::ClipDef clip{.name = "glide", .length = 1.6f, .loop = true};
    // The first and last keys of both tracks are equal, so the loop restarts without a jump. They
    // move Figure and not the root, which leaves the root's own position free for the goblin's
    // flight.
    clip.tracks.push_back({.path = "Figure",
                           .property = sr::TrackProperty::Position,
                           .keys = {{0, {0, 0, 0}}, {0.8f, {0, 0.3f, 0}}, {1.6f, {0, 0, 0}}}});
    clip.tracks.push_back({.path = "Figure",
                           .property = sr::TrackProperty::Rotation,
                           .keys = {{0, {0, 0, -6}}, {0.8f, {0, 0, 6}}, {1.6f, {0, 0, -6}}}});
    return clip;
}

sr::MeshPtr FigureMesh() {
    sr::MeshBuilder b;
    b.Add(sr::meshes::Sphere(0.7f, 16, 8), {.position = {0, 0.6f, 0}, .color = kSkin});
    b.Add(sr::meshes::Sphere(0.45f, 16, 8), {.position = {0, 1.5f, 0.2f}, .color = kSkin});
    b.Add(sr::meshes::Cone(0.15f, 0.5f, 8),
          {.position = {0, 1.6f, 0.7f}, .rotation = sr::Quat::Euler(90, 0, 0), .color = kSkin});
    // The glider: a wide flat board under the feet and its tail fin.
    b.Add(sr::meshes::Box({3.2f, 0.15f, 1.4f}), {.position = {0, -0.2f, 0}, .color = kGlider});
    b.Add(sr::meshes::Box({0.1f, 0.6f, 0.6f}), {.position = {0, 0.1f, -0.7f}, .color = kGlider});
    b.Add(sr::meshes::Cylinder(0.2f, 0.3f, 8),
          {.position = {0, -0.2f, -0.8f}, .rotation = sr::Quat::Euler(90, 0, 0), .color = kFire, .glow = 1});
    for (float side : {-0.18f, 0.18f})
        b.Add(sr::meshes::Sphere(0.09f, 8, 4), {.position = {side, 1.62f, 0.58f}, .color = kEyes, .glow = 1});
    return b.Share();
}

// The cylinder is 1 long and centred at -0.5, so its top lies at the origin. The throw clip
// therefore turns the arm about the shoulder and not about its middle.
sr::MeshPtr ArmMesh() {
    sr::MeshBuilder b;
    b.Add(sr::meshes::Cylinder(0.15f, 1.0f, 8), {.position = {0, -0.5f, 0}, .color = kSkin});
    return b.Share();
}

} // namespace

std::shared_ptr<const sr::AnimatorController> GoblinAnimation() {
    static const std::shared_ptr<const sr::AnimatorController> controller = [] {
        sr::AnimatorControllerDef def;
        def.clips = {GlideClip(), ThrowClip()};
        sr::LayerDef layer{.name = "Body", .weight = 1, .defaultState = "Glide"};
        // Throw names Glide as its next state, so a finished throw falls back to the looping glide
        // without a second trigger.
        layer.states = {{.name = "Glide", .clip = "glide"},
                        {.name = "Throw", .clip = "throw", .next = "Glide"}};
        layer.transitions = {{.to = "Throw", .trigger = "bomb", .fade = 0.05f}};
        def.layers = {std::move(layer)};
        return sr::AnimatorController::Create(std::move(def));
    }();
    return controller;
}

const sr::ObjectTemplate& GoblinBombTemplate() {
    static const sr::ObjectTemplate tpl{
        "GoblinBomb", [](sr::Object& root) {
            static const sr::MeshPtr mesh = [] {
                sr::MeshBuilder b;
                b.Add(sr::meshes::Sphere(kBombLooks, 16, 8), {.color = kBomb});
                // The fuse is 0.4 long and centred 0.15 above the top of the ball, so its lower
                // 0.05 sinks into the ball and no gap shows.
                b.Add(sr::meshes::Cylinder(0.08f, 0.4f, 6),
                      {.position = {0, kBombLooks + 0.15f, 0}, .color = kFire});
                return b.Share();
            }();
            sr::World& world = root.GetWorld();
            // Without gravity a freshly made bomb does not drop out of the hand before it is
            // thrown.
            auto& body =
                root.AddComponent<sr::RigidBody>(sr::RigidBodyDef{.mass = kBombMass, .useGravity = false});
            // A trigger reports contact without pushing what it touches. Its radius is separate
            // from kBombLooks, so the reach of the bomb can be tuned without changing its drawn
            // size.
            root.AddComponent<sr::SphereCollider>(
                sr::SphereColliderDef{.radius = kBombRadius, .isTrigger = true});
            root.AddComponent<sr::MeshRenderer>(mesh, sr::Material());
            auto& bomb = root.AddComponent<game::GoblinBomb>();
            bomb.rigid = &body;
            sr::Object& trailO = world.CreateObject("Trail", &root);
            auto& trail = trailO.AddComponent<sr::Trail>();
            trail.time = 0.35f;
            trail.startWidth = 0.5f;
            trail.startColor = kFire;
            trail.endColor = kSmoke.WithAlpha(0);
            // The trail starts hidden and is handed to the bomb component through trailO, so
            // nothing streaks behind the bomb until that object is switched on.
            trailO.SetActive(false);
            bomb.trailO = &trailO;
            bomb.explodeEffect = EffectTemplate("BombBlast", kFire, 40, 8);
            bomb.emptyExplodeEffect = EffectTemplate("BombPuff", kSmoke, 20, 4);
            bomb.hitBombSound = SoundTemplate("BombHitSound", HitClip);
            bomb.emptyBombSound = SoundTemplate("BombEmptySound", EmptyClip);
        }};
    return tpl;
}

// Figure carries Arm and Hand, so both follow the glide's bob and sway. The names Figure and Arm
// are the paths the clips look up; renaming one here leaves its track without a target.
const sr::ObjectTemplate& GoblinTemplate() {
    static const sr::ObjectTemplate tpl{
        "Goblin", [](sr::Object& root) {
            sr::World& world = root.GetWorld();
            static const sr::MeshPtr figureMesh = FigureMesh();
            static const sr::MeshPtr armMesh = ArmMesh();
            sr::Object& figure = world.CreateObject("Figure", &root);
            figure.AddComponent<sr::MeshRenderer>(figureMesh, sr::Material());
            sr::Object& arm = world.CreateObject("Arm", &figure);
            arm.GetTransform().SetLocalPosition({0.7f, 1.1f, 0});
            arm.AddComponent<sr::MeshRenderer>(armMesh, sr::Material());
            // Hand hangs under Figure and not under Arm, so the point where bombs are born stays
            // put while the arm swings.
            sr::Object& hand = world.CreateObject("Hand", &figure);
            hand.GetTransform().SetLocalPosition({0.7f, kHandUp, kHandForward});
            root.AddComponent<sr::Animator>(GoblinAnimation());
            auto& goblin = root.AddComponent<game::Goblin>();
            goblin.bombP = GoblinBombTemplate();
            goblin.bombBornPos = &hand.GetTransform();
            goblin.fireRate = kFireRate;
            goblin.speed = kStartSpeed;
            goblin.speedForY = kStartSpeedForY;
        }};
    return tpl;
}

} // namespace content
