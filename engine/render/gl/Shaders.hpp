#pragma once
// GLSL 3.30 sources of the renderer's two programs.

namespace sr::gl {

// Fog, worked out at the vertices; must match FogFactor in RenderSettings.cpp.
#define SR_GLSL_FOG                                                                                          \
    "uniform int uFogMode; // 0 off, 1 linear, 2 exponential, 3 exponential squared\n"                       \
    "uniform vec3 uFogColor;\n"                                                                              \
    "uniform vec3 uFogParams; // density, start, end\n"                                                      \
    "float FogFactor(float d) {\n"                                                                           \
    "    if (uFogMode == 1) return uFogParams.z > uFogParams.y ?\n"                                          \
    "        clamp((uFogParams.z - d) / (uFogParams.z - uFogParams.y), 0.0, 1.0) : 1.0;\n"                   \
    "    if (uFogMode == 2) return clamp(exp(-uFogParams.x * d), 0.0, 1.0);\n"                               \
    "    if (uFogMode == 3) { float k = uFogParams.x * d; return clamp(exp(-k * k), 0.0, 1.0); }\n"          \
    "    return 1.0;\n"                                                                                      \
    "}\n"

// Light and fog are worked out at the vertices, and the fragment shader only passes the colour
// on: the street is flat-faced boxes, where the light is exact, and the software renderer pays
// for every instruction of the fragment shader at every pixel (the fog's exponential was an
// eighth of a frame at 1920 x 1080). Fog then follows the vertices' distances, so a surface
// reaching far away (the street's floor) comes in pieces short enough for that to hold.
inline constexpr const char* kMeshVertex = "#version 330 core\n" SR_GLSL_FOG R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aGlow;
layout(location = 4) in mat4 iModel;
layout(location = 8) in vec4 iBase;
layout(location = 9) in vec4 iEmission;
uniform mat4 uView;
uniform mat4 uProjection;
uniform int uUnlit;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 vColor;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vec4 base = aColor * iBase;
    vec3 shaded = base.rgb;
    if (uUnlit == 0) {
        // Model matrices are rotation times scale (no shear), so the inverse transpose is the
        // matrix with each column divided by its squared length.
        mat3 m = mat3(iModel);
        vec3 s2 = max(vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2])), vec3(1e-12));
        float diffuse = max(dot(normalize(m * (aNormal / s2)), uToLight), 0.0);
        shaded = mix(base.rgb * (uAmbient + uLightColor * diffuse), base.rgb, aGlow);
    }
    vec4 eye = uView * world;
    vColor = vec4(mix(uFogColor, shaded + iEmission.rgb, FogFactor(length(eye.xyz))), base.a);
    gl_Position = uProjection * eye;
}
)";

inline constexpr const char* kMeshFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

inline constexpr const char* kEffectVertex = "#version 330 core\n" SR_GLSL_FOG R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uView;
uniform mat4 uProjection;
out vec4 vColor;
void main() {
    vec4 eye = uView * vec4(aPosition, 1.0);
    vColor = vec4(mix(uFogColor, aColor.rgb, FogFactor(length(eye.xyz))), aColor.a);
    gl_Position = uProjection * eye;
}
)";

// Effects pass on a fogged colour, as meshes do, so they share the mesh fragment shader.
inline constexpr const char* kEffectFragment = kMeshFragment;

#undef SR_GLSL_FOG

} // namespace sr::gl
