/*
 * Layers a shape and two grown, inside-out copies of it into one builder, all under the same
 * placement; only colour and glow differ.
 */
#include "content/hero/Outline.hpp"

#include <utility>

namespace content::hero {

sr::Mesh Shell(sr::Mesh shape, float width) {
    for (sr::Vertex& v : shape.vertices) {
        v.position = v.position + v.normal * width;
        v.normal = v.normal * -1.0f;
    }
    // Swapping two corners reverses the winding, (0, 1, 2) to (0, 2, 1), to match the flipped
    // normals.
    for (size_t i = 0; i + 2 < shape.indices.size(); i += 3)
        std::swap(shape.indices[i + 1], shape.indices[i + 2]);
    shape.solid.reset();
    return shape;
}

void AddOutlined(sr::MeshBuilder& builder, const sr::Mesh& shape, sr::MeshPart placement) {
    builder.Add(shape, placement);
    placement.glow = 1;
    placement.color = kDarkLineColor;
    builder.Add(Shell(shape, kDarkLine), placement);
    placement.color = kBrightLineColor;
    builder.Add(Shell(shape, kBrightLine), placement);
}

} // namespace content::hero
