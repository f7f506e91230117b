/*
 * Turns a vertex and a fragment source into a linked program. Each source is compiled into its own
 * shader object, the two are attached and linked, and the shader objects are then released. A
 * failure at any step deletes what was made so far and returns the driver's log, so a caller owns
 * just the returned program id.
 */
#include "engine/render/gl/Program.hpp"

namespace sr::gl {
namespace {

Result<GLuint> CompileShader(GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    const std::string text = ForThisPlatform(source);
    const char* chars = text.c_str();
    glShaderSource(s, 1, &chars, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        glDeleteShader(s);
        return Error{std::string("shader does not compile: ") + log};
    }
    return s;
}

} // namespace

Result<GLuint> LinkProgram(const char* vertexSource, const char* fragmentSource) {
    Result<GLuint> vs = CompileShader(GL_VERTEX_SHADER, vertexSource);
    if (!vs) return vs;
    Result<GLuint> fs = CompileShader(GL_FRAGMENT_SHADER, fragmentSource);
    if (!fs) {
        glDeleteShader(vs.Value());
        return fs;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs.Value());
    glAttachShader(p, fs.Value());
    glLinkProgram(p);
    // Deleting an attached shader only marks it: GL frees it together with the program, so neither
    // id has to be kept.
    glDeleteShader(vs.Value());
    glDeleteShader(fs.Value());
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        glDeleteProgram(p);
        return Error{std::string("shader program does not link: ") + log};
    }
    return p;
}

} // namespace sr::gl
