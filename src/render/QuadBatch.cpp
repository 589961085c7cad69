#include "render/QuadBatch.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "render/FrameStats.h"
#include "render/VertexAttribute.h"

namespace harbour::render {

namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec2 aHalf;
layout(location = 5) in float aRadius;
layout(location = 6) in float aShape;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
flat out vec2 vHalf;
flat out float vRadius;
flat out int vShape;
void main() {
    gl_Position = uMatrix * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vHalf = aHalf;
    vRadius = aRadius;
    vShape = int(aShape + 0.5);
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec2 vHalf;
flat in float vRadius;
flat in int vShape;
uniform sampler2D uSprite;
uniform sampler2D uAtlas;
uniform float uAtlasSize;
out vec4 fragColor;
// Signed distance to a rounded rectangle centred on the origin.
float RoundedBox(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}
float Coverage(float distance) {
    float width = max(fwidth(distance), 1e-4);
    return clamp(0.5 - distance / width, 0.0, 1.0);
}
void main() {
    // The plain middle of a large rounded rectangle.
    if (vShape == 4) {
        fragColor = vColor;
        return;
    }
    vec4 color = vColor;
    if (vShape == 0) {
        if (vRadius >= 0.0) color.a *= Coverage(RoundedBox(vLocal, vHalf, vRadius));
    } else if (vShape == 1) {
        color *= texture(uSprite, vUv);
    } else if (vShape == 2) {
        color.a *= texture(uAtlas, vUv / uAtlasSize).r;
    } else {
        vec2 p = abs(vLocal) / max(vHalf, vec2(1e-4));
        color.a *= Coverage((p.x + p.y - 1.0) * min(vHalf.x, vHalf.y) * 0.7071);
    }
    if (color.a <= 0.0) discard;
    fragColor = color;
}
)";

constexpr const char* kPlainFragmentShader = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

constexpr std::size_t kQuadsPerDraw = 4096;
// Width, in the quad's units, beyond the corner radius that a rounded rectangle's smooth edge
// may take (about a pixel at the smallest interface scale), and the least size of a plain
// middle worth a quad of its own.
constexpr float kSmoothBand = 2.0f;
constexpr float kPlainMiddle = 32.0f;

}  // namespace

QuadBatch::QuadBatch()
    : program_(kVertexShader, kFragmentShader), plainProgram_(kVertexShader, kPlainFragmentShader) {
    plainMatrixUniform_ = plainProgram_.Uniform("uMatrix");
    program_.Use();
    glUniform1i(program_.Uniform("uSprite"), 0);
    glUniform1i(program_.Uniform("uAtlas"), 1);
    matrixUniform_ = program_.Uniform("uMatrix");
    atlasSizeUniform_ = program_.Uniform("uAtlasSize");

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    VertexAttribute(0, 3, stride, offsetof(Vertex, position));
    VertexAttribute(1, 2, stride, offsetof(Vertex, uv));
    VertexAttribute(2, 4, stride, offsetof(Vertex, color));
    VertexAttribute(3, 2, stride, offsetof(Vertex, local));
    VertexAttribute(4, 2, stride, offsetof(Vertex, half));
    VertexAttribute(5, 1, stride, offsetof(Vertex, radius));
    VertexAttribute(6, 1, stride, offsetof(Vertex, shape));
    std::vector<GLuint> indices(kQuadsPerDraw * 6);
    for (std::size_t q = 0; q < kQuadsPerDraw; ++q) {
        const auto base = static_cast<GLuint>(q * 4);
        const GLuint pattern[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
        std::copy(pattern, pattern + 6, indices.begin() + static_cast<std::ptrdiff_t>(q * 6));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    vertices_.reserve(kQuadsPerDraw * 4);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &ibo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void QuadBatch::Begin(const glm::mat4& matrix, bool depthTest, FrameStats& stats) {
    stats_ = &stats;
    plainProgram_.Use();
    glUniformMatrix4fv(plainMatrixUniform_, 1, GL_FALSE, glm::value_ptr(matrix));
    program_.Use();
    glUniformMatrix4fv(matrixUniform_, 1, GL_FALSE, glm::value_ptr(matrix));
    plain_ = false;
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    if (depthTest) {
        glEnable(GL_DEPTH_TEST);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
}

void QuadBatch::SetAtlas(GLuint texture, int size) {
    program_.Use();
    glUniform1f(atlasSizeUniform_, static_cast<float>(size));
    if (plain_) plainProgram_.Use();
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, texture);
    glActiveTexture(GL_TEXTURE0);
}

void QuadBatch::Add(const Quad& quad, GLuint texture) {
    if (quad.shape == Shape::Sprite && texture != texture_) {
        Flush();
        texture_ = texture;
    }
    if ((quad.shape == Shape::Plain) != plain_) {
        Flush();
        plain_ = quad.shape == Shape::Plain;
        (plain_ ? plainProgram_ : program_).Use();
    }
    if (quad.shape == Shape::RoundedRect && quad.shapeMin == engine::Vector2(0.0f) &&
        quad.shapeMax == engine::Vector2(1.0f)) {
        // A large rounded rectangle keeps the smooth edge to a border as wide as its corners
        // (and a little more for the edge's own width); its middle is plain colour.
        const float band = std::max(quad.radius, 0.0f) + kSmoothBand;
        const engine::Vector2 border = engine::Vector2(band) / quad.size;
        if (quad.size.x - 2.0f * band >= kPlainMiddle && quad.size.y - 2.0f * band >= kPlainMiddle) {
            const engine::Vector2 inside = engine::Vector2(1.0f) - border;
            Push(Part(quad, {0.0f, 0.0f}, {1.0f, border.y}));
            Push(Part(quad, {0.0f, inside.y}, {1.0f, 1.0f}));
            Push(Part(quad, {0.0f, border.y}, {border.x, inside.y}));
            Push(Part(quad, {inside.x, border.y}, {1.0f, inside.y}));
            Quad middle = Part(quad, border, inside);
            middle.shape = Shape::Plain;
            Push(middle);
            return;
        }
    }
    Push(quad);
}

QuadBatch::Quad QuadBatch::Part(const Quad& quad, engine::Vector2 from, engine::Vector2 to) {
    // The quad's corners are lower left, upper left, upper right, lower right.
    const auto at = [&quad](float u, float v) {
        const engine::Vector3 lower = quad.corners[0] * (1.0f - u) + quad.corners[3] * u;
        const engine::Vector3 upper = quad.corners[1] * (1.0f - u) + quad.corners[2] * u;
        return lower * (1.0f - v) + upper * v;
    };
    Quad part = quad;
    part.corners[0] = at(from.x, from.y);
    part.corners[1] = at(from.x, to.y);
    part.corners[2] = at(to.x, to.y);
    part.corners[3] = at(to.x, from.y);
    part.shapeMin = from;
    part.shapeMax = to;
    return part;
}

void QuadBatch::Push(const Quad& quad) {
    if (vertices_.size() / 4 >= kQuadsPerDraw) Flush();
    const engine::Vector2 half = quad.size * 0.5f;
    // Corner order: lower left, upper left, upper right, lower right.
    const engine::Vector2 shapeAt[4] = {
        quad.shapeMin, {quad.shapeMin.x, quad.shapeMax.y}, quad.shapeMax, {quad.shapeMax.x, quad.shapeMin.y}};
    const engine::Vector2 uvAt[4] = {
        quad.uvMin, {quad.uvMin.x, quad.uvMax.y}, quad.uvMax, {quad.uvMax.x, quad.uvMin.y}};
    for (int i = 0; i < 4; ++i) {
        const engine::Vector2 local = shapeAt[i] * quad.size - half;
        vertices_.push_back({{quad.corners[i].x, quad.corners[i].y, quad.corners[i].z},
                             {uvAt[i].x, uvAt[i].y},
                             {quad.color.r, quad.color.g, quad.color.b, quad.color.a},
                             {local.x, local.y},
                             {half.x, half.y},
                             quad.radius,
                             static_cast<float>(quad.shape)});
    }
}

void QuadBatch::Flush() {
    if (vertices_.empty()) return;
    if (beforeDraw) beforeDraw(*this);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto bytes = static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex));
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices_.data());
    glBindTexture(GL_TEXTURE_2D, texture_);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_INT, nullptr);
    ++stats_->drawCalls;
    vertices_.clear();
}

void QuadBatch::End() {
    Flush();
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

}  // namespace harbour::render
