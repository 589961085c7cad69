/*
 * Moves one transform value from a start to an end over time. Reset records both ends, Advance
 * turns elapsed time into eased progress, and Apply writes the blended value to the target. The
 * killed_ flag marks a tween as over, whether it finished or was stopped. On finishing, Advance
 * only reports it to its caller, whereas Kill runs the callback itself.
 */
#include "engine/Tween.h"

#include "engine/Motion.h"
#include "engine/Transform.h"

namespace harbour::engine {

// Assigning a fresh Tween clears what an earlier use left, including killed_ and a callback that
// never ran. The start is read here, so a delayed tween still begins from the value at creation.
// Single-axis moves keep both ends in the x components, whichever axis they drive.
void Tween::Reset(Transform* target, Property property, const Vector3& to, float duration) {
    *this = Tween();
    target_ = target;
    property_ = property;
    duration_ = duration > 0 ? duration : 0;
    to_ = to;
    switch (property) {
        case Property::Position:
            from_ = target->position();
            break;
        case Property::LocalPosition:
            from_ = target->localPosition();
            break;
        case Property::LocalPositionX:
            from_.x = target->localPosition().x;
            break;
        case Property::LocalPositionY:
            from_.x = target->localPosition().y;
            break;
        case Property::LocalPositionZ:
            from_.x = target->localPosition().z;
            break;
        case Property::Rotation:
            fromRotation_ = target->rotation();
            toRotation_ = Transform::FromEuler(to);
            break;
        case Property::LocalRotation:
            fromRotation_ = target->localRotation();
            toRotation_ = Transform::FromEuler(to);
            break;
        case Property::LocalScale:
            from_ = target->localScale();
            break;
    }
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Zero becomes one run and -5 becomes -1.
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetUnscaled() {
    unscaled_ = true;
    return *this;
}

Tween& Tween::From(const Vector3& value) {
    if (property_ == Property::Rotation || property_ == Property::LocalRotation) {
        fromRotation_ = Transform::FromEuler(value);
    } else {
        from_ = value;
    }
    Apply(0);
    return *this;
}

Tween& Tween::From(float value) {
    from_.x = value;
    Apply(0);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
    onComplete_ = std::move(call);
    return *this;
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    // Set before the callback, so a nested Kill of this tween returns at once.
    killed_ = true;
    if (!complete || loops_ < 0) return;
    ApplyEnd();
    if (onComplete_) {
        // Moved out first: the completion may start tweens that reuse this one.
        auto call = std::move(onComplete_);
        call();
    }
}

bool Tween::Advance(float dt) {
    if (killed_) return false;
    if (delay_ > 0) {
        delay_ -= dt;
        if (delay_ > 0) return false;
        // Time beyond the delay goes into the first run: a delay of 0.1 and a step of 0.25 leave
        // 0.15.
        dt = -delay_;
        delay_ = 0;
    }
    if (loops_ < 0 && Motion::reduced()) {
        // An endless loop only delights: it rests at its start.
        elapsed_ = 0;
        completedLoops_ = 0;
        Apply(Evaluate(ease_, 0));
        return false;
    }
    elapsed_ += dt;
    if (duration_ <= 0) {
        // A zero-length run ends at once; endless zero-length loops rest at the end.
        ApplyEnd();
        if (loops_ < 0) return false;
        killed_ = true;
        return true;
    }
    // One step can span several runs. With duration 0.5, three loops and elapsed 1.2, two runs
    // come off, 0.2 remains and t is 0.4; under Yoyo that third run goes forward.
    while (elapsed_ >= duration_) {
        if (loops_ >= 0 && completedLoops_ + 1 >= loops_) {
            ApplyEnd();
            killed_ = true;
            return true;
        }
        elapsed_ -= duration_;
        ++completedLoops_;
    }
    const float t = elapsed_ / duration_;
    const bool backward = loopType_ == LoopType::Yoyo && completedLoops_ % 2 == 1;
    Apply(Evaluate(ease_, backward ? 1 - t : t));
    return false;
}

void Tween::ApplyEnd() {
    // A Yoyo with an even count finishes where it began: two loops go out and back, so progress is
    // 0.
    const bool endsBack = loopType_ == LoopType::Yoyo && loops_ > 0 && loops_ % 2 == 0;
    Apply(endsBack ? 0 : 1);
}

void Tween::Apply(float p) {
    Transform& target = *target_;
    switch (property_) {
        case Property::Position:
            target.SetPosition(glm::mix(from_, to_, p));
            break;
        case Property::LocalPosition:
            target.SetLocalPosition(glm::mix(from_, to_, p));
            break;
        case Property::LocalPositionX:
        case Property::LocalPositionY:
        case Property::LocalPositionZ: {
            // Reading the current position keeps the other two axes, so X, Y and Z tweens can
            // share a target. The subtraction gives 0, 1 or 2 and needs those enumerators adjacent
            // in that order.
            Vector3 local = target.localPosition();
            const int axis = static_cast<int>(property_) - static_cast<int>(Property::LocalPositionX);
            local[axis] = from_.x + (to_.x - from_.x) * p;
            target.SetLocalPosition(local);
            break;
        }
        case Property::Rotation:
            target.SetRotation(glm::slerp(fromRotation_, toRotation_, p));
            break;
        case Property::LocalRotation:
            target.SetLocalRotation(glm::slerp(fromRotation_, toRotation_, p));
            break;
        case Property::LocalScale:
            target.SetLocalScale(glm::mix(from_, to_, p));
            break;
    }
}

}  // namespace harbour::engine
