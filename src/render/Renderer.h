#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "render/FrameStats.h"

namespace harbour::engine {
class Scene;
}

namespace harbour::render {

class CanvasRenderer;
class WorldRenderer;

// Draws one frame of a scene into the current OpenGL 3.3 context: the town through the
// scene's main camera (a default view of the origin when it has none), bursts and world
// labels, then the screen's canvases and labels. Needs a current context to be built and used.
class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    // Draws `scene` (nothing but the background when null) at `width` x `height` pixels;
    // `time` drives the swell of the water and the shoppers' steps.
    void Draw(const engine::Scene* scene, int width, int height, float time);
    const FrameStats& stats() const { return stats_; }

    // The frame just drawn, RGBA, rows from the top.
    std::vector<std::uint8_t> ReadPixels(int width, int height) const;

private:
    std::unique_ptr<WorldRenderer> world_;
    std::unique_ptr<CanvasRenderer> canvases_;
    FrameStats stats_;
    // Scenes already reported as having no main camera.
    std::set<std::string> withoutCamera_;
};

}  // namespace harbour::render
