#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Tween.h"

namespace harbour::engine {

// The running tweens of a scene (Scene::tweens()). Each starts from the target's value at
// creation and is advanced in the frame's tween step; a tween whose target object was
// destroyed stops quietly, without completing.
class Tweens {
public:
    Tweens() = default;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    Tween& Move(Transform& target, const Vector3& to, float duration);
    Tween& LocalMove(Transform& target, const Vector3& to, float duration);
    Tween& LocalMoveX(Transform& target, float to, float duration);
    Tween& LocalMoveY(Transform& target, float to, float duration);
    Tween& LocalMoveZ(Transform& target, float to, float duration);
    // To the rotation with these Euler angles (degrees), the shortest way.
    Tween& Rotate(Transform& target, const Vector3& eulerDegrees, float duration);
    Tween& LocalRotate(Transform& target, const Vector3& eulerDegrees, float duration);
    Tween& ScaleTo(Transform& target, const Vector3& to, float duration);

    // Stops every running tween of `target`, by default without completing; returns how many.
    int Kill(const Transform& target, bool complete = false);
    void KillAll();
    bool IsTweening(const Transform& target) const;

    // Scaled tweens by `deltaTime`, unscaled ones by `unscaledDeltaTime`.
    void Advance(float deltaTime, float unscaledDeltaTime);
    // Drops the tweens whose target object is marked destroyed, before the object is freed.
    void DropDestroyedTargets();
    std::size_t activeCount() const;

private:
    Tween& Create(Transform& target, Tween::Property property, const Vector3& to, float duration);
    void Compact();

    std::vector<std::unique_ptr<Tween>> running_;
    std::vector<std::unique_ptr<Tween>> spare_;
    int busy_ = 0;
};

}  // namespace harbour::engine
