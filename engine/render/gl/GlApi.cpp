/*
 * Checks that the current OpenGL context is recent enough for the renderer, and gives shader
 * sources the version line that this platform's compiler accepts.
 */
#include "engine/render/gl/GlApi.hpp"

#include <cstring>

namespace sr::gl {
namespace {
constexpr const char* kDesktopVersion = "#version 330 core\n";
}

Result<> ContextUsable() {
#ifdef __EMSCRIPTEN__
    // The page asks for WebGL2 only; a context at all is an ES 3.0 one.
    return {};
#else
    // epoxy gives the version as ten times major plus minor, so 3.3 is 33. An ES context is
    // refused whatever its number.
    if (!epoxy_is_desktop_gl() || epoxy_gl_version() < 33)
        return Error{"OpenGL 3.3 is needed; the context offers " + std::to_string(epoxy_gl_version() / 10) +
                     "." + std::to_string(epoxy_gl_version() % 10)};
    return {};
#endif
}

std::string ForThisPlatform(const char* source) {
#ifdef __EMSCRIPTEN__
    // Only an exact match at the very start is replaced; other sources pass unchanged.
    if (std::strncmp(source, kDesktopVersion, std::strlen(kDesktopVersion)) == 0)
        return std::string("#version 300 es\nprecision highp float;\nprecision highp int;\n"
                           "precision highp sampler2D;\n") +
               (source + std::strlen(kDesktopVersion));
#endif
    (void)kDesktopVersion;
    return source;
}

} // namespace sr::gl
