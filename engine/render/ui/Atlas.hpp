#pragma once
/// What the sprite and glyph atlases share: texture rectangles and a packer that fills a bitmap
/// row by row.

#include <cstddef>
#include <functional>

namespace sr::uidraw {

/// A rectangle of a texture in 0..1 coordinates, (0, 0) the first texel of the first row.
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    constexpr bool operator==(const UvRect&) const = default;
};

/// Places blocks left to right in rows ("shelves") of a bitmap `width` texels wide, keeping `gap`
/// empty texels between blocks so that filtering never reads a neighbour.
class ShelfPacker {
public:
    ShelfPacker(int width, int gap) : width_(width), gap_(gap) {}

    /// The top-left corner of a new `w` x `h` block; false when the block is wider than the bitmap.
    bool Place(int w, int h, int& x, int& y);
    /// Rows used so far, gaps included.
    int Height() const { return y_ + rowHeight_ + gap_; }

private:
    int width_, gap_;
    int x_ = 0, y_ = 0, rowHeight_ = 0;
};

/// The texture rectangle of a block of texels, its edges moved `inset` texels inward (blocks whose
/// border texels are empty, like distance fields with room around the shape, need none).
UvRect TexelRect(int x, int y, int w, int h, int textureWidth, int textureHeight, float inset = 0);

/// Calls `work(i)` for every i below `count`, spread over the machine's cores (the atlases are
/// drawn at start-up, where every millisecond shows). Returns when all calls are done; `work`
/// must be safe to call from several threads at once.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

} // namespace sr::uidraw
