// The hero's state machine: the start run-up, the six swing clips, the skills and the way back
// to the plain pose. Layer 0 is the body, layers 1 and 2 the two swing poses, 3 flight and
// knock-out, 4 the kick; the hero sets the weights of 1 to 4 (they start at 0).

#include "content/hero/HeroFigure.hpp"
#include "content/hero/HeroTemplates.hpp"
#include "content/hero/HeroTuning.hpp"
#include "engine/animation/AnimationEvents.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "hero/Spider.hpp"
#include "menu/MainSpider.hpp"

#include <string>
#include <utility>
#include <vector>

namespace content {
namespace {

using hero::Limb;
using Pose = std::vector<std::pair<Limb, sr::Vec3>>;

// Euler angles in degrees. Arms rest pointing up at the hands; +x turns a limb's far end toward
// -z (back) for legs and toward +z (forward) for arms raised up. The left arm is on +x, so a
// negative turn about z lowers it outward; the right arm mirrors it.
const Pose kIdle{{Limb::ArmL, {0, 0, -165}},
                 {Limb::ArmR, {0, 0, 165}},
                 {Limb::LegL, {0, 0, 0}},
                 {Limb::LegR, {0, 0, 0}},
                 {Limb::Body, {0, 0, 0}}};
const Pose kCrouch{{Limb::ArmL, {-40, 0, -150}},
                   {Limb::ArmR, {-40, 0, 150}},
                   {Limb::LegL, {-50, 0, 0}},
                   {Limb::LegR, {-50, 0, 0}},
                   {Limb::Body, {15, 0, 0}}};
const Pose kLeap{{Limb::ArmL, {20, 0, -10}},
                 {Limb::ArmR, {20, 0, 10}},
                 {Limb::LegL, {20, 0, 0}},
                 {Limb::LegR, {25, 0, 0}},
                 {Limb::Body, {-10, 0, 0}}};
const Pose kAir{{Limb::ArmL, {10, 0, -30}},
                {Limb::ArmR, {10, 0, 30}},
                {Limb::LegL, {15, 0, 0}},
                {Limb::LegR, {-10, 0, 0}},
                {Limb::Body, {0, 0, 0}}};
const Pose kTuck{{Limb::ArmL, {0, 0, -60}},
                 {Limb::ArmR, {0, 0, 60}},
                 {Limb::LegL, {-80, 0, 0}},
                 {Limb::LegR, {-80, 0, 0}},
                 {Limb::Body, {-20, 0, 0}}};

// Swing poses: the throwing arm reaches up to the hand it throws from, the other hangs back; the
// three variants of each side differ in the legs.
Pose SwingPose(bool leftThrows, int variant, bool wound) {
    const sr::Vec3 reach{wound ? 30.0f : 0.0f, 0, 0};
    const sr::Vec3 back{60, 0, leftThrows ? 140.0f : -140.0f};
    static constexpr sr::Vec3 kLegs[3][2] = {
        {{-10, 0, 0}, {-10, 0, 0}}, {{-45, 0, 0}, {20, 0, 0}}, {{25, 0, -12}, {25, 0, 12}}};
    Pose pose{{leftThrows ? Limb::ArmL : Limb::ArmR, reach}, {leftThrows ? Limb::ArmR : Limb::ArmL, back}};
    pose.push_back({Limb::LegL, kLegs[variant][0]});
    pose.push_back({Limb::LegR, kLegs[variant][1]});
    return pose;
}

const Pose kFly{{Limb::ArmL, {70, 0, 0}},
                {Limb::ArmR, {70, 0, 0}},
                {Limb::LegL, {10, 0, 0}},
                {Limb::LegR, {10, 0, 0}},
                {Limb::Body, {75, 0, 0}}};
const Pose kKnockedOut{{Limb::ArmL, {0, 0, -120}},
                       {Limb::ArmR, {0, 0, 120}},
                       {Limb::LegL, {-30, 0, 0}},
                       {Limb::LegR, {10, 0, 0}},
                       {Limb::Body, {-70, 0, 0}}};
const Pose kKickOut{{Limb::LegR, {-100, 0, 0}}, {Limb::LegL, {20, 0, 0}}};
const Pose kKickBack{{Limb::LegR, {0, 0, 0}}, {Limb::LegL, {0, 0, 0}}};

/// A clip whose keys are the given poses at the given times, for every outfit.
sr::ClipDef PoseClip(std::string name, float length, const std::vector<std::pair<float, Pose>>& keys,
                     std::vector<sr::EventDef> events = {}, bool loop = false) {
    sr::ClipDef clip{.name = std::move(name), .length = length, .loop = loop, .events = std::move(events)};
    for (const std::string& path : hero::AllLimbPaths()) {
        sr::TrackDef track{.path = path, .property = sr::TrackProperty::Rotation};
        for (const auto& [time, pose] : keys)
            for (const auto& [limb, angles] : pose)
                if (hero::IsPathOf(path, limb)) track.keys.push_back({time, angles});
        if (!track.keys.empty()) clip.tracks.push_back(std::move(track));
    }
    return clip;
}

sr::TransitionDef On(std::string trigger, std::string to, float fade = 0.08f) {
    return {.to = std::move(to), .trigger = std::move(trigger), .fade = fade};
}

sr::AnimatorControllerDef HeroAnimationDef() {
    using game::Spider;
    sr::AnimatorControllerDef def;
    def.clips.push_back(PoseClip("idle", 1, {{0, kIdle}}));
    def.clips.push_back(
        PoseClip("start", hero::kStartClipLength,
                 {{0, kIdle}, {0.15f, kCrouch}, {0.3f, kLeap}, {hero::kStartClipLength, kAir}},
                 {sr::CallEvent(hero::kStartForceAt, "StartForce", &Spider::StartForce),
                  sr::CallEvent(hero::kStartSwingAt, "StartSwing", &Spider::StartSwing)}));
    def.clips.push_back(PoseClip("air", 1, {{0, kAir}}));
    def.clips.push_back(PoseClip("jump", 0.6f, {{0, kAir}, {0.15f, kTuck}, {0.6f, kAir}}));
    for (int side = 1; side <= 2; ++side)
        for (int variant = 0; variant < 3; ++variant) {
            const bool left = side == 1; // S1 swings throw from the left hand, S2 from the right
            def.clips.push_back(PoseClip(
                "S" + std::to_string(side * 10 + variant), hero::kSwingClipLength,
                {{0, SwingPose(left, variant, true)}, {hero::kThrowAt, SwingPose(left, variant, false)}},
                {sr::CallEvent(hero::kThrowAt, "CreateWeb", &Spider::CreateWeb)}));
        }
    def.clips.push_back(PoseClip("fly", 1, {{0, kFly}}, {}, true));
    def.clips.push_back(PoseClip("obs", 0.4f, {{0, kAir}, {0.4f, kKnockedOut}}));
    def.clips.push_back(PoseClip("fight0", 0.5f, {{0, kKickBack}, {0.12f, kKickOut}, {0.5f, kKickBack}}));

    sr::LayerDef body{.name = "Body", .weight = 1, .defaultState = "Idle"};
    body.states = {{.name = "Idle", .clip = "idle"},
                   {.name = "Start", .clip = "start", .next = "Air"},
                   {.name = "Air", .clip = "air", .hold = true},
                   {.name = "Jump", .clip = "jump", .next = "Air"}};
    body.transitions = {On("Start", "Start"), On("jump", "Jump"), On("down", "Air")};

    std::vector<sr::LayerDef> layers{std::move(body)};
    for (int side = 1; side <= 2; ++side) {
        const std::string s = "S" + std::to_string(side);
        sr::LayerDef swing{.name = "Swing" + std::to_string(side), .weight = 0, .defaultState = "Rest"};
        swing.states.push_back({.name = "Rest"});
        // The exit trigger is fired at every swing of the other hand, whatever this layer shows.
        swing.transitions.push_back(On(s + "Exit", "Rest"));
        for (int variant = 0; variant < 3; ++variant) {
            const std::string name = s + std::to_string(variant);
            swing.states.push_back({.name = name, .clip = name, .hold = true});
            swing.transitions.push_back(On(name, name, 0.05f));
        }
        layers.push_back(std::move(swing));
    }
    sr::LayerDef flight{.name = "FlyAndKnockOut", .weight = 0, .defaultState = "Rest"};
    flight.states = {
        {.name = "Rest"}, {.name = "Fly", .clip = "fly"}, {.name = "Obs", .clip = "obs", .hold = true}};
    flight.transitions = {On("fly", "Fly", 0.2f), On("obs", "Obs"), On("down", "Rest")};
    layers.push_back(std::move(flight));
    sr::LayerDef kick{.name = "Kick", .weight = 0, .defaultState = "Rest"};
    kick.states = {{.name = "Rest"}, {.name = "Kick", .clip = "fight0", .next = "Rest"}};
    kick.transitions = {On("fight0", "Kick", 0.03f), On("down", "Rest")};
    layers.push_back(std::move(kick));
    def.layers = std::move(layers);
    return def;
}

// The menu heroes' two display states: standing easy with a slow breath, and a hero's stance with
// the left fist raised.
const Pose kBreatheIn{{Limb::ArmL, {0, 0, -158}}, {Limb::ArmR, {0, 0, 158}}, {Limb::Body, {-2, 0, 0}}};
const Pose kStance{{Limb::ArmL, {-10, 0, -25}},
                   {Limb::ArmR, {10, 0, 150}},
                   {Limb::LegL, {0, 0, 10}},
                   {Limb::LegR, {0, 0, -10}},
                   {Limb::Body, {0, 0, 0}}};
const Pose kStanceIn{{Limb::ArmL, {-10, 0, -18}}, {Limb::Body, {-3, 0, 0}}};
constexpr float kBreath = 3;

sr::AnimatorControllerDef MenuHeroAnimationDef() {
    sr::AnimatorControllerDef def;
    def.clips.push_back(
        PoseClip("stand", kBreath, {{0, kIdle}, {kBreath / 2, kBreatheIn}, {kBreath, kIdle}}, {}, true));
    def.clips.push_back(
        PoseClip("stance", kBreath, {{0, kStance}, {kBreath / 2, kStanceIn}, {kBreath, kStance}}, {}, true));
    sr::LayerDef body{.name = "Body", .weight = 1, .defaultState = "Stand"};
    body.states = {{.name = "Stand", .clip = "stand"}, {.name = "Stance", .clip = "stance"}};
    body.transitions = {On(game::MainSpider::kStandTrigger, "Stand", 0.3f),
                        On(game::MainSpider::kPoseTrigger, "Stance", 0.3f)};
    def.layers = {std::move(body)};
    return def;
}

} // namespace

std::shared_ptr<const sr::AnimatorController> MenuHeroAnimation() {
    static const std::shared_ptr<const sr::AnimatorController> controller =
        sr::AnimatorController::Create(MenuHeroAnimationDef());
    return controller;
}

std::shared_ptr<const sr::AnimatorController> HeroAnimation() {
    static const std::shared_ptr<const sr::AnimatorController> controller =
        sr::AnimatorController::Create(HeroAnimationDef());
    return controller;
}

} // namespace content
