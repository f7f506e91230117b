#pragma once
// The six skins of the hero as meshes: each its own palette and one feature that tells it apart
// at the size the hero has in play (bands, a hood, a visor, a scarf, a crest, a cape).

#include "engine/render/Mesh.hpp"

namespace content::hero {

/// Measurements of the figure below the hands (the hero's origin), in units; the parts of an
/// outfit are placed from the shoulders, the figure's pivot.
namespace figure {
inline constexpr float kShoulderY = -0.95f, kShoulderX = 0.36f;
inline constexpr float kHipY = -1.95f, kHipX = 0.15f;
inline constexpr float kArmLength = 0.95f, kLegLength = 1.0f;
inline constexpr float kLimbRadius = 0.11f;
inline constexpr float kTorsoY = -1.45f;
inline constexpr float kHeadY = -0.62f;
inline constexpr float kTorsoRadius = 0.3f, kTorsoHeight = 1.15f;
inline constexpr float kHeadRadius = 0.27f;
} // namespace figure

/// Beyond this distance from the camera the figure is drawn with its plainer meshes: the level's
/// camera follows from some 25 units, the menu's shows the heroes from 8.
inline constexpr float kFarFigureFrom = 14;

struct OutfitMeshes {
    sr::MeshPtr torso, head, arm, leg;
    /// The same with fewer segments, for a figure far from the camera.
    struct Far {
        sr::MeshPtr torso, head, arm, leg;
    } far;
};

/// How the shop shows a skin on its button.
struct SkinSwatch {
    const char* name;
    sr::Color suit, accent;
};
SkinSwatch Swatch(int skin);

/// The meshes of skin `skin` (0 to kOutfitCount - 1), vertex-coloured: they are drawn with a
/// plain white material.
OutfitMeshes BuildOutfit(int skin);

} // namespace content::hero
