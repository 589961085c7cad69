#pragma once

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/NavWorld.h"

namespace harbour::engine {

// Walks its object to `destination` over the graphs of `graphMask` of the scene's NavWorld,
// every Update on scaled time, in the xz plane (the object keeps its height), turning its
// heading toward the way it goes.
//
// While canSearch is set the agent searches a path when asked (SearchPath), every
// repathRate seconds, after the world was rescanned, and after something else moved its
// object. While canMove is set it follows the path's corners at maxSpeed. Each time it gets
// to the end of a newly searched path it calls OnTargetReached; a destination off the mesh
// is reached as near as the mesh allows, so the end of the path may lie short of it.
class PathAgent : public Behaviour {
public:
    Vector3 destination{0.0f};
    // World units per second.
    float maxSpeed = 5.0f;
    bool canSearch = true;
    bool canMove = true;
    // Bit g set: graph g may be searched.
    std::uint32_t graphMask = NavWorld::kEveryGraph;
    // Seconds between searches while canSearch is set.
    float repathRate = 0.5f;
    // Heading turns toward the direction of travel at up to rotationSpeed degrees per second.
    bool enableRotation = true;
    float rotationSpeed = 360.0f;
    // The world searched; the first search takes the scene's when none is set. It must outlive
    // the agent.
    NavWorld* world = nullptr;

    // Searches a path from where the object stands to `destination` now.
    void SearchPath();

    // The object stands at the end of its current path.
    bool reachedEndOfPath() const { return reachedEndOfPath_; }
    bool hasPath() const { return !path_.empty(); }
    // The corners of the current path; the first is where the search started.
    const std::vector<Vector3>& path() const { return path_; }
    // World units per second in the last frame, in the xz plane.
    Vector3 velocity() const { return steppedSeconds_ > 0.0f ? stepped_ / steppedSeconds_ : Vector3(0.0f); }

    void Update() override;

protected:
    // Called on arriving at the end of a path; raises onTargetReached. Derived agents that
    // override it call this first.
    virtual void OnTargetReached();

private:
    NavWorld* World();
    // Moves on from `from`, where the agent stands; true when it moved along one leg of the
    // path without passing a corner.
    bool Move(float deltaTime, const Vector3& from);
    // `straight`: this frame's move went along one leg (see Move).
    void Turn(float deltaTime, bool straight);
    // The heading toward `heading`, a step of squared length speedSquared, by this frame's
    // turning step; the rare part of Turn, kept out of the frame's path.
    void TurnToward(const Vector2& heading, float speedSquared, float deltaTime, bool straight);

    std::vector<Vector3> path_;
    std::size_t nextCorner_ = 0;
    bool reachedEndOfPath_ = false;
    // The last frame's move and its seconds (zero while standing).
    Vector3 stepped_{0.0f};
    float steppedSeconds_ = 0.0f;
    // Where the agent left its object, to notice moves made by others.
    Vector3 placed_{0.0f};
    float sinceSearch_ = 0.0f;
    std::uint64_t searchedGeneration_ = 0;
    // The step the agent last turned to face (zero while it turns), and the rotation that
    // gave its object.
    Vector2 faced_{0.0f};
    Quaternion facedRotation_{1, 0, 0, 0};
    // The corner ending the leg it turned to face while going along it, or kNoCorner: going
    // on along that leg keeps the heading, whatever rounding does to the velocity.
    static constexpr std::size_t kNoCorner = static_cast<std::size_t>(-1);
    std::size_t facedCorner_ = kNoCorner;
    // The last turning step, in radians, and the cosine of its half.
    float turnStep_ = -1.0f;
    float turnStepCosine_ = 1.0f;

public:
    // Raised by OnTargetReached. Declared last: the fields above are read every frame and
    // share fewer cache lines without it between them.
    Event<> onTargetReached;
};

}  // namespace harbour::engine
