/*
 * Compiles a vertex and a fragment source, links them and owns the resulting program. A
 * constructor that throws gets no destructor call, so each failure path deletes the GL objects
 * made so far before it throws.
 */
#include "render/GlProgram.h"

#include <stdexcept>
#include <string>

namespace harbour::render {

namespace {

// The shaders are written for OpenGL 3.3; WebGL 2 takes them as OpenGL ES 3.0 with precisions.
std::string ForThisGl(std::string_view source) {
    std::string text(source);
#ifdef __EMSCRIPTEN__
    constexpr std::string_view kDesktop = "#version 330 core\n";
    // GLSL wants the version line first, so only a source that starts with it is rewritten; other
    // text passes through unchanged.
    if (text.starts_with(kDesktop))
        text.replace(0, kDesktop.size(), "#version 300 es\nprecision highp float;\nprecision highp int;\n");
#endif
    return text;
}

GLuint Compile(GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const std::string translated = ForThisGl(source);
    const char* text = translated.data();
    const auto length = static_cast<GLint>(translated.size());
    // The length is passed along with the pointer, and GL copies the text during this call, so the
    // local string may end with the function.
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 " shader does not compile: " + log);
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // The vertex shader is a bare id that nothing else would release when the fragment stage
        // fails.
        glDeleteShader(vertex);
        throw;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vertex);
    glAttachShader(id_, fragment);
    glLinkProgram(id_);
    // Shaders still attached are only marked here; GL frees them once the program goes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[2048] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        glDeleteProgram(id_);
        throw std::runtime_error(std::string("shader program does not link: ") + log);
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(id_);
}

}  // namespace harbour::render
