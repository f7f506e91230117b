#pragma once
// The outline that lets a player find the hero at a glance against every wall, window and sky: a
// dark line round his figure and a white one outside it, both unlit, so that whatever stands
// behind him (light walls by day, dark ones by night, lit and dark windows, the sky) one of the
// two stands out from it (docs/view.md).

#include "engine/render/Mesh.hpp"

namespace content::hero {

/// Widths of the two lines from the surface, in units: at the level camera's distance a unit is
/// some 40 pixels of a 1080-line picture, so each line is 2 to 3 pixels wide.
inline constexpr float kDarkLine = 0.05f, kBrightLine = 0.11f;
inline constexpr sr::Color kDarkLineColor{0.05f, 0.04f, 0.08f};
inline constexpr sr::Color kBrightLineColor{1.0f, 1.0f, 1.0f};

/// `shape` pushed out `width` along its normals and turned inside out: with back faces culled
/// only its inside shows, and only where it sticks out round the shape, as a line along its
/// silhouette. For smooth shapes (spheres, capsules), whose normals do not split at edges.
sr::Mesh Shell(sr::Mesh shape, float width);

/// Adds `shape`, placed by `placement`, and its two outline lines.
void AddOutlined(sr::MeshBuilder& builder, const sr::Mesh& shape, sr::MeshPart placement);

} // namespace content::hero
