/*
 * Keeps every box in one static list and tests a ray against a single box in the box's local
 * space. The constructor appends to the list and the destructor removes in constant time, so each
 * entry must know its own index.
 */
#include "engine/BoxCollider.h"

#include <cmath>
#include <utility>

#include "engine/PointerDispatcher.h"
#include "engine/Transform.h"

namespace harbour::engine {

BoxCollider::BoxCollider() : index_(all_.size()) {
    all_.push_back(this);
}

// The last entry fills the gap and takes over this index, which changes the list's order. When
// this box is itself the last, the two assignments change nothing.
BoxCollider::~BoxCollider() {
    PointerDispatcher::Forget(this);
    all_[index_] = all_.back();
    all_[index_]->index_ = index_;
    all_.pop_back();
}

bool BoxCollider::Raycast(const Ray& ray, float& distance, float maxDistance) const {
    const Transform* at = transform();
    const Vector3 scale = at->lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f) return false;

    // An affine map keeps the ray parameter, so the local hit distance is the world one.
    const Vector3 origin = at->InverseTransformPoint(ray.origin);
    const Vector3 direction = at->InverseTransformPoint(ray.origin + ray.direction) - origin;
    const Vector3 half = glm::abs(size) * 0.5f;
    const Vector3 low = center - half;
    const Vector3 high = center + half;

    // Each axis narrows the stretch of ray inside the box: from z = -5 along +z, a box spanning -1
    // to 1 gives enter 4 and leave 6.
    float enter = 0.0f;
    float leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-12f) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) return false;
            continue;
        }
        float near = (low[axis] - origin[axis]) / direction[axis];
        float far = (high[axis] - origin[axis]) / direction[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        // A box behind the ray has a negative leave and fails here, because enter starts at 0.
        if (!(enter <= leave)) return false;
    }
    distance = enter;
    return true;
}

}  // namespace harbour::engine
