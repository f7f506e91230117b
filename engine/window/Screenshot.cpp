/*
 * Copies the OpenGL back buffer into a top-down RGB picture and writes such pictures as PNG files.
 * The read needs a current context and has to come before the swap, which leaves the back buffer
 * undefined. WritePng encodes wholly in memory first, so a failed encoding leaves any file already
 * at the path untouched.
 */
#include "engine/window/Screenshot.hpp"

#include "engine/render/gl/GlApi.hpp"

#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include <cstring>
#include <fstream>

namespace sr {

Image ReadFramebuffer(int width, int height) {
    Image img{width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 3)};
    if (width <= 0 || height <= 0) return img;
    // RGBA: the one format OpenGL ES is sure to read back.
    std::vector<uint8_t> raw(size_t(width) * size_t(height) * 4);
    // Rows come back without padding, as the offsets below assume.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    // OpenGL's rows run from the bottom up; pictures run from the top down.
    for (int y = 0; y < height; ++y) {
        // At height 720, picture row 0 comes from OpenGL row 719.
        const uint8_t* from = &raw[size_t(height - 1 - y) * size_t(width) * 4];
        uint8_t* to = &img.rgb[size_t(y) * size_t(width) * 3];
        for (int x = 0; x < width; ++x, from += 4, to += 3)
            std::memcpy(to, from, 3);
    }
    return img;
}

Result<> WritePng(const Image& image, const std::filesystem::path& path) {
    if (image.width <= 0 || image.height <= 0) return Error{"empty picture"};
    std::string bytes;
    auto sink = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
    };
    if (!stbi_write_png_to_func(sink, &bytes, image.width, image.height, 3, image.rgb.data(),
                                image.width * 3))
        return Error{"cannot encode the picture as PNG"};
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing flushes what is still buffered, so a late write failure shows in the check that
    // follows.
    out.close();
    if (!out) return Error{"cannot write " + path.string()};
    return {};
}

} // namespace sr
