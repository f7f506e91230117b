#pragma once
// GLSL 3.30 sources of the UI programs: quads in window pixels, tinted texels of the texture that
// holds the sprite and glyph atlases (their alpha a signed distance, 0.5 on the edge), or the tint
// alone.

namespace sr::gl {

inline constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    // Window pixels, origin top left, to clip space.
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// Sprites and glyphs share one texture and this program (the glyphs' texels white); a branch on a
// per-quad value would make the software renderer take both ways at every pixel.
#define SR_GLSL_UI_COVERAGE                                                                                  \
    "#version 330 core\n"                                                                                    \
    "in vec2 vUv;\n"                                                                                         \
    "in vec4 vColor;\n"                                                                                      \
    "out vec4 fragColor;\n"                                                                                  \
    "// Coverage of a pixel from the stored distance: a smooth step one pixel wide across the edge.\n"       \
    "float Coverage(float d) {\n"                                                                            \
    "    float w = max(fwidth(d) * 0.5, 1e-4);\n"                                                            \
    "    return smoothstep(0.5 - w, 0.5 + w, d);\n"                                                          \
    "}\n"

inline constexpr const char* kUiSpriteFragment = SR_GLSL_UI_COVERAGE R"(
uniform sampler2D uSprites;
void main() {
    vec4 t = texture(uSprites, vUv);
    fragColor = vec4(t.rgb * vColor.rgb, Coverage(t.a) * vColor.a);
}
)";

// Plain tinted rectangles: no texel to read.
inline constexpr const char* kUiSolidFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

#undef SR_GLSL_UI_COVERAGE

} // namespace sr::gl
