#pragma once
/// Pictures of what was drawn: read back from OpenGL, written as PNG.

#include "engine/core/Result.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sr {

/// 8-bit RGB pixels, rows from the top of the picture down.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;

    /// Pixel at column x, row y counted from the top.
    const uint8_t* At(int x, int y) const { return &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3]; }
};

/// Reads the current context's back buffer (the frame drawn but not yet shown) of `width` x
/// `height` pixels, turned so that row 0 is the top.
Image ReadFramebuffer(int width, int height);

/// Writes `image` as a PNG file.
Result<> WritePng(const Image& image, const std::filesystem::path& path);

} // namespace sr
