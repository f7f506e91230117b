/*
 * Assembles the hero, his strand and the short-lived objects around them from components. Each
 * template pairs a name with a build function that fills an empty root object. The hero's builder
 * stores the strand and effect templates in Spider, and the strand's builder stores the anchor and
 * end weight templates in its WebStrand, so those objects can be made later during play. Meshes
 * are function-local statics shared by all instances, while components and child objects are made
 * anew for each root.
 */
#include "content/hero/HeroTemplates.hpp"

#include "content/game/GameMixer.hpp"
#include "content/hero/HeroFigure.hpp"
#include "content/hero/HeroSounds.hpp"
#include "content/hero/HeroTuning.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/HingeJoint.hpp"
#include "engine/physics/PositionConstraint.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleEffect.hpp"
#include "engine/render/Trail.hpp"
#include "game/GameManager.hpp"
#include "hero/Spider.hpp"
#include "hero/Web.hpp"

#include <memory>

namespace content {
namespace {

using namespace hero;

// Used by the strand, its anchor and its end weight alike, so that the joined pieces look like one
// thread.
const sr::Color kWebColor{0.93f, 0.95f, 0.97f};
const sr::Color kIndicatorColor{1.0f, 0.85f, 0.2f};
const sr::Color kTrailColor{1.0f, 0.55f, 0.15f};
const sr::Color kSwingSparkColor{0.9f, 0.95f, 1.0f};
const sr::Color kJumpRingColor{0.6f, 0.9f, 1.0f, 0.8f};

// The web-angle indicator: an arrow up from the hands, which the HUD tilts as power builds.
constexpr float kIndicatorLength = 3.0f;
// Flight trails at the feet, 0.15 s long when a flight switches them on.
constexpr sr::Vec3 kTrailSpots[2] = {{0.15f, -2.9f, 0}, {-0.15f, -2.9f, 0}};
// Effects remove themselves once their particles are gone.
constexpr float kSwingEffectLife = 0.6f;

sr::Object& Child(sr::Object& parent, const char* name, sr::Vec3 at = {}) {
    sr::Object& o = parent.GetWorld().CreateObject(name, &parent);
    o.GetTransform().SetLocalPosition(at);
    return o;
}

// The group is looked up while an object is being built, not when a sound plays. With no game
// manager or no mixer yet the result is null and the source is left without a group, so the
// manager has to be set up before a hero or an anchor is built.
std::shared_ptr<sr::AudioMixerGroup> EffectsGroup() {
    const game::GameManager* manager = game::GameManager::manager.Get();
    return manager && manager->mixer ? manager->mixer->FindGroup(content::kEffectsGroup) : nullptr;
}

// Gives each sound a child object and a source of its own, so the sounds can be started and
// stopped independently of each other.
sr::Ref<sr::AudioSource> Sound(sr::Object& hero, const char* name, sr::ClipRef clip) {
    auto& source = Child(hero, name).AddComponent<sr::AudioSource>();
    source.clip = std::move(clip);
    source.output = EffectsGroup();
    source.placed = true;
    return &source;
}

sr::MeshPtr IndicatorMesh() {
    static const sr::MeshPtr mesh = [] {
        sr::MeshBuilder b;
        // Raised by half its length, the shaft runs from the object's origin to 3, and the head is
        // centred at 3.2. Turning the object therefore swings the arrow about the hands and not
        // about its middle.
        b.Add(sr::meshes::Cylinder(0.05f, kIndicatorLength), {.position = {0, kIndicatorLength * 0.5f, 0}});
        b.Add(sr::meshes::Cone(0.16f, 0.4f), {.position = {0, kIndicatorLength + 0.2f, 0}});
        return b.Share();
    }();
    return mesh;
}

} // namespace

// Puts everything but the choice of strand on `root`, so a builder can pass another strand
// template and get the same hero. Spider is added first because the later steps store their
// results in its fields; a part that is added but not stored there is unknown to it.
void BuildHeroBody(sr::Object& root, const sr::ObjectTemplate& strand) {
    auto& spider = root.AddComponent<game::Spider>();
    spider.webAngle = kWebAngle;
    spider.flyTime = kFlyTime;
    spider.flyspeed = kFlyspeedBase;
    spider.maxSpeed = kMaxSpeed;
    spider.webTemplate = strand;
    spider.djShape = JumpEffectTemplate();
    spider.swingEffectP = SwingEffectTemplate();

    // One setting locks all three rotation axes together. For position only x can be locked, which
    // leaves the hero free to move up, down and along z.
    const bool lock = kLockRotation;
    spider.rigid =
        &root.AddComponent<sr::RigidBody>(sr::RigidBodyDef{.mass = kMass,
                                                           .drag = kDrag,
                                                           .angularDrag = kAngularDrag,
                                                           .lockRotation = {lock, lock, lock},
                                                           .lockPosition = {kKeepInPlane, false, false}});
    spider.capsule = &root.AddComponent<sr::CapsuleCollider>(
        sr::CapsuleColliderDef{.radius = kCapsuleRadius, .height = kCapsuleHeight, .center = kCapsuleCenter});
    spider.animator = &root.AddComponent<sr::Animator>(HeroAnimation());

    // These hand points are direct children of the hero and share their names with the figure's
    // arm pivots. The animation's paths begin with "Figure", so a pose turns the limbs and leaves
    // these two where they are. Left is on +x, as in the figure.
    spider.armR = &Child(root, "ArmR", {-kHandSpread, 0, 0}).GetTransform();
    spider.armL = &Child(root, "ArmL", {kHandSpread, 0, 0}).GetTransform();
    spider.djSpot = &Child(root, "DjSpot", kJumpSpot).GetTransform();
    sr::Object& indicator = Child(root, "WebAngle");
    indicator.AddComponent<sr::MeshRenderer>(IndicatorMesh(),
                                             sr::Material(kIndicatorColor, sr::Shading::Unlit));
    spider.webAngleObj = &indicator;

    // The order matters: an outfit's place in the list is its skin number. The figure must also
    // sit directly under the object with the Animator, since the clip paths start there.
    spider.characters = AddFigure(root);
    for (sr::Vec3 spot : kTrailSpots) {
        auto& trail = Child(root, "FlyTrail", spot).AddComponent<sr::Trail>();
        trail.startColor = kTrailColor;
        trail.endColor = kTrailColor.WithAlpha(0);
        trail.startWidth = 0.3f;
        // Trails start switched off and show nothing until a flight enables them.
        trail.SetEnabled(false);
        spider.flyTrail.emplace_back(&trail);
    }
    spider.audioSource = Sound(root, "StrandSound", ThrowSound());
    spider.kickSource = Sound(root, "KickSound", KickSound());
    spider.flySound = Sound(root, "FlySound", FlySound());
    spider.aahhSound = Sound(root, "FinishSound", FinishCry());
}

// Fills a strand whose WebStrand component the caller has already added to `root`. The strand
// grows from its origin along +y: the mesh, the trigger at the tip and the FixPos point all use
// kWebStartLength, so they meet at the same end. Changing one of them alone would make the strand
// catch somewhere other than where it is drawn to end.
void BuildStrand(sr::Object& root, game::WebStrand& web) {
    static const sr::MeshPtr mesh = [] {
        sr::MeshBuilder b;
        b.Add(sr::meshes::Cylinder(kWebRadius, kWebStartLength, 8),
              {.position = {0, kWebStartLength * 0.5f, 0}});
        return b.Share();
    }();
    root.AddComponent<sr::MeshRenderer>(mesh, sr::Material(kWebColor, sr::Shading::Unlit));
    root.AddComponent<sr::RigidBody>(sr::RigidBodyDef{.mass = kWebMass, .useGravity = false});
    root.AddComponent<sr::PositionConstraint>();
    // As a trigger the tip reports what it touches without being pushed back by it.
    web.sphere = &root.AddComponent<sr::SphereCollider>(
        sr::SphereColliderDef{.radius = kTipRadius, .center = {0, kWebStartLength, 0}, .isTrigger = true});
    web.fixPos = &Child(root, "FixPos", {0, kWebStartLength, 0}).GetTransform();
    // Only the templates are stored here; no anchor or weight exists until one is made from them.
    web.fixJoint = AnchorTemplate();
    web.weightToEndP = EndWeightTemplate();
}

namespace {

void BuildHero(sr::Object& root) {
    BuildHeroBody(root, WebTemplate());
}

void BuildWeb(sr::Object& root) {
    // The Web is created before BuildStrand runs, because the call needs a reference to it.
    BuildStrand(root, root.AddComponent<game::Web>());
}

void BuildAnchor(sr::Object& root) {
    static const sr::MeshPtr blob = sr::Share(sr::meshes::Sphere(0.25f, 10, 6));
    // A strand's length of one unit along +y, stretched by the strand from the catch point to
    // the wall.
    static const sr::MeshPtr thread = [] {
        // With its base at the origin and a length of one, the scale along y is the length drawn:
        // a scale of 3 spans 0 to 3.
        sr::MeshBuilder b;
        b.Add(sr::meshes::Cylinder(kWebRadius, 1, 6), {.position = {0, 0.5f, 0}});
        return b.Share();
    }();
    // Fixed where the strand caught: physics never moves it.
    root.AddComponent<sr::RigidBody>(sr::RigidBodyDef{.useGravity = false, .isKinematic = true});
    // Drawn on the building's face behind the catch point (the strand places both parts).
    Child(root, game::WebStrand::kOnWall)
        .AddComponent<sr::MeshRenderer>(blob, sr::Material(kWebColor, sr::Shading::Unlit));
    // Both child names are constants of WebStrand, so the strand can look the parts up by the
    // names used here.
    Child(root, game::WebStrand::kToWall)
        .AddComponent<sr::MeshRenderer>(thread, sr::Material(kWebColor, sr::Shading::Unlit));
    // The anchor is made as the strand sticks: its whoosh comes with it.
    auto& whoosh = root.AddComponent<sr::AudioSource>();
    whoosh.clip = StickSound();
    whoosh.output = EffectsGroup();
    whoosh.playOnStart = true;
    whoosh.placed = true;
}

// A small body that, unlike the strand and the anchor, does not turn gravity off. Its hinge is
// added without naming a body to hang from, so that connection is left to whoever makes the
// weight.
void BuildEndWeight(sr::Object& root) {
    static const sr::MeshPtr mesh = sr::Share(sr::meshes::Sphere(0.12f, 8, 5));
    root.AddComponent<sr::RigidBody>(sr::RigidBodyDef{.mass = kEndWeightMass});
    root.AddComponent<sr::HingeJoint>();
    root.AddComponent<sr::MeshRenderer>(mesh, sr::Material(kWebColor, sr::Shading::Unlit));
}

void BuildSwingEffect(sr::Object& root) {
    root.AddComponent<sr::ParticleEffect>(sr::ParticleSettings{.duration = 0.05f,
                                                               .burst = 12,
                                                               .lifetime = 0.35f,
                                                               .speed = 4,
                                                               .spread = 60,
                                                               .startSize = 0.15f,
                                                               .endSize = 0.02f,
                                                               .startColor = kSwingSparkColor,
                                                               .endColor = kSwingSparkColor.WithAlpha(0),
                                                               .playOnStart = true});
    // The burst lasts 0.05 s and a particle lives 0.35 s, so the last one is gone by 0.4 s and
    // removal at 0.6 s cuts nothing off. Raise kSwingEffectLife if either time grows past that.
    root.GetWorld().Destroy(root, kSwingEffectLife);
}

void BuildJumpEffect(sr::Object& root) {
    // A flat ring under the feet; the hero removes it after a second.
    static const sr::MeshPtr mesh = sr::Share(sr::meshes::Torus(0.9f, 0.08f, 24, 6));
    root.AddComponent<sr::MeshRenderer>(mesh, sr::Material(kJumpRingColor, sr::Shading::Unlit));
    // Its particles are gone after 0.45 s, well within that second. Unlike the swing effect, this
    // one schedules no removal of its own, so any other user has to destroy it.
    root.AddComponent<sr::ParticleEffect>(sr::ParticleSettings{.duration = 0.05f,
                                                               .burst = 16,
                                                               .lifetime = 0.4f,
                                                               .speed = 3,
                                                               .spread = 100,
                                                               .startColor = kJumpRingColor,
                                                               .endColor = kJumpRingColor.WithAlpha(0),
                                                               .playOnStart = true});
}

} // namespace

// The template is made on the first call and lives until the program ends, so the returned
// reference stays valid. Being a function-local static, it does not depend on the order in which
// globals of different source files are initialised. The accessors below work the same way.
const sr::ObjectTemplate& HeroTemplate() {
    static const sr::ObjectTemplate tpl{"Spider", BuildHero};
    return tpl;
}

const sr::ObjectTemplate& WebTemplate() {
    static const sr::ObjectTemplate tpl{"Web", BuildWeb};
    return tpl;
}

const sr::ObjectTemplate& AnchorTemplate() {
    static const sr::ObjectTemplate tpl{"WebFix", BuildAnchor};
    return tpl;
}

const sr::ObjectTemplate& EndWeightTemplate() {
    static const sr::ObjectTemplate tpl{"WebEndWeight", BuildEndWeight};
    return tpl;
}

const sr::ObjectTemplate& SwingEffectTemplate() {
    static const sr::ObjectTemplate tpl{"SwingEffect", BuildSwingEffect};
    return tpl;
}

const sr::ObjectTemplate& JumpEffectTemplate() {
    static const sr::ObjectTemplate tpl{"JumpEffect", BuildJumpEffect};
    return tpl;
}

} // namespace content
