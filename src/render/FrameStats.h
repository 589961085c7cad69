#pragma once

namespace harbour::render {

// What the last frame cost the renderer.
struct FrameStats {
    int drawCalls = 0;
    int objects = 0;
    int particles = 0;
};

}  // namespace harbour::render
