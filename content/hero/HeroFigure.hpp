#pragma once
// The hero's figure: a pivot "Figure" below his hands holding one model per outfit, each with a
// torso, a head and four limbs on pivots that the animation turns.

#include "engine/core/Handle.hpp"

#include <string>
#include <vector>

namespace sr {
class Object;
}

namespace content::hero {

/// Outfit models on the hero, one per skin the game manager can select.
inline constexpr int kOutfitCount = 6;

/// What a pose turns: the whole figure, or one limb of every outfit.
enum class Limb { Body, ArmL, ArmR, LegL, LegR };

/// Paths, from the hero, of everything the animation turns.
const std::vector<std::string>& AllLimbPaths();
/// Whether `path` (one of AllLimbPaths) belongs to `limb`.
bool IsPathOf(const std::string& path, Limb limb);

/// Builds the figure under `hero` and returns the outfit models, in skin order.
std::vector<sr::Ref<sr::Object>> AddFigure(sr::Object& hero);

} // namespace content::hero
