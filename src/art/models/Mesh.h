#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace harbour::art {

// One corner of a lit triangle. `wave` is how much the vertex rises and falls with the water's
// swell (0 for everything that stands still).
struct MeshVertex {
    engine::Vector3 position;
    engine::Vector3 normal;
    engine::Vector3 color;
    float wave = 0.0f;
};

// A model as indexed triangles, flat shaded: every face has vertices of its own, shared only
// within the face.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    std::size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace harbour::art
