#include "engine/PathAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace harbour::engine {

namespace {

// Farther than this from where the agent left it, its object was moved by someone else.
constexpr float kDisplacement = 1e-3f;
// Headings less than this far apart (in radians) are the same: the agent does not turn.
constexpr float kSameHeading = 1e-4f;

}  // namespace

NavWorld* PathAgent::World() {
    if (world == nullptr) world = NavWorld::Find(scene());
    return world;
}

void PathAgent::SearchPath() {
    NavWorld* nav = World();
    const Vector3 at = transform()->position();
    if (nav) {
        // Copied into the kept storage: searches come often and their paths are short.
        const std::vector<Vector3>& found = nav->FindPath(at, destination, graphMask);
        path_.assign(found.begin(), found.end());
    } else {
        path_.clear();
    }
    nextCorner_ = 0;
    facedCorner_ = kNoCorner;
    reachedEndOfPath_ = false;
    placed_ = at;
    sinceSearch_ = 0.0f;
    searchedGeneration_ = nav ? nav->generation() : 0;
}

void PathAgent::Update() {
    const float deltaTime = Time::deltaTime();
    sinceSearch_ += deltaTime;
    stepped_ = Vector3(0.0f);
    steppedSeconds_ = 0.0f;
    // Standing without searching: nothing moves, so nothing turns either.
    if (!canSearch && !(canMove && nextCorner_ < path_.size())) return;
    // Asked once: a child's world position goes up through its parents.
    const Vector3 at = transform()->position();
    if (canSearch) {
        const NavWorld* nav = World();
        // Where it left its object, as nearly always, nobody moved it.
        const bool displaced = (at.x != placed_.x || at.z != placed_.z) &&
                               glm::length(Vector2(at.x - placed_.x, at.z - placed_.z)) > kDisplacement;
        if (!hasPath() || sinceSearch_ >= repathRate || displaced ||
            (nav && nav->generation() != searchedGeneration_))
            SearchPath();
    }
    const bool straight = canMove && Move(deltaTime, at);
    // On along the leg it turned to face, and nobody turned it since: the heading stands.
    if (straight && nextCorner_ == facedCorner_ && transform()->localRotation() == facedRotation_) return;
    if (enableRotation) Turn(deltaTime, straight);
}

bool PathAgent::Move(float deltaTime, const Vector3& from) {
    if (nextCorner_ >= path_.size()) return false;
    const std::size_t leg = nextCorner_;
    // By components kept in registers: the corners share the height of the walker, so the step
    // along y stays (y - y), as the vector arithmetic has it.
    float x = from.x;
    float y = from.y;
    float z = from.z;
    float budget = std::max(maxSpeed, 0.0f) * deltaTime;
    while (nextCorner_ < path_.size()) {
        const float dx = path_[nextCorner_].x - x;
        const float dy = y - y;
        const float dz = path_[nextCorner_].z - z;
        const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (distance <= budget) {
            x = path_[nextCorner_].x;
            z = path_[nextCorner_].z;
            budget -= distance;
            ++nextCorner_;
            continue;
        }
        const float share = budget / distance;
        x += dx * share;
        y += dy * share;
        z += dz * share;
        break;
    }
    const Vector3 at(x, y, z);
    transform()->SetPosition(at);
    placed_ = at;
    stepped_ = at - from;
    steppedSeconds_ = deltaTime;
    if (nextCorner_ >= path_.size() && !reachedEndOfPath_) {
        reachedEndOfPath_ = true;
        OnTargetReached();
    }
    return nextCorner_ == leg;
}

inline void PathAgent::Turn(float deltaTime, bool straight) {
    // The frame's step stands for the velocity: the tests below do not depend on its length.
    const Vector2 heading(stepped_.x, stepped_.z);
    const float speedSquared = glm::dot(heading, heading);
    if (steppedSeconds_ <= 0.0f || speedSquared < 1e-8f * steppedSeconds_ * steppedSeconds_) return;
    // Still going the way it faces since it last turned there, and nobody turned it since.
    const float across = heading.x * faced_.y - heading.y * faced_.x;
    if (glm::dot(heading, faced_) > 0.0f &&
        across * across <= kSameHeading * kSameHeading * speedSquared * glm::dot(faced_, faced_) &&
        transform()->localRotation() == facedRotation_) {
        if (straight) facedCorner_ = nextCorner_;
        return;
    }
    TurnToward(heading, speedSquared, deltaTime, straight);
}

void PathAgent::TurnToward(const Vector2& heading, float speedSquared, float deltaTime, bool straight) {
    // The heading about the up axis that faces the velocity, by the half-angle formulas:
    // cos(a/2) = sqrt((1 + cos a) / 2), sin(a/2) = sqrt((1 - cos a) / 2) with the sign of sin a.
    const float cosine = std::clamp(heading.y / std::sqrt(speedSquared), -1.0f, 1.0f);
    const Quaternion target(std::sqrt(0.5f * (1.0f + cosine)), 0.0f,
                            std::copysign(std::sqrt(0.5f * (1.0f - cosine)), heading.x), 0.0f);
    const Quaternion current = transform()->rotation();
    const float dot = std::min(1.0f, std::abs(glm::dot(current, target)));
    const float step = glm::radians(rotationSpeed) * deltaTime;
    if (step != turnStep_) {
        turnStep_ = step;
        // The angle between the two, 2 acos(dot), is within a step when dot >= cos(step / 2).
        turnStepCosine_ = step >= glm::pi<float>() ? -1.0f : std::cos(0.5f * step);
    }
    if (dot < turnStepCosine_) {
        transform()->SetRotation(glm::slerp(current, target, step / (2.0f * std::acos(dot))));
        faced_ = Vector2(0.0f);
        facedCorner_ = kNoCorner;
        return;
    }
    transform()->SetRotation(target);
    faced_ = heading;
    facedRotation_ = transform()->localRotation();
    // A step round a corner faces the chord across it, not the leg after it.
    facedCorner_ = straight ? nextCorner_ : kNoCorner;
}

void PathAgent::OnTargetReached() {
    onTargetReached.Invoke();
}

}  // namespace harbour::engine
