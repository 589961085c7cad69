#pragma once

#include <epoxy/gl.h>

#include <string_view>

namespace harbour::render {

// A linked vertex + fragment shader program. Throws std::runtime_error with the driver's log
// when a stage does not compile or the program does not link.
class GlProgram {
public:
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    GLuint id() const { return id_; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    void Use() const { glUseProgram(id_); }

private:
    GLuint id_ = 0;
};

}  // namespace harbour::render
