#pragma once
// Draws the UI's quad list (engine/render/ui/UiDrawList.hpp) over the picture in the current
// OpenGL 3.3 core context: both atlases uploaded once into one texture, the quads in a few calls.
// Internal to the render system.

#include "engine/core/Result.hpp"
#include "engine/render/ui/QuadPieces.hpp"
#include "engine/render/ui/UiDrawList.hpp"

#include "engine/render/gl/GlApi.hpp"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace sr::gl {

class UiRenderer {
public:
    /// Compiles the programs and uploads the atlases; `font` may be null (no texts).
    static Result<std::unique_ptr<UiRenderer>> Create(const uidraw::SpriteAtlas& sprites,
                                                      const uidraw::Font* font);
    /// Deletes every GL object; the context must still be current.
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    /// Draws `quads` (window pixels of a `screenWidth` x `screenHeight` window) over the whole
    /// drawable of `width` x `height` pixels, sprites in pieces where that reads fewer texels
    /// (QuadPieces.hpp). Returns the draw calls made: one for each run of quads of one kind
    /// (QuadTexture), a quad joining an earlier run where nothing drawn between overlaps it.
    /// `whole` draws every quad whole, in the list's order (to compare pictures).
    int Draw(std::span<const uidraw::UiQuad> quads, float screenWidth, float screenHeight, int width,
             int height, bool whole = false);

private:
    explicit UiRenderer(const uidraw::SpriteAtlas& sprites) : cover_(sprites) {}
    Result<> Init(const uidraw::SpriteAtlas& sprites, const uidraw::Font* font);

    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
    };

    /// Where an atlas lies in the one texture, in its coordinates: its share of the width and
    /// the height, and its top row.
    struct AtlasPlace {
        float width = 1, height = 1, top = 0;
    };

    GLuint spriteProgram_ = 0, solidProgram_ = 0, vao_ = 0, vertices_ = 0, indices_ = 0;
    GLuint texture_ = 0;
    GLint spriteScreen_ = -1, solidScreen_ = -1;
    AtlasPlace spriteUv_, glyphUv_;
    size_t indexQuads_ = 0;
    uidraw::SpriteCover cover_;
    std::vector<uidraw::UiQuad> pieces_, ordered_;
    std::vector<Vertex> staging_;
};

} // namespace sr::gl
