/*
 * Keeps an object walking along a searched path. Each Update first decides whether to search
 * again, then moves along the corners, then turns by the velocity that the move produced, so the
 * order of the three matters. placed_ links the steps: search and move both record the position
 * there, and the next Update compares against it.
 */
#include "engine/PathAgent.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace harbour::engine {

namespace {

// Farther than this from where the agent left it, its object was moved by someone else.
constexpr float kDisplacement = 1e-3f;

}  // namespace

NavWorld* PathAgent::World() {
    if (world == nullptr) world = NavWorld::Find(scene());
    return world;
}

void PathAgent::SearchPath() {
    NavWorld* nav = World();
    const Vector3 at = transform()->position();
    // Without a world the path is empty, and Update then searches again on every frame while
    // canSearch is set.
    path_ = nav ? nav->FindPath(at, destination, graphMask) : std::vector<Vector3>{};
    nextCorner_ = 0;
    reachedEndOfPath_ = false;
    placed_ = at;
    sinceSearch_ = 0.0f;
    searchedGeneration_ = nav ? nav->generation() : 0;
}

void PathAgent::Update() {
    const float deltaTime = Time::deltaTime();
    sinceSearch_ += deltaTime;
    if (canSearch) {
        const Vector3 at = transform()->position();
        const Vector2 moved(at.x - placed_.x, at.z - placed_.z);
        const NavWorld* nav = World();
        if (!hasPath() || sinceSearch_ >= repathRate || glm::length(moved) > kDisplacement ||
            (nav && nav->generation() != searchedGeneration_))
            SearchPath();
    }
    // Cleared first so that an agent that does not move this frame also does not turn.
    velocity_ = Vector3(0.0f);
    if (canMove) Move(deltaTime);
    if (enableRotation) Turn(deltaTime);
}

void PathAgent::Move(float deltaTime) {
    if (nextCorner_ >= path_.size()) return;
    const Vector3 from = transform()->position();
    Vector3 at = from;
    float budget = std::max(maxSpeed, 0.0f) * deltaTime;
    // One frame can pass several corners. With a budget of 5 and corners 3 and then 4 units on, it
    // takes the first and goes 2/4 of the way to the second.
    while (nextCorner_ < path_.size()) {
        const Vector3 corner(path_[nextCorner_].x, at.y, path_[nextCorner_].z);
        const float distance = glm::length(corner - at);
        // Also takes a corner at distance zero, which keeps the division below valid.
        if (distance <= budget) {
            at = corner;
            budget -= distance;
            ++nextCorner_;
            continue;
        }
        at += (corner - at) * (budget / distance);
        break;
    }
    transform()->SetPosition(at);
    placed_ = at;
    if (deltaTime > 0.0f) velocity_ = (at - from) / deltaTime;
    if (nextCorner_ >= path_.size() && !reachedEndOfPath_) {
        reachedEndOfPath_ = true;
        OnTargetReached();
    }
}

void PathAgent::Turn(float deltaTime) {
    if (glm::length(Vector2(velocity_.x, velocity_.z)) < 1e-4f) return;
    const Quaternion current = transform()->rotation();
    const Quaternion target =
        Transform::FromEuler(Vector3(0.0f, glm::degrees(std::atan2(velocity_.x, velocity_.z)), 0.0f));
    // The absolute value treats q and -q as the same rotation, and min keeps rounding from pushing
    // acos out of its domain.
    const float angle = 2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(current, target))));
    const float step = glm::radians(rotationSpeed) * deltaTime;
    transform()->SetRotation(angle <= step ? target : glm::slerp(current, target, step / angle));
}

void PathAgent::OnTargetReached() {
    onTargetReached.Invoke();
}

}  // namespace harbour::engine
