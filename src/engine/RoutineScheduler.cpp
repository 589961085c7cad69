/*
 * Owns the coroutine frames of started routines and resumes those whose wait is over. Stopping or
 * ending a routine only marks its entry; Compact later destroys the marked frames and drops their
 * entries. That is put off while a routine is running, because a routine may start or stop others,
 * or itself, from inside its own step.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace harbour::engine {
namespace {

// Absorbs rounding in summed frame times: a wait until 1.5 s ends at 1.4999995 s instead of one
// frame later.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (Entry& entry : entries_) entry.handle.destroy();
}

RoutineId RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    // A Routine that was moved from or released holds no coroutine.
    if (!handle) return 0;
    const RoutineId id = nextId_++;
    const std::size_t index = entries_.size();
    entries_.push_back(Entry{owner, handle, id});
    Step(index);
    // Nothing is compacted while a routine runs, so the entry is still at its index.
    const bool ended = entries_[index].stopped;
    // Not zero when Start was called from inside another routine; entries must then keep their
    // indices for the outer Step.
    if (running_ == 0) Compact();
    return ended ? 0 : id;
}

void RoutineScheduler::Stop(const Behaviour* owner, RoutineId id) {
    for (Entry& entry : entries_) {
        if (entry.id == id && entry.owner == owner && !entry.stopped) {
            // Only a mark, since the routine may be the one running now and its frame cannot be
            // destroyed under it.
            entry.stopped = true;
            dirty_ = true;
        }
    }
    if (running_ == 0) Compact();
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    for (Entry& entry : entries_) {
        if (entry.owner == owner && !entry.stopped) {
            entry.stopped = true;
            dirty_ = true;
        }
    }
    if (running_ == 0) Compact();
}

void RoutineScheduler::ResumeDue(int frame, double time, double realtime) {
    using Wait = Routine::promise_type::Wait;
    // Fixed before the loop, so routines appended during this pass are not visited.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& entry = entries_[i];
        // A destroyed object's routines wait only for its removal at the end of the frame.
        if (entry.stopped || entry.owner->gameObject()->destroyed()) continue;
        const auto& promise = entry.handle.promise();
        if (frame <= promise.afterFrame) continue;
        if (promise.wait == Wait::ScaledTime && time + kTimeTolerance < promise.until) continue;
        if (promise.wait == Wait::RealTime && realtime + kTimeTolerance < promise.until) continue;
        Step(i);
    }
    Compact();
}

void RoutineScheduler::Step(std::size_t index) {
    const Routine::Handle handle = entries_[index].handle;
    ++running_;
    handle.resume();
    // An exception in the routine's body is kept in its promise and does not leave resume, so the
    // count is still lowered.
    --running_;
    // Routines started meanwhile were appended; the index still names this entry.
    Entry& entry = entries_[index];
    if (!handle.done()) return;
    entry.stopped = true;
    dirty_ = true;
    if (auto error = handle.promise().exception) {
        Log::Exception(entry.owner->gameObject()->name(), "routine", error);
    }
}

void RoutineScheduler::Compact() {
    if (!dirty_ || running_ > 0) return;
    dirty_ = false;
    std::erase_if(entries_, [](const Entry& entry) {
        if (!entry.stopped) return false;
        // The frame is destroyed here, which also runs the destructors of the locals a stopped
        // routine still held.
        entry.handle.destroy();
        return true;
    });
}

}  // namespace harbour::engine
