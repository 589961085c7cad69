#pragma once

#include <epoxy/gl.h>

#include <cstddef>

namespace harbour::render {

// Enables float attribute `index` of the bound vertex array and points it at `count` floats,
// `offset` bytes into each `stride`-byte record of the bound GL_ARRAY_BUFFER.
inline void VertexAttribute(GLuint index, GLint count, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

}  // namespace harbour::render
