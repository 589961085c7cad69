#pragma once

#include <vector>

#include "engine/Math.h"

namespace harbour::render {

// One corner of a lit triangle. `wave` is how much the vertex rises and falls with the water's
// swell (0 for everything that stands still).
struct MeshVertex {
    engine::Vector3 position;
    engine::Vector3 normal;
    engine::Vector3 color;
    float wave = 0.0f;
};

// A model as a flat list of triangles (three vertices each), flat shaded.
struct Mesh {
    std::vector<MeshVertex> vertices;

    std::size_t triangleCount() const { return vertices.size() / 3; }
};

}  // namespace harbour::render
