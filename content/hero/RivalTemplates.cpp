#include "content/hero/RivalTemplates.hpp"

#include "content/hero/HeroFigure.hpp"
#include "content/hero/HeroTemplates.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "hero/AISpider.hpp"
#include "hero/LookForSwing.hpp"
#include "hero/Spider.hpp"
#include "hero/Web1.hpp"

#include <cmath>

namespace content {
namespace {

using namespace hero;

// The rival swings only every second or so (a probe every 1.5 seconds, a swing on 4 hits in 6, at
// a power of 4 to 7), where the player can swing every 0.65 to 1.1 seconds; with the hero's air
// drag (0.15) he loses speed and height between swings and lands on the floor within half a
// minute. A third of it keeps him at about the bot's 25 to 30 units a second for a minute or more
// (docs/balance.md).
constexpr float kRivalDrag = 0.05f;
// The rival wears the silver skin (bright against the night street), or the sand one when the
// player wears silver: never the player's.
constexpr size_t kRivalOutfit = 2, kRivalSpareOutfit = 5;
// The aiming line: one unit from the rival's hands, 25 degrees ahead of straight up, between the
// hero's throws of power 4 and 6 (20 and 30 degrees).
constexpr float kAimDegrees = 25.0f;
// The probe: 8 units of push per unit of line on 0.2 kg is 40 units a second, as fast as a strand
// grows, so a building within a strand's reach is found within half a second; in its 2 seconds it
// looks 80 units along the line. No gravity and no drag keep it on the line; its sphere is a
// little wider than a strand's tip.
constexpr float kProbeMass = 0.2f;
constexpr float kProbeRadius = 0.4f;

void BuildRival(sr::Object& root) {
    BuildHeroBody(root, RivalWebTemplate());
    auto& body = *root.GetComponent<game::Spider>();
    body.rigid->SetDrag(kRivalDrag);
    // Whatever skin the player wears picks the rival's outfit: silver, or sand against silver.
    const std::vector<sr::Ref<sr::Object>> outfits = body.characters;
    for (const sr::Ref<sr::Object>& outfit : outfits)
        if (outfit) outfit->SetActive(false);
    for (size_t skin = 0; skin < body.characters.size(); ++skin) {
        const size_t own = skin == kRivalOutfit ? kRivalSpareOutfit : kRivalOutfit;
        if (own < outfits.size()) body.characters[skin] = outfits[own];
    }
    // Nobody aims for him: his web-angle indicator stays off.
    if (body.webAngleObj) body.webAngleObj->SetActive(false);
    auto& rival = root.AddComponent<game::AISpider>();
    rival.spider = &body;
    rival.lookForSwingP = ProbeTemplate();
    sr::World& world = root.GetWorld();
    sr::Object& from = world.CreateObject("AimFrom", &root);
    sr::Object& to = world.CreateObject("AimTo", &root);
    const float a = kAimDegrees * sr::kDeg2Rad;
    to.GetTransform().SetLocalPosition({0, std::cos(a), std::sin(a)});
    rival.lookForSwingAngleStartT = &from.GetTransform();
    rival.lookForSwingAngleT = &to.GetTransform();
}

void BuildProbe(sr::Object& root) {
    root.AddComponent<sr::RigidBody>(sr::RigidBodyDef{.mass = kProbeMass, .useGravity = false});
    root.AddComponent<sr::SphereCollider>(sr::SphereColliderDef{.radius = kProbeRadius, .isTrigger = true});
    root.AddComponent<game::LookForSwing>();
}

} // namespace

const sr::ObjectTemplate& RivalTemplate() {
    static const sr::ObjectTemplate tpl{"Rival", BuildRival};
    return tpl;
}

const sr::ObjectTemplate& RivalWebTemplate() {
    static const sr::ObjectTemplate tpl{
        "RivalWeb", [](sr::Object& root) { BuildStrand(root, root.AddComponent<game::Web1>()); }};
    return tpl;
}

const sr::ObjectTemplate& ProbeTemplate() {
    static const sr::ObjectTemplate tpl{"RivalProbe", BuildProbe};
    return tpl;
}

} // namespace content
