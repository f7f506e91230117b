#pragma once
/// The tutorial street, laid by hand.

namespace sr {
class World;
class Object;
} // namespace sr

namespace content {

/// Fills an empty level root with the four parts in the order the level driver reads them:
/// child 0 the spawn roof, whose child 0 is the hero's spawn point; child 1 the buildings; child
/// 2 the pickups; child 3 the finish marker (trigger number 2) at z 600, the tutorial stage's
/// distance.
void BuildTutorialStreet(sr::World& world, sr::Object& tutoLevelRoot);

} // namespace content
