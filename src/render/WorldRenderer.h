#pragma once

#include <epoxy/gl.h>

#include <glm/mat4x4.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "art/models/MeshLibrary.h"
#include "engine/Math.h"
#include "render/GlProgram.h"
#include "render/View.h"

namespace harbour::engine {
class Scene;
}

namespace harbour::render {

struct FrameStats;

// Draws every active object that has a visible Visual, with its named model, lit by one sun.
// Objects that share a model are drawn together with one instanced call; tinted see-through
// ones after the solid ones. Shoppers whose Animator says "IsMoving" bob as they walk; water
// swells and glints with time. Models are lit at their vertices (those that do not swell once
// per face), so that a pixel takes a colour and at most adds the glint: the least work a
// software rasteriser can be given per pixel.
class WorldRenderer {
public:
    WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;
    ~WorldRenderer();

    void Draw(const engine::Scene& scene, const View& view, float time, FrameStats& stats);

private:
    struct Instance {
        glm::mat4 model;
        engine::Color tint;
    };
    struct Model {
        GLuint vao = 0;
        GLuint vbo = 0;
        GLuint ibo = 0;
        GLsizei indexCount = 0;
        // 0 for what stands in the town; 1 to 4 for the floor tiles from the top one (lots)
        // down to the bottom one (water).
        int floorLayer = 0;
        // The largest share of the water's swell that its vertices follow (0: they keep still).
        float wave = 0.0f;
        // A sphere around the model, in its own space.
        engine::Vector3 center{0.0f};
        float radius = 0.0f;
        // The coarser model drawn in its place where it is small on screen, if it has one.
        Model* coarse = nullptr;
        std::vector<Instance> solid;
        std::vector<Instance> seeThrough;
        // Where this frame's instances start in the instance buffer: the solid ones, then
        // the see-through ones.
        std::size_t first = 0;
    };

    // A program and the uniforms it is given every frame.
    struct Shading {
        Shading(const std::string& vertex, const std::string& fragment);
        GlProgram program;
        GLint viewProjection = -1;
        GLint time = -1;
    };

    Model& ModelOf(const std::string& mesh);
    // Draws `count` instances from `first` with the model's program, switching to it from
    // `current` when that is another.
    void DrawInstances(const Model& model, std::size_t first, std::size_t count, const Shading*& current,
                       FrameStats& stats);

    Shading faceted_;
    Shading swelling_;
    art::MeshLibrary library_;
    std::unordered_map<std::string, Model> models_;
    std::vector<Model*> used_;
    std::vector<Instance> upload_;
    GLuint instanceBuffer_ = 0;
};

}  // namespace harbour::render
