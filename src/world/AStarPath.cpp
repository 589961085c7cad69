/*
 * Adds an arrival state to the path agent: SetTarget switches searching and walking on, and
 * OnTargetReached switches them off near the destination.
 */
#include "world/AStarPath.h"

#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/NavWorld.h"
#include "engine/Transform.h"

namespace harbour {

void AStarPath::SetGraghMask(int32_t mask) {
    if (mask < 0 || mask >= engine::NavWorld::kMaxGraphs) {
        engine::Log::Error("no navigation graph {}; the agent keeps its graphs", mask);
        return;
    }
    // The field is a bit set, so graph 2 becomes 4 and replaces the earlier choice.
    graphMask = 1u << static_cast<uint32_t>(mask);
}

void AStarPath::SetTarget(const engine::Vector3& position) {
    destination = position;
    isArrive = false;
    canSearch = true;
    canMove = true;
    SearchPath();
    SetMoving(true);
}

void AStarPath::OnTargetReached() {
    PathAgent::OnTargetReached();
    const engine::Vector3 at = transform()->position();
    const engine::Vector3 target(destination.x, at.y, destination.z);
    // The path can end short of the destination; the agent then keeps searching and moving.
    if (glm::length(target - at) > kArriveDistance) return;
    SetMoving(false);
    canSearch = false;
    canMove = false;
    isArrive = true;
}

void AStarPath::SetMoving(bool moving) {
    if (_animator != nullptr) _animator->SetBool(kMovingParameter, moving);
}

}  // namespace harbour
