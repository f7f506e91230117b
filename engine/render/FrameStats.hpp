#pragma once
/// Counts of the last drawn frame, for the performance notes and tests.

#include <cstddef>

namespace sr {

struct FrameStats {
    /// glDraw* calls of the frame, over every camera.
    int drawCalls = 0;
    /// Instanced batches drawn (each one call per camera that draws it).
    int batches = 0;
    /// Mesh instances drawn.
    size_t instances = 0;
    /// Triangles submitted, meshes and effects.
    size_t triangles = 0;
    /// Cameras that drew.
    int cameras = 0;
    /// Quads of the UI drawn over the picture (one call for each run of them on one atlas).
    size_t uiQuads = 0;
    /// The share of the window's width the 3D picture was drawn at (RenderScale.hpp).
    float renderScale = 1;
};

} // namespace sr
