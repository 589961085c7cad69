/*
 * Answers where a berth's boat moors and where its shoppers land, and looks up the game controller
 * at Start. Both markers must be wired before a position is asked for, since they are dereferenced
 * directly.
 */
#include "world/BridgeController.h"

#include <limits>

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "world/GameController.h"

namespace harbour {

engine::Vector3 BridgeController::parkPoint() const {
    return _parkPoint->position();
}

engine::Vector3 BridgeController::disembarkPoint() const {
    return _disembarkPoint->position();
}

engine::Vector3 BridgeController::GetStandingPosition() const {
    const engine::Vector3 marker = disembarkPoint();
    const auto* area = _disembarkPoint->GetComponent<engine::BoxCollider>();
    if (area == nullptr) return marker;
    // The world-space box around the collider's eight corners.
    engine::Vector3 low(std::numeric_limits<float>::max());
    // lowest() is the most negative float; min() is a tiny positive one and would stay as the
    // upper bound of an area lying wholly at negative coordinates.
    engine::Vector3 high(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of corner choose the side on x, y and z: corner 5 gives (0.5, -0.5,
        // 0.5).
        const engine::Vector3 sign((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                                   (corner & 4) ? 0.5f : -0.5f);
        const engine::Vector3 world = _disembarkPoint->TransformPoint(area->center + sign * area->size);
        low = glm::min(low, world);
        high = glm::max(high, world);
    }
    const float x = engine::Random::Range(low.x, high.x);
    const float z = engine::Random::Range(low.z, high.z);
    return {x, marker.y, z};
}

void BridgeController::Start() {
    gameController = GameController::Find(scene());
    if (gameController == nullptr) engine::Log::Error("bridge need game controller component");
}

}  // namespace harbour
