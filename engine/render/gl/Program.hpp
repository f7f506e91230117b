#pragma once
// Building a GLSL program from a vertex and a fragment shader.

#include "engine/render/gl/GlApi.hpp"

#include <string>

namespace sr::gl {

/// Compiles and links; 0 with `error` holding the driver's log on failure.
GLuint LinkProgram(const char* vertexSource, const char* fragmentSource, std::string& error);

} // namespace sr::gl
