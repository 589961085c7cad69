#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace harbour::engine {

// Navigation geometry carried by a scene object: convex polygons in the object's local
// coordinates. When a NavWorld scans, each active surface adds its polygons to the walkable
// area of graph `graph` or, with `carve` set, cuts them out of it. The polygons lie on the
// ground (or water) plane, y near 0; their winding does not matter.
class NavSurface : public Component {
public:
    int graph = 0;
    bool carve = false;
    std::vector<std::vector<Vector3>> polygons;
};

}  // namespace harbour::engine
