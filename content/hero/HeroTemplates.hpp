#pragma once
/// The hero and what he throws, as the level designer sets them: the hero template (body,
/// capsule, hands, web-angle indicator, outfits, trails, sound sources, animation), the web
/// strand with its anchor and end weight, and the swing and jump effects.
///
/// The hero swings in a plane of constant x (the level's spawn point sets it), facing +z, his
/// right hand on the -x side. The tuning values and why they are what they are sit in
/// HeroTuning.hpp.

#include "engine/core/Template.hpp"

#include <memory>

namespace sr {
class AnimatorController;
class Object;
} // namespace sr

namespace game {
class WebStrand;
}

namespace content {

/// The hero (`spiderP` of the level driver and the arcade run manager).
const sr::ObjectTemplate& HeroTemplate();
/// The web strand (`webTemplate`), its anchor (`fixJoint`) and its end weight (`weightToEndP`).
const sr::ObjectTemplate& WebTemplate();
const sr::ObjectTemplate& AnchorTemplate();
const sr::ObjectTemplate& EndWeightTemplate();
/// The burst at the throwing hand (`swingEffectP`) and the ring of an air jump or trick (`djShape`).
const sr::ObjectTemplate& SwingEffectTemplate();
const sr::ObjectTemplate& JumpEffectTemplate();
/// The hero's body on `root`, throwing strands made from `strand` (the rival's body is the same).
void BuildHeroBody(sr::Object& root, const sr::ObjectTemplate& strand);
/// The strand's look, body, tip and anchor around `web`, the strand component already on `root`.
void BuildStrand(sr::Object& root, game::WebStrand& web);
/// The hero's state machine, shared by every hero.
std::shared_ptr<const sr::AnimatorController> HeroAnimation();
/// The menu heroes' state machine: "0" stands easy, "3" takes a hero's stance.
std::shared_ptr<const sr::AnimatorController> MenuHeroAnimation();

} // namespace content
