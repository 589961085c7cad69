#pragma once

namespace harbour::render {

// What the last frame cost the renderer.
struct FrameStats {
    int drawCalls = 0;
    int objects = 0;
    long triangles = 0;  // of the world's models, before the rasteriser drops the back faces
    int particles = 0;
};

}  // namespace harbour::render
