#pragma once
// GLSL 3.30 sources of the UI program: quads in window pixels, tinted texels of the sprite atlas
// or the glyph atlas, both holding signed distances (0.5 on the edge) in one channel.

namespace sr::gl {

inline constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aTexture;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
flat out int vTexture;
void main() {
    // Window pixels, origin top left, to clip space.
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
    vUv = aUv;
    vColor = aColor;
    vTexture = int(aTexture + 0.5);
}
)";

inline constexpr const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
flat in int vTexture;
uniform sampler2D uSprites;
uniform sampler2D uGlyphs;
out vec4 fragColor;
// Coverage of a pixel from the stored distance: a smooth step one pixel wide across the edge.
float Coverage(float d) {
    float w = max(fwidth(d) * 0.5, 1e-4);
    return smoothstep(0.5 - w, 0.5 + w, d);
}
void main() {
    if (vTexture == 0) {
        vec4 t = texture(uSprites, vUv);
        fragColor = vec4(t.rgb * vColor.rgb, Coverage(t.a) * vColor.a);
    } else {
        fragColor = vec4(vColor.rgb, Coverage(texture(uGlyphs, vUv).r) * vColor.a);
    }
}
)";

} // namespace sr::gl
