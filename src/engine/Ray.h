#pragma once

#include "engine/Math.h"

namespace harbour::engine {

// A half line in world space; `direction` has unit length.
struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace harbour::engine
