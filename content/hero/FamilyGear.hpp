#pragma once
// The gear of the three hero families, worn over whichever skin the hero has: the police cap and
// epaulettes, the ghost's mask and sash, the light's lantern pack and antennae. Each family has
// three outfits, each a palette of a body material (cap, mask, lantern) and a joint material
// (epaulettes, sash, antennae); the light family's glow.

namespace sr {
class Object;
}

namespace content::hero {

/// Outfits of each family.
inline constexpr int kFamilyOutfits = 3;

/// Builds the three families' gear under `figure`, and on `hero` the materials (CustomChar) and the
/// component that wears the selected family's gear (FamilyOutfit).
void AddFamilyGear(sr::Object& hero, sr::Object& figure);

} // namespace content::hero
