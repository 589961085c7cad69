/*
 * Owns a pool of tweens and steps them together. Create takes a tween from the spares or allocates
 * one and appends it to the running list; Advance moves the list on and runs completions. Ending a
 * tween only marks it, and Compact later moves marked ones to the spares. While busy_ is above
 * zero Compact does nothing, so callbacks may start or kill tweens without disturbing the loop
 * that called them.
 */
#include "engine/Tweens.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace harbour::engine {

Tween& Tweens::Create(Transform& target, Tween::Property property, const Vector3& to, float duration) {
    std::unique_ptr<Tween> tween;
    if (spare_.empty()) {
        tween = std::make_unique<Tween>();
    } else {
        tween = std::move(spare_.back());
        spare_.pop_back();
    }
    tween->Reset(&target, property, to, duration);
    // The list holds pointers, so its growth does not move the Tween that callers refer to.
    running_.push_back(std::move(tween));
    return *running_.back();
}

Tween& Tweens::Move(Transform& target, const Vector3& to, float duration) {
    return Create(target, Tween::Property::Position, to, duration);
}

Tween& Tweens::LocalMove(Transform& target, const Vector3& to, float duration) {
    return Create(target, Tween::Property::LocalPosition, to, duration);
}

Tween& Tweens::LocalMoveX(Transform& target, float to, float duration) {
    return Create(target, Tween::Property::LocalPositionX, Vector3(to, 0, 0), duration);
}

Tween& Tweens::LocalMoveY(Transform& target, float to, float duration) {
    // The end value goes in x for Y and Z too, because the tween blends single axes from x.
    return Create(target, Tween::Property::LocalPositionY, Vector3(to, 0, 0), duration);
}

Tween& Tweens::LocalMoveZ(Transform& target, float to, float duration) {
    return Create(target, Tween::Property::LocalPositionZ, Vector3(to, 0, 0), duration);
}

Tween& Tweens::Rotate(Transform& target, const Vector3& eulerDegrees, float duration) {
    return Create(target, Tween::Property::Rotation, eulerDegrees, duration);
}

Tween& Tweens::LocalRotate(Transform& target, const Vector3& eulerDegrees, float duration) {
    return Create(target, Tween::Property::LocalRotation, eulerDegrees, duration);
}

Tween& Tweens::ScaleTo(Transform& target, const Vector3& to, float duration) {
    return Create(target, Tween::Property::LocalScale, to, duration);
}

int Tweens::Kill(const Transform& target, bool complete) {
    int killed = 0;
    // A counter, not a flag, because a completion may call Kill again and the inner call must not
    // compact under the outer loop.
    ++busy_;
    // Index loop: a completion may start new tweens.
    for (std::size_t i = 0; i < running_.size(); ++i) {
        Tween& tween = *running_[i];
        if (tween.killed_ || tween.target_ != &target) continue;
        tween.Kill(complete);
        ++killed;
    }
    --busy_;
    Compact();
    return killed;
}

void Tweens::KillAll() {
    // Sets the flag directly, so no end value is applied and no completion runs.
    for (auto& tween : running_) tween->killed_ = true;
    Compact();
}

bool Tweens::IsTweening(const Transform& target) const {
    return std::any_of(running_.begin(), running_.end(),
                       [&target](const auto& tween) { return !tween->killed_ && tween->target_ == &target; });
}

void Tweens::Advance(float deltaTime, float unscaledDeltaTime) {
    ++busy_;
    // Tweens started during this step (say from a completion) begin in the next one.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = *running_[i];
        if (tween.killed_) continue;
        // Checked before the step, so a destroyed object's transform is not written to.
        if (tween.target_->gameObject()->destroyed()) {
            tween.killed_ = true;
            continue;
        }
        // Advance comes first in the condition so that tweens without a callback are stepped too.
        if (!tween.Advance(tween.unscaled_ ? unscaledDeltaTime : deltaTime) || !tween.onComplete_) continue;
        auto call = std::move(tween.onComplete_);
        // An exception is logged here, so the remaining tweens still get their step.
        try {
            call();
        } catch (...) {
            Log::Exception(tween.target_->gameObject()->name(), "tween completion", std::current_exception());
        }
    }
    --busy_;
    Compact();
}

void Tweens::DropDestroyedTargets() {
    for (auto& tween : running_) {
        if (tween->target_->gameObject()->destroyed()) tween->killed_ = true;
    }
    Compact();
}

std::size_t Tweens::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(running_.begin(), running_.end(), [](const auto& tween) { return !tween->killed_; }));
}

void Tweens::Compact() {
    if (busy_ > 0) return;
    // Live tweens keep their order (they advance in the order they were made); finished
    // ones go to the spares.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < running_.size(); ++i) {
        if (running_[i]->killed_) continue;
        // Swapping gathers the finished tweens at the tail: A, B, C with B finished becomes A, C,
        // B with kept at 2, and B goes to the spares.
        if (kept != i) std::swap(running_[kept], running_[i]);
        ++kept;
    }
    for (std::size_t i = kept; i < running_.size(); ++i) spare_.push_back(std::move(running_[i]));
    running_.resize(kept);
}

}  // namespace harbour::engine
