#pragma once

#include <cstdint>
#include <functional>

#include "engine/Ease.h"
#include "engine/Math.h"

namespace harbour::engine {

class Transform;

enum class LoopType : std::uint8_t {
    Restart,  // each loop starts again from the start value
    Yoyo,     // loops alternate forward and back
};

// One running animation of a transform's value, made by Tweens and advanced on scaled time.
// The setters return the tween for chaining. A reference stays valid while the tween runs;
// once it has completed or was killed, Tweens reuses it.
class Tween {
public:
    enum class Property : std::uint8_t {
        Position,
        LocalPosition,
        LocalPositionX,
        LocalPositionY,
        LocalPositionZ,
        Rotation,
        LocalRotation,
        LocalScale,
    };

    Tween& SetEase(Ease ease);
    // Number of runs: 1 (the default) plays once, -1 (or any negative) loops without end.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Waits this many seconds before the first run.
    Tween& SetDelay(float seconds);
    // Runs on unscaled time, so that it plays on while the game's time stands still (the
    // interface's own feedback).
    Tween& SetUnscaled();
    // Starts from `value` instead of the value at creation, and puts the target there at
    // once. Rotations take Euler degrees; single-axis moves take the float overload.
    Tween& From(const Vector3& value);
    Tween& From(float value);
    // Runs once, after the last run's end value is set (never for endless loops).
    Tween& OnComplete(std::function<void()> call);

    // Stops the tween. With `complete`, it first jumps to its end value and runs OnComplete.
    void Kill(bool complete = false);

    bool active() const { return !killed_; }
    Transform* target() const { return target_; }
    Property property() const { return property_; }
    float duration() const { return duration_; }
    int loops() const { return loops_; }
    int completedLoops() const { return completedLoops_; }
    bool unscaled() const { return unscaled_; }

private:
    friend class Tweens;
    void Reset(Transform* target, Property property, const Vector3& to, float duration);
    // Advances by dt; returns true when the tween has just completed.
    bool Advance(float dt);
    // Sets the value at eased progress p (0 start, 1 end) of one run.
    void Apply(float progress);
    void ApplyEnd();

    Transform* target_ = nullptr;
    Property property_ = Property::Position;
    Vector3 from_{0, 0, 0};
    Vector3 to_{0, 0, 0};
    Quaternion fromRotation_{1, 0, 0, 0};
    Quaternion toRotation_{1, 0, 0, 0};
    float duration_ = 0;
    float delay_ = 0;
    float elapsed_ = 0;
    int loops_ = 1;
    int completedLoops_ = 0;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::Linear;
    bool killed_ = false;
    bool unscaled_ = false;
    std::function<void()> onComplete_;
};

}  // namespace harbour::engine
