#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace harbour::engine {

// What the renderer draws for an object: a named mesh, tinted, at the object's world
// transform times `scale`. Hidden when not visible or when the object is inactive.
class Visual : public Component {
public:
    std::string mesh;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool visible = true;
    Vector3 scale{1.0f, 1.0f, 1.0f};
};

}  // namespace harbour::engine
