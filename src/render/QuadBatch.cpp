/*
 * Collects quads as vertices, sorts them into runs that share a program and sprite texture, and
 * draws each run with one indexed call. Quads pass from Add through Push into per-run vertex
 * lists; Flush uploads the lists as one buffer and empties them. On the way, a large opaque
 * rectangle over a screen-wide plain quad has its middle cut out of that quad, which spares
 * painting those pixels twice. A trial takes the same path without drawing, to learn where that
 * middle lies. Begin or BeginTrial must come before Add, because Push projects corners through the
 * matrix they store.
 */
#include "render/QuadBatch.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "render/BackdropCut.h"
#include "render/FrameStats.h"
#include "render/VertexAttribute.h"

namespace harbour::render {

namespace {

// The local position is interpolated, so each pixel knows its place within the shape; half size
// and radius are equal at a quad's four corners and are passed flat.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec2 aHalf;
layout(location = 5) in float aRadius;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
flat out vec2 vHalf;
flat out float vRadius;
void main() {
    gl_Position = uMatrix * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vHalf = aHalf;
    vRadius = aRadius;
}
)";

// What every shape's program starts with. A pixel left with no coverage blends to nothing, so
// none is discarded.
constexpr const char* kFragmentInputs = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec2 vHalf;
flat in float vRadius;
out vec4 fragColor;
float Coverage(float distance) {
    float width = max(fwidth(distance), 1e-4);
    return clamp(0.5 - distance / width, 0.0, 1.0);
}
)";

// The programs' own parts, in the order of QuadBatch::Program.
constexpr const char* kFragmentShaders[] = {
    // A rounded rectangle: the signed distance to it, centred on the origin, smoothed over a pixel.
    R"(
void main() {
    vec2 q = abs(vLocal) - vHalf + vRadius;
    float distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vRadius;
    fragColor = vec4(vColor.rgb, vColor.a * Coverage(distance));
}
)",
    R"(
uniform sampler2D uSprite;
void main() {
    fragColor = vColor * texture(uSprite, vUv);
}
)",
    R"(
uniform sampler2D uAtlas;
uniform float uAtlasSize;
void main() {
    fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv / uAtlasSize).r);
}
)",
    R"(
void main() {
    vec2 p = abs(vLocal) / max(vHalf, vec2(1e-4));
    fragColor = vec4(vColor.rgb, vColor.a * Coverage((p.x + p.y - 1.0) * min(vHalf.x, vHalf.y) * 0.7071));
}
)",
    R"(
void main() {
    fragColor = vColor;
}
)",
};

// The index buffer is built once for this many quads, so a flush must never hold more; Push keeps
// to the limit.
constexpr std::size_t kQuadsPerDraw = 4096;
// A backdrop with a rectangle cut out is four quads.
constexpr std::size_t kBackdropPieces = 4;
// The least width and height, in the quads' units, of a middle worth cutting out of a backdrop.
constexpr float kLeastCut = 64.0f;

// Where a quad lies whose sides run along the axes; false for one that lies at a slant.
bool AxisAligned(const engine::Vector3 (&corners)[4], Area& area) {
    // Corner order: lower left, upper left, upper right, lower right.
    if (!(corners[0].x == corners[1].x && corners[2].x == corners[3].x && corners[0].y == corners[3].y &&
          corners[1].y == corners[2].y))
        return false;
    // Opposite corners are sorted because a mirrored quad may have its first corner above or to
    // the right of its third.
    area = {glm::min(engine::Vector2(corners[0]), engine::Vector2(corners[2])),
            glm::max(engine::Vector2(corners[0]), engine::Vector2(corners[2]))};
    return true;
}

}  // namespace

QuadBatch::QuadBatch() {
    for (int p = 0; p < kPrograms; ++p) {
        programs_[p] =
            std::make_unique<GlProgram>(kVertexShader, std::string(kFragmentInputs) + kFragmentShaders[p]);
        matrixUniforms_[p] = programs_[p]->Uniform("uMatrix");
    }
    // A sampler's unit is stored in its program, so setting it once is enough. Sprites use unit 0
    // and the atlas unit 1, which lets the atlas stay bound while sprites change.
    programs_[kSprite]->Use();
    glUniform1i(programs_[kSprite]->Uniform("uSprite"), 0);
    programs_[kGlyph]->Use();
    glUniform1i(programs_[kGlyph]->Uniform("uAtlas"), 1);
    atlasSizeUniform_ = programs_[kGlyph]->Uniform("uAtlasSize");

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
    std::vector<GLuint> indices(kQuadsPerDraw * 6);
    for (std::size_t q = 0; q < kQuadsPerDraw; ++q) {
        const auto base = static_cast<GLuint>(q * 4);
        // Two triangles share the diagonal from the first corner to the third: quad 2 starts at
        // vertex 8 and gets 8, 9, 10 and 8, 10, 11.
        const GLuint pattern[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
        std::copy(pattern, pattern + 6, indices.begin() + static_cast<std::ptrdiff_t>(q * 6));
    }
    // The vertex array remembers this binding, so it is made while vao_ is bound, and drawing
    // later needs only vao_.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    upload_.reserve(kQuadsPerDraw * 4);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &ibo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void QuadBatch::Begin(const glm::mat4& matrix, bool depthTest, FrameStats& stats) {
    stats_ = &stats;
    matrix_ = matrix;
    depthTest_ = depthTest;
    // Uniforms belong to one program each, so the matrix goes to all of them before any quad
    // arrives.
    for (int p = 0; p < kPrograms; ++p) {
        programs_[p]->Use();
        glUniformMatrix4fv(matrixUniforms_[p], 1, GL_FALSE, glm::value_ptr(matrix));
    }
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 1 *
    // 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    // Quads are tested against depth but leave none behind. End turns the depth mask on again; the
    // blend, culling and depth test settings stay as set here.
    glDepthMask(GL_FALSE);
    if (depthTest) {
        glEnable(GL_DEPTH_TEST);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
}

void QuadBatch::SetAtlas(GLuint texture, int size) {
    programs_[kGlyph]->Use();
    glUniform1f(atlasSizeUniform_, static_cast<float>(size));
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, texture);
    // DrawRuns binds sprites without choosing a unit, so unit 0 has to be the active one again.
    glActiveTexture(GL_TEXTURE0);
}

void QuadBatch::Add(const Quad& quad, GLuint texture) {
    switch (quad.shape) {
        case Shape::RoundedRect:
            // A square without smoothed edges is plain colour.
            Push(quad, quad.radius < 0.0f ? kPlain : kRounded, 0);
            return;
        case Shape::Sprite:
            Push(quad, kSprite, texture);
            return;
        case Shape::Glyph:
            Push(quad, kGlyph, 0);
            return;
        case Shape::Diamond:
            Push(quad, kDiamond, 0);
            return;
        case Shape::Plain:
            Push(quad, kPlain, 0);
            return;
    }
}

void QuadBatch::Push(const Quad& quad, Program program, GLuint texture) {
    // One call can add four quads: a cut turns the backdrop's one into up to four, and the new
    // quad follows. At 4092 gathered quads the total can still reach exactly 4096; at 4093 the
    // batch is flushed first.
    if (quadCount_ + kBackdropPieces > kQuadsPerDraw) Flush();
    QuadRuns::Box box;
    bool bounded = true;
    for (int i = 0; i < 4; ++i) {
        const glm::vec4 clip = matrix_ * glm::vec4(quad.corners[i], 1.0f);
        bounded = bounded && clip.w > 0.0f;
        // With w at or below zero the quotient means nothing, but `bounded` is false by then and
        // the box is replaced below.
        const engine::Vector2 at = engine::Vector2(clip) / clip.w;
        box.min = i == 0 ? at : glm::min(box.min, at);
        box.max = i == 0 ? at : glm::max(box.max, at);
    }
    // Behind the eye: it may cover anything.
    if (!bounded) box = {engine::Vector2(-INFINITY), engine::Vector2(INFINITY)};
    // The key holds the texture above the low 8 bits and the program in them: sprite texture 5
    // gives 5 * 256 + 1 = 1281. DrawRuns takes it apart the same way.
    const std::size_t run = runs_.Place(static_cast<std::uint64_t>(texture) << 8 | program, box);
    // Lists outlive a flush, emptied but with their storage, so a new one is needed only when a
    // flush has more runs than any before.
    if (run == runVertices_.size()) runVertices_.emplace_back();
    std::vector<Vertex>& vertices = runVertices_[run];
    const bool wholeScreen =
        box.min.x <= -1.0f && box.min.y <= -1.0f && box.max.x >= 1.0f && box.max.y >= 1.0f;
    if (program == kPlain && wholeScreen && !depthTest_) {
        backdropRun_ = run;
        // The quad's vertices are appended further down, so the present size is the index its
        // first one will have. A later backdrop replaces an earlier one.
        backdropVertex_ = vertices.size();
    } else if (backdropRun_ != kNoBackdrop && (program == kPlain || program == kRounded) &&
               quad.color.a >= 1.0f) {
        // This happens before the new vertices are appended. Even if the backdrop is in the same
        // run, `vertices` stays a valid reference, as only the list's contents change.
        CutBackdrop(quad);
    }
    ++quadCount_;
    const engine::Vector2 half = quad.size * 0.5f;
    // Corner order: lower left, upper left, upper right, lower right.
    const engine::Vector2 shapeAt[4] = {
        quad.shapeMin, {quad.shapeMin.x, quad.shapeMax.y}, quad.shapeMax, {quad.shapeMax.x, quad.shapeMin.y}};
    const engine::Vector2 uvAt[4] = {
        quad.uvMin, {quad.uvMin.x, quad.uvMax.y}, quad.uvMax, {quad.uvMax.x, quad.uvMin.y}};
    for (int i = 0; i < 4; ++i) {
        // Positions are measured from the centre of the full shape, not of the visible part. For
        // size 100 x 40 with shapeMax.x at 0.5, the right edge lies at 50 - 50 = 0, so the shape
        // is sliced straight there and keeps its round corners on the left.
        const engine::Vector2 local = shapeAt[i] * quad.size - half;
        vertices.push_back({{quad.corners[i].x, quad.corners[i].y, quad.corners[i].z},
                            {uvAt[i].x, uvAt[i].y},
                            {quad.color.r, quad.color.g, quad.color.b, quad.color.a},
                            {local.x, local.y},
                            {half.x, half.y},
                            quad.radius});
    }
}

// The rectangle must be unrotated, show its whole shape and have a middle that CoveredMiddle
// accepts. One that fails leaves the backdrop in place for a later rectangle to try.
void QuadBatch::CutBackdrop(const Quad& over) {
    Area area, hole;
    if (!AxisAligned(over.corners, area) || over.shapeMin != engine::Vector2(0.0f) ||
        over.shapeMax != engine::Vector2(1.0f) ||
        !CoveredMiddle(area, over.size, over.radius, kLeastCut, hole))
        return;
    std::vector<Vertex>& vertices = runVertices_[backdropRun_];
    const std::size_t at = backdropVertex_;
    // A backdrop is cut at most once, since its four vertices are about to be replaced and the
    // saved index would no longer describe it.
    backdropRun_ = kNoBackdrop;
    engine::Vector3 corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = {vertices[at + i].position[0], vertices[at + i].position[1],
                      vertices[at + i].position[2]};
    Area outer;
    if (!AxisAligned(corners, outer)) return;
    Area pieces[kBackdropPieces];
    const int count = AreasAround(outer, hole, pieces);
    // The first hole is kept, even across flushes, until BeginTrial resets it.
    if (!covered_) covered_ = hole;
    // Pieces differ from the backdrop only in x and y. Its other attributes can be copied as they
    // are, because the plain program reads nothing but the colour.
    const Vertex model = vertices[at];
    std::vector<Vertex> cut;
    for (int p = 0; p < count; ++p) {
        const engine::Vector2 a = pieces[p].low, b = pieces[p].high;
        // Corner order: lower left, upper left, upper right, lower right.
        for (const engine::Vector2 point : {a, engine::Vector2(a.x, b.y), b, engine::Vector2(b.x, a.y)}) {
            Vertex vertex = model;
            vertex.position[0] = point.x;
            vertex.position[1] = point.y;
            cut.push_back(vertex);
        }
    }
    const auto first = vertices.begin() + static_cast<std::ptrdiff_t>(at);
    vertices.erase(first, first + 4);
    // Inserting where the backdrop stood keeps the painting order within the run.
    vertices.insert(vertices.begin() + static_cast<std::ptrdiff_t>(at), cut.begin(), cut.end());
    // One quad goes and the pieces come: 10 quads with four pieces become 13.
    quadCount_ = quadCount_ - 1 + cut.size() / 4;
}

void QuadBatch::Flush() {
    if (!trial_ && runs_.size() != 0) DrawRuns();
    for (std::size_t r = 0; r < runs_.size(); ++r) runVertices_[r].clear();
    runs_.Clear();
    quadCount_ = 0;
    // The saved index pointed into lists that are now empty, so a rectangle added after a flush
    // cannot cut a backdrop from before it.
    backdropRun_ = kNoBackdrop;
}

void QuadBatch::DrawRuns() {
    // The callback goes first because it may change the current program and texture bindings; the
    // loop below selects each run's program afterwards.
    if (beforeDraw) beforeDraw(*this);
    upload_.clear();
    for (std::size_t r = 0; r < runs_.size(); ++r)
        upload_.insert(upload_.end(), runVertices_[r].begin(), runVertices_[r].end());
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto bytes = static_cast<GLsizeiptr>(upload_.size() * sizeof(Vertex));
    // Allocating fresh storage before filling it lets the driver leave the old contents to draws
    // still in progress instead of waiting for them.
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, upload_.data());
    std::size_t firstQuad = 0;
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        const std::uint64_t key = runs_.key(r);
        const auto program = static_cast<Program>(key & 0xFF);
        programs_[program]->Use();
        if (program == kSprite) glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(key >> 8));
        const std::size_t quads = runVertices_[r].size() / 4;
        // The runs lie end to end in the buffer, so the offset counts the quads before this one:
        // after a run of 3 quads the next starts at index 18, byte 72.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(firstQuad * 6 * sizeof(GLuint)));
        ++stats_->drawCalls;
        firstQuad += quads;
    }
}

// No FrameStats and no GL state are needed here, since a trial never reaches DrawRuns.
void QuadBatch::BeginTrial(const glm::mat4& matrix) {
    matrix_ = matrix;
    depthTest_ = false;
    trial_ = true;
    covered_.reset();
}

std::optional<Area> QuadBatch::EndTrial() {
    // Flushing while trial_ is still set discards the quads; with the flag cleared first they
    // would be drawn.
    Flush();
    trial_ = false;
    return covered_;
}

void QuadBatch::End() {
    Flush();
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

}  // namespace harbour::render
