/*
 * Draws a list of UI quads as indexed triangles over the picture, blended by alpha and without a
 * depth test. Setting up links a textured and a plain program, packs sprites and glyphs into one
 * texture and records the vertex layout. Each draw then turns the quads into pieces, moves their
 * texture coordinates into the shared texture, groups them into calls and expands them to four
 * vertices each. The scratch lists and the index buffer live on between draws to spare
 * allocations.
 */
#include "engine/render/gl/UiRenderer.hpp"

#include "engine/render/gl/Program.hpp"
#include "engine/render/gl/UiShaders.hpp"
#include "engine/render/ui/Font.hpp"
#include "engine/render/ui/SpriteAtlas.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace sr::gl {
namespace {

const void* Offset(size_t bytes) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes buffer offsets as pointers
    return reinterpret_cast<const void*>(bytes);
}

GLuint UploadTexture(GLint internalFormat, GLenum format, int width, int height, const void* texels) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    // Rows follow each other without padding. At GL's default alignment of 4, a one-byte format 5
    // texels wide would be read as 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE, texels);
    // Distance fields are read with plain linear filtering: no mipmaps, the shader's smooth step
    // does the anti-aliasing at every size.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

} // namespace

Result<std::unique_ptr<UiRenderer>> UiRenderer::Create(const uidraw::SpriteAtlas& sprites,
                                                       const uidraw::Font* font) {
    // Owned from here on, so a failing Init destroys the half-built renderer and the GL objects it
    // already made; GL ignores the deletion of ids that are still 0.
    std::unique_ptr<UiRenderer> r(new UiRenderer(sprites));
    if (Result<> made = r->Init(sprites, font); !made) return made.GetError();
    return r;
}

Result<> UiRenderer::Init(const uidraw::SpriteAtlas& sprites, const uidraw::Font* font) {
    for (auto [program, fragment] :
         {std::pair{&spriteProgram_, kUiSpriteFragment}, std::pair{&solidProgram_, kUiSolidFragment}}) {
        Result<GLuint> linked = LinkProgram(kUiVertex, fragment);
        if (!linked) return linked.GetError();
        *program = linked.Value();
    }
    spriteScreen_ = glGetUniformLocation(spriteProgram_, "uScreen");
    solidScreen_ = glGetUniformLocation(solidProgram_, "uScreen");
    glUseProgram(spriteProgram_);
    // The sampler takes the number of a texture unit, and Draw binds the texture to unit 0.
    // glUniform writes to the program in use, hence the call before it.
    glUniform1i(glGetUniformLocation(spriteProgram_, "uSprites"), 0);
    glUseProgram(0);

    // One texture: the sprites on top, the glyphs below them as white texels whose alpha holds
    // the glyph's distance, so that the sprite program draws both (one program fewer to compile
    // before the first frame, and texts join the sprites' calls). Two rows between them keep
    // filtering from reading across.
    constexpr int kGap = 2;
    const int sw = sprites.Width(), sh = sprites.Height();
    const int gw = font ? font->AtlasWidth() : 0, gh = font ? font->AtlasHeight() : 0;
    // Sprites of 512 x 300 and glyphs of 1024 x 400 give 1024 x 702: the larger width, and 300 + 2
    // + 400 rows.
    const int w = std::max(sw, gw), h = sh + (font ? kGap + gh : 0);
    GLint most = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &most);
    if (w > most || h > most)
        return Error{"the UI's sprites and glyphs (" + std::to_string(w) + " x " + std::to_string(h) +
                     " texels) do not fit in one texture of this GPU (" + std::to_string(most) + ")"};
    std::vector<uint8_t> texels(size_t(w) * size_t(h) * 4, 0);
    // Copied row by row because the texture may be wider than the sprites; what lies to their
    // right stays zero.
    for (int y = 0; y < sh; ++y)
        std::copy_n(&sprites.Texels()[size_t(y) * size_t(sw) * 4], size_t(sw) * 4,
                    &texels[size_t(y) * size_t(w) * 4]);
    if (font)
        for (int y = sh; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint8_t* t = &texels[(size_t(y) * size_t(w) + size_t(x)) * 4];
                // White in the gap and beside the glyphs too, so filtering at a glyph's border
                // changes only the alpha and the tint keeps its colour.
                t[0] = t[1] = t[2] = 255;
                if (y >= sh + kGap && x < gw)
                    t[3] = font->AtlasTexels()[size_t(y - sh - kGap) * size_t(gw) + size_t(x)];
            }
    texture_ = UploadTexture(GL_RGBA8, GL_RGBA, w, h, texels.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    // In the 1024 x 702 example the sprites get width 0.5, height 300/702 and top 0, the glyphs
    // width 1, height 400/702 and top 302/702.
    spriteUv_ = {float(sw) / float(w), float(sh) / float(h), 0};
    glyphUv_ = {float(gw) / float(w), float(gh) / float(h), float(sh + kGap) / float(h)};

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glEnableVertexAttribArray(0);
    // Each pointer call stores the buffer now bound to GL_ARRAY_BUFFER in the vertex array.
    // Locations 0, 1 and 2 must match the layout in kUiVertex.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, r)));
    // The index buffer's binding belongs to the vertex array, so binding it while vao_ is bound
    // lets Draw reach it through vao_ alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBindVertexArray(0);
    if (GLenum e = glGetError(); e != GL_NO_ERROR)
        return Error{"OpenGL error " + std::to_string(e) + " while setting up the UI renderer"};
    return {};
}

UiRenderer::~UiRenderer() {
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteTextures(1, &texture_);
    if (spriteProgram_) glDeleteProgram(spriteProgram_);
    if (solidProgram_) glDeleteProgram(solidProgram_);
}

int UiRenderer::Draw(std::span<const uidraw::UiQuad> quads, float screenWidth, float screenHeight, int width,
                     int height, bool whole) {
    // The vertex shader divides by the screen size, so a window without area has to stop here,
    // before any GL state changes.
    if (quads.empty() || screenWidth <= 0 || screenHeight <= 0 || width <= 0 || height <= 0) return 0;
    pieces_.clear();
    for (const uidraw::UiQuad& q : quads)
        if (whole)
            pieces_.push_back(q);
        else
            cover_.Split(q, pieces_);
    // Sprites and glyphs read their places in the one texture, with the sprite program.
    for (uidraw::UiQuad& q : pieces_) {
        if (q.texture == uidraw::QuadTexture::Solid) continue;
        const AtlasPlace& at = q.texture == uidraw::QuadTexture::Glyphs ? glyphUv_ : spriteUv_;
        // A glyph's v of 0.5 becomes 0.5 * 400/702 + 302/702 = 502/702 in the example above.
        q.uv = {q.uv.u0 * at.width, q.uv.v0 * at.height + at.top, q.uv.u1 * at.width,
                q.uv.v1 * at.height + at.top};
        // Glyphs count as sprites from here on, so that grouping sees one kind and a text can
        // share a call with the icons around it.
        q.texture = uidraw::QuadTexture::Sprites;
    }
    std::vector<uidraw::QuadCall> calls;
    if (whole) {
        ordered_ = pieces_;
        // Each unbroken run of one kind becomes a call: kinds A A B A give (begin 0, count 2), (2,
        // 1) and (3, 1). The inner loop takes at least the quad at `begin`, so the outer one
        // always moves on.
        for (size_t begin = 0, end = 0; begin < ordered_.size(); begin = end) {
            while (end < ordered_.size() && ordered_[end].texture == ordered_[begin].texture)
                ++end;
            calls.push_back({ordered_[begin].texture, begin, end - begin});
        }
    } else {
        calls = uidraw::GroupIntoCalls(pieces_, ordered_);
    }
    staging_.clear();
    staging_.reserve(ordered_.size() * 4);
    for (const uidraw::UiQuad& q : ordered_) {
        const ui::Color& c = q.color;
        float x0 = q.rect.x, y0 = q.rect.y, x1 = q.rect.x + q.rect.width, y1 = q.rect.y + q.rect.height;
        // Corners go top left, top right, bottom right, bottom left; the index pattern 0 1 2, 0 2
        // 3 below relies on this order.
        staging_.push_back({x0, y0, q.uv.u0, q.uv.v0, c.r, c.g, c.b, c.a});
        staging_.push_back({x1, y0, q.uv.u1, q.uv.v0, c.r, c.g, c.b, c.a});
        staging_.push_back({x1, y1, q.uv.u1, q.uv.v1, c.r, c.g, c.b, c.a});
        staging_.push_back({x0, y1, q.uv.u0, q.uv.v1, c.r, c.g, c.b, c.a});
    }

    // Bound before the index upload, since GL_ELEMENT_ARRAY_BUFFER means the buffer of the current
    // vertex array.
    glBindVertexArray(vao_);
    if (ordered_.size() > indexQuads_) {
        // Two triangles a quad; the index list only ever grows.
        indexQuads_ = std::max(ordered_.size(), indexQuads_ * 2);
        std::vector<uint32_t> indices;
        indices.reserve(indexQuads_ * 6);
        for (uint32_t i = 0; i < indexQuads_; ++i)
            for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u})
                indices.push_back(i * 4 + k);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                     GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(staging_.size() * sizeof(Vertex)), staging_.data(),
                 GL_STREAM_DRAW);

    // The viewport is in drawable pixels while the quads are in window pixels; the two differ on
    // dense displays, and uScreen bridges them.
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Straight alpha; the picture's own alpha is left as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glUseProgram(spriteProgram_);
    // Uniforms belong to a program, so both need the screen size.
    glUniform2f(spriteScreen_, screenWidth, screenHeight);
    glUseProgram(solidProgram_);
    glUniform2f(solidScreen_, screenWidth, screenHeight);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Later quads still lie over the earlier ones they overlap.
    for (const uidraw::QuadCall& call : calls) {
        glUseProgram(call.texture == uidraw::QuadTexture::Solid ? solidProgram_ : spriteProgram_);
        // Six indices of 4 bytes a quad: a call with begin 10 and count 3 draws 18 indices
        // starting at byte 240.
        glDrawElements(GL_TRIANGLES, GLsizei(call.count * 6), GL_UNSIGNED_INT,
                       Offset(call.begin * 6 * sizeof(uint32_t)));
    }

    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_BLEND);
    // glClear obeys the depth mask, so leaving it off would keep a later depth clear from working.
    // Depth test, culling and scissor stay off for whoever draws next.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glUseProgram(0);
    return int(calls.size());
}

} // namespace sr::gl
