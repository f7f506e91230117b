#pragma once
// Building a GLSL program from a vertex and a fragment shader.

#include "engine/core/Result.hpp"
#include "engine/render/gl/GlApi.hpp"

#include <string>

namespace sr::gl {

/// Compiles and links: the program, or an error holding the driver's log.
Result<GLuint> LinkProgram(const char* vertexSource, const char* fragmentSource);

} // namespace sr::gl
