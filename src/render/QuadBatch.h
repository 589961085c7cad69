#pragma once

#include <epoxy/gl.h>

#include <functional>
#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/Math.h"
#include "render/GlProgram.h"

namespace harbour::render {

struct FrameStats;

// Flat quads drawn in order through one matrix: rounded rectangles, diamonds, sprites, glyphs
// and plain rectangles. Quads are gathered until the matrix, the sprite texture, the program or
// the blend state must change, then drawn with one call. Plain rectangles (a full-screen
// backdrop, the flat middle of a large panel) take a program of their own that only writes
// their colour: on a software renderer every pixel of the shapes' program costs.
class QuadBatch {
public:
    enum class Shape { RoundedRect, Sprite, Glyph, Diamond, Plain };
    // A RoundedRect radius for a square without smoothed edges: each pixel is the quad's or not.
    static constexpr float kSharpEdges = -1.0f;

    // A quad's corners in world space (lower left, upper left, upper right, lower right) and
    // the quad's own size, which the shapes are measured in.
    struct Quad {
        engine::Vector3 corners[4];
        engine::Vector2 size;
        // Part of the shape that the quad covers, as fractions of `size` (a filled image
        // shows only part of its rounded rectangle), and the texture coordinates there.
        engine::Vector2 shapeMin{0.0f};
        engine::Vector2 shapeMax{1.0f};
        engine::Vector2 uvMin{0.0f};
        engine::Vector2 uvMax{1.0f};
        engine::Color color{1.0f};
        float radius = 0.0f;
        Shape shape = Shape::RoundedRect;
    };

    QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;
    ~QuadBatch();

    // Runs before every draw, so that the glyph texture is up to date (it calls SetAtlas).
    std::function<void(QuadBatch&)> beforeDraw;

    // Starts a run of quads through `matrix`; with depthTest, quads hide behind what the world
    // pass drew.
    void Begin(const glm::mat4& matrix, bool depthTest, FrameStats& stats);
    // The glyph texture, `size` pixels a side (glyph quads give atlas pixels as coordinates).
    void SetAtlas(GLuint texture, int size);
    // A sprite quad binds `texture` (0 for the other shapes).
    void Add(const Quad& quad, GLuint texture = 0);
    // Draws what is gathered.
    void End();

private:
    // The part of `quad` from `from` to `to`, as fractions of its size.
    static Quad Part(const Quad& quad, engine::Vector2 from, engine::Vector2 to);
    // Gathers one quad as it is.
    void Push(const Quad& quad);
    void Flush();

    struct Vertex {
        float position[3];
        float uv[2];
        float color[4];
        float local[2];
        float half[2];
        float radius;
        float shape;
    };

    GlProgram program_;
    GlProgram plainProgram_;
    // The gathered quads are plain ones.
    bool plain_ = false;
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLuint ibo_ = 0;
    std::vector<Vertex> vertices_;
    GLuint texture_ = 0;
    FrameStats* stats_ = nullptr;
    GLint matrixUniform_ = -1;
    GLint plainMatrixUniform_ = -1;
    GLint atlasSizeUniform_ = -1;
};

}  // namespace harbour::render
