#pragma once
// The designer's values of the bomber and its bombs, with the reasons for them.

namespace content::goblin {

// A throw every 2.5 to 3.5 seconds (fireRate + 0.1 to + 1.1): often enough that the bomber is a
// steady threat, rare enough that a player who keeps swinging has time to read each bomb's arc.
constexpr float kFireRate = 2.4f;
// Starting rates of the chase (later throws draw 4.6 to 5.1 and 5 to 6): the bomber closes about a
// tenth of the gap every physics step of 0.02 s, so it trails a hero doing 30 units a second by
// about 6 units and stays on screen behind him.
constexpr float kStartSpeed = 4.8f;
constexpr float kStartSpeedForY = 5.5f;

// The throwing clip: the arm swings up, the bomb shows in the hand at 0.15 s and leaves it at
// 0.45 s, a telegraph the player can see coming.
constexpr float kThrowClipLength = 0.7f;
constexpr float kArmAt = 0.15f;
constexpr float kReleaseAt = 0.45f;

// The bomb: 1 kg, so a forward force of 20 (the floor) sends it at 40 units a second and one of
// 34 (a hero at 50) at 68 — it overtakes the hero and drops across his line, where moving up or
// down in the swing dodges it. Its trigger sphere is a little smaller than it looks, so a near
// miss reads as a miss.
constexpr float kBombMass = 1.0f;
constexpr float kBombRadius = 0.55f;
constexpr float kBombLooks = 0.7f;
// The hand: raised above the shoulder and ahead of the figure, where the clip brings the arm. The
// bomber flies at the height of the hero's hands, so a bomb leaves 1.6 above them, over his head
// (his body hangs below his hands), and climbs: it hits a hero who rises into its arc on an
// upswing or a jump, and one who keeps low or lets go at the right moment lets it pass.
constexpr float kHandForward = 1.2f;
constexpr float kHandUp = 1.6f;
// Explosions and sounds are removed once they have played.
constexpr float kEffectLife = 1.5f;

} // namespace content::goblin
