/*
 * Copies the back buffer into an Image of tightly packed RGB rows, and encodes such an image as
 * PNG in memory before writing it out.
 */
#include "engine/window/Screenshot.hpp"

#include <epoxy/gl.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include <cstring>
#include <fstream>

namespace sr {

Image ReadFramebuffer(int width, int height) {
    Image img{width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 3)};
    if (width <= 0 || height <= 0) return img;
    std::vector<uint8_t> raw(img.rgb.size());
    // Rows must come without padding: at an alignment of 4, a row of 5 pixels would take 16 bytes
    // instead of the 15 counted here.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, raw.data());
    // OpenGL's rows run from the bottom up; pictures run from the top down.
    size_t row = size_t(width) * 3;
    // With a height of 3, row 0 is copied from raw row 2.
    for (int y = 0; y < height; ++y)
        std::memcpy(&img.rgb[size_t(y) * row], &raw[size_t(height - 1 - y) * row], row);
    return img;
}

Result<> WritePng(const Image& image, const std::filesystem::path& path) {
    if (image.width <= 0 || image.height <= 0) return Error{"empty picture"};
    std::string bytes;
    // The encoder may hand over its output in several pieces, so each is appended.
    auto sink = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
    };
    if (!stbi_write_png_to_func(sink, &bytes, image.width, image.height, 3, image.rgb.data(),
                                image.width * 3))
        return Error{"cannot encode the picture as PNG"};
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing flushes the stream, so the check below also catches a write that fails late, as well
    // as a failed open.
    out.close();
    if (!out) return Error{"cannot write " + path.string()};
    return {};
}

} // namespace sr
