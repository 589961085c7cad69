#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ray.h"

namespace harbour::engine {

// A box for picking, in its object's local space: it moves, turns and scales with the object.
class BoxCollider : public Component {
public:
    BoxCollider();
    ~BoxCollider() override;

    Vector3 center{0.0f};
    Vector3 size{1.0f};
    bool enabled = true;

    // Where the ray first meets the box, as a distance along the ray (0 when it starts inside).
    // False for a miss, a hit beyond maxDistance, or an object scaled to nothing.
    bool Raycast(const Ray& ray, float& distance,
                 float maxDistance = std::numeric_limits<float>::infinity()) const;

    // Every collider that exists, of every scene, in no particular order.
    static std::span<BoxCollider* const> all() { return all_; }

private:
    // Position in all_.
    std::size_t index_;
    static inline std::vector<BoxCollider*> all_;
};

}  // namespace harbour::engine
