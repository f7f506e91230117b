#pragma once
/// The UI's sprites, drawn by code at start-up into one RGBA texture (no image files exist).
///
/// Each texel's alpha holds the signed distance to the shape's edge (0.5 on the edge, 1 well inside,
/// 0 well outside, over kDistanceRange texels each way), so the renderer cuts sharp, smooth edges at
/// any size; its RGB is a grey shade (rims, inner rings) that the image's colour tints.
///
/// Sprites: "star", "star-empty", "coin", "shield", "coil", "button", "button-round", "arrow-up",
/// "arrow-down", "arrow-left", "arrow-right", "pause", "check", "circle", "panel" (a rounded
/// rectangle), "rounded" (the same), "bar" (a rounded rectangle with round ends). Panels, buttons
/// and bars are nine-sliced: their corners keep their shape however the rectangle is stretched.

#include "engine/render/ui/Atlas.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sr::uidraw {

struct Sprite {
    std::string name;
    /// The sprite's cell in the atlas.
    UvRect uv;
    /// Nine-sliced sprites: the cell's middle patch (between the corners). Equal to `uv` for
    /// sprites that are stretched whole.
    UvRect inner;
    /// Corner size on screen in reference units, capped at half the rectangle's shorter side.
    float cornerUnits = 0;
    /// Texels of the corner patch outside the shape's edge, per texel inside it: the quad grows
    /// past the rectangle by that share of the corner, so the edge falls on the rectangle.
    float marginRatio = 0;
    /// Nine-sliced sprites whose middle patch is opaque white throughout: that patch is drawn as a
    /// plain tinted rectangle, with no texture to read.
    bool solidMiddle = false;

    bool Sliced() const { return inner != uv; }
};

class SpriteAtlas {
public:
    /// Side of a sprite's cell, in texels.
    static constexpr int kCell = 128;
    /// Texels over which the stored distance runs from the edge to full coverage.
    static constexpr float kDistanceRange = 8;

    /// Draws every sprite (tens of milliseconds on one core).
    static SpriteAtlas Generate();
    /// The same atlas from texels a Generate() of this code drew before (the build draws them:
    /// BuiltSprites.hpp); drawn anew when `drawn` is not the size this code lays out.
    static SpriteAtlas FromDrawn(std::span<const uint8_t> drawn);

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Width × height RGBA texels, rows from the top.
    const std::vector<uint8_t>& Texels() const { return texels_; }

    /// The sprite of this name, or null.
    const Sprite* Find(std::string_view name) const;
    const std::vector<Sprite>& Sprites() const { return sprites_; }
    /// A block of opaque white texels: plain rectangles are drawn with it.
    UvRect White() const { return white_; }

private:
    static SpriteAtlas Make(std::span<const uint8_t> drawn);

    int width_ = 0, height_ = 0;
    std::vector<uint8_t> texels_;
    std::vector<Sprite> sprites_;
    UvRect white_;
};

} // namespace sr::uidraw
