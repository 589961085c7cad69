#pragma once

#include <cstdint>

#include "engine/Math.h"
#include "engine/PathAgent.h"

namespace harbour {

namespace engine {
class Animator;
}

// The path agent of shoppers and boats. It counts as arrived once the end of its path lies
// within kArriveDistance of its destination, heights ignored; it then stops searching and
// moving until the next SetTarget. While it walks, the model's animator has "IsMoving" set.
// A new agent stands still until its first SetTarget.
class AStarPath : public engine::PathAgent {
public:
    AStarPath() {
        canSearch = false;
        canMove = false;
    }

    // Farthest distance in the ground plane from the destination that counts as arrived.
    static constexpr float kArriveDistance = 2.0f;
    static constexpr const char* kMovingParameter = "IsMoving";

    // Arrived at the latest destination.
    bool isArrive = false;
    // The model's animator, or none.
    engine::Animator* _animator = nullptr;

    void SetAnimator(engine::Animator* animator) { _animator = animator; }
    // Searches graph number `mask` only.
    void SetGraghMask(int32_t mask);
    // Heads for `position`: searches a path now and walks it.
    void SetTarget(const engine::Vector3& position);

protected:
    void OnTargetReached() override;

private:
    void SetMoving(bool moving);
};

}  // namespace harbour
