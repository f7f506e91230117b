#pragma once
/// The UI's quad list cut for a renderer that pays for every pixel of every quad: a sprite's
/// quad (a round button is a square whose corners are empty and whose middle is plain white) in
/// pieces, only where the texels need reading, and the pieces gathered into few draw calls.
///
/// - Where the sprite's texels are opaque white a piece goes out as a plain tinted rectangle
///   (QuadTexture::Solid), which is what the sprite program draws there.
/// - Where they are clear enough that the sprite program would cover nothing, nothing is drawn.
/// - Elsewhere (the edge, rims and shading) a piece reads the sprite as the whole quad did.
/// The picture stays that of the whole quads. Quads shrunk on screen to under a texel a pixel, or
/// too small to gain, go out whole.

#include "engine/render/ui/UiDrawList.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace sr::uidraw {

class SpriteAtlas;

/// What each block of texels of the sprite atlas holds, read once from its texels.
class SpriteCover {
public:
    explicit SpriteCover(const SpriteAtlas& atlas);

    /// Appends `quad` to `out`, in pieces where that saves reading texels.
    void Split(const UiQuad& quad, std::vector<UiQuad>& out) const;

    enum class Kind : uint8_t { Solid, Clear, Edge };
    /// The kind of the block at (column, row) of kBlock x kBlock texels.
    Kind At(int column, int row) const { return kinds_[size_t(row) * size_t(columns_) + size_t(column)]; }

    /// Side of a block, in texels.
    static constexpr int kBlock = 8;

private:
    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    UvRect white_;
    std::vector<Kind> kinds_;
};

/// A draw call of the UI: `count` quads of one kind from `begin` of the list it was made for.
struct QuadCall {
    QuadTexture texture = QuadTexture::Sprites;
    size_t begin = 0, count = 0;
};

/// Orders `quads` into as few runs of one kind as keeps the picture: a quad joins an earlier run
/// of its kind when nothing drawn between them overlaps it. Replaces `ordered` and returns its
/// runs.
std::vector<QuadCall> GroupIntoCalls(std::span<const UiQuad> quads, std::vector<UiQuad>& ordered);

} // namespace sr::uidraw
