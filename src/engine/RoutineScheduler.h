#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <vector>

#include "engine/Routine.h"

namespace harbour::engine {

class Behaviour;

// The routines of a scene, each owned by a behaviour.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Runs the routine up to its first wait; returns its id, or 0 if it already ended.
    RoutineId Start(Behaviour* owner, Routine routine);
    void Stop(const Behaviour* owner, RoutineId id);
    void StopAll(const Behaviour* owner);
    // Resumes every routine whose wait is over. Routines started meanwhile wait a frame.
    void ResumeDue(int frame, double time, double realtime);
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Behaviour* owner;
        Routine::Handle handle;
        RoutineId id;
        bool stopped = false;
    };
    // Runs one step of entry i; marks it stopped when the routine ends.
    void Step(std::size_t index);
    void Compact();

    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    int running_ = 0;
    bool dirty_ = false;
};

}  // namespace harbour::engine
