#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace harbour::engine {

// A picture known to the engine by path. The game only names and sizes it; the renderer
// uploads `pixels` (RGBA, 8 bits per channel, rows top to bottom, width × height × 4 bytes)
// when it first draws it. A sprite without pixels is drawn as a plain rectangle.
struct Sprite {
    std::string path;
    int width = 0;
    int height = 0;
    // Point of the picture that sits on the widget's pivot, as a fraction of the size.
    Vector2 pivot{0.5f, 0.5f};
    std::vector<std::uint8_t> pixels;
};

}  // namespace harbour::engine
