#pragma once

#include <epoxy/gl.h>

#include <functional>
#include <glm/mat4x4.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "render/BackdropCut.h"
#include "render/GlProgram.h"
#include "render/QuadRuns.h"

namespace harbour::render {

struct FrameStats;

// Flat quads drawn in order through one matrix: rounded rectangles, diamonds, sprites, glyphs
// and plain rectangles. Each shape has a program of its own with no branch in it: a software
// rasteriser runs every branch of a program, and every texture read in it, for every pixel.
// Quads are sorted into runs of one program (and sprite texture) as QuadRuns keeps painting
// order, and the runs are drawn at End, one call each, or earlier when the buffer is full.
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

    // Runs before the gathered runs are drawn, so that the glyph texture is up to date (it
    // calls SetAtlas).
    std::function<void(QuadBatch&)> beforeDraw;

    // Starts gathering quads drawn through `matrix`; with depthTest, quads hide behind what the world
    // pass drew.
    void Begin(const glm::mat4& matrix, bool depthTest, FrameStats& stats);
    // The glyph texture, `size` pixels a side (glyph quads give atlas pixels as coordinates).
    void SetAtlas(GLuint texture, int size);
    // A sprite quad binds `texture` (0 for the other shapes).
    void Add(const Quad& quad, GLuint texture = 0);
    // Draws what is gathered.
    void End();
    // Gathers quads through `matrix` as Begin does, to draw none of them: EndTrial gives the
    // middle that the first large opaque rectangle over a backdrop covers (in the quads' own
    // coordinates), where what lies below never shows.
    void BeginTrial(const glm::mat4& matrix);
    std::optional<Area> EndTrial();

private:
    enum Program { kRounded, kSprite, kGlyph, kDiamond, kPlain, kPrograms };
    struct Vertex {
        float position[3];
        float uv[2];
        float color[4];
        float local[2];
        float half[2];
        float radius;
    };
    // Gathers one quad into its run.
    void Push(const Quad& quad, Program program, GLuint texture);
    // Leaves out of the backdrop the middle of `over`, an opaque rectangle drawn over it,
    // where every pixel takes the rectangle's colour whatever lies below.
    void CutBackdrop(const Quad& over);
    // Draws the gathered runs (unless on trial) and starts afresh.
    void Flush();
    void DrawRuns();

    std::unique_ptr<GlProgram> programs_[kPrograms];
    GLint matrixUniforms_[kPrograms] = {};
    GLint atlasSizeUniform_ = -1;
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLuint ibo_ = 0;
    glm::mat4 matrix_{1.0f};
    // This flush's runs (boxes in normalised device coordinates) and each one's vertices.
    QuadRuns runs_;
    std::vector<std::vector<Vertex>> runVertices_;
    std::size_t quadCount_ = 0;
    std::vector<Vertex> upload_;
    // A plain quad over the whole screen (a dialog's backdrop) whose middle the next large
    // opaque rectangle may cut out: its run and the index of its first vertex there.
    static constexpr std::size_t kNoBackdrop = static_cast<std::size_t>(-1);
    std::size_t backdropRun_ = kNoBackdrop;
    std::size_t backdropVertex_ = 0;
    bool depthTest_ = false;
    bool trial_ = false;
    std::optional<Area> covered_;
    FrameStats* stats_ = nullptr;
};

}  // namespace harbour::render
