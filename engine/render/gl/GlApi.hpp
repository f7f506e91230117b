#pragma once
// The OpenGL entry points of this platform: OpenGL 3.3 core through libepoxy on the desktop,
// OpenGL ES 3.0 (WebGL2) in the browser, which links its entry points directly. The renderer
// uses only what both have.

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

#include "engine/core/Result.hpp"

#include <string>

namespace sr::gl {

/// An error when the current context is older than the renderer needs.
Result<> ContextUsable();

/// A shader source written for GLSL 3.30 core, with its first line made this platform's: on
/// OpenGL ES, GLSL ES 3.00 and the default precisions a fragment shader lacks.
std::string ForThisPlatform(const char* source);

} // namespace sr::gl
