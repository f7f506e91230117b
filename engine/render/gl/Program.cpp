#include "engine/render/gl/Program.hpp"

namespace sr::gl {
namespace {

GLuint CompileShader(GLenum kind, const char* source, std::string& error) {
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
        error = std::string("shader does not compile: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

} // namespace

GLuint LinkProgram(const char* vertexSource, const char* fragmentSource, std::string& error) {
    GLuint vs = CompileShader(GL_VERTEX_SHADER, vertexSource, error);
    if (!vs) return 0;
    GLuint fs = CompileShader(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        error = std::string("shader program does not link: ") + log;
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

} // namespace sr::gl
