/*
 * Passes ownership of a coroutine between Routine objects and notes in its promise what a
 * suspended routine waits for. The awaiters only write those fields; the scheduler reads them
 * later and does the resuming.
 */
#include "engine/Routine.h"

#include "engine/Time.h"

namespace harbour::engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

Routine::Handle Routine::Release() noexcept {
    Handle handle = handle_;
    // Leaves the destructor nothing to destroy, so the caller is the sole owner.
    handle_ = nullptr;
    return handle;
}

void NextFrame::await_suspend(Routine::Handle handle) const noexcept {
    auto& promise = handle.promise();
    promise.wait = Routine::promise_type::Wait::Frame;
    // The scheduler needs a frame number greater than this one, so a wait begun in frame 7 ends in
    // frame 8 at the earliest.
    promise.afterFrame = Time::frameCount();
}

void WaitForSeconds::await_suspend(Routine::Handle handle) const noexcept {
    auto& promise = handle.promise();
    promise.wait = Routine::promise_type::Wait::ScaledTime;
    promise.afterFrame = Time::frameCount();
    promise.until = Time::timeAsDouble() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle handle) const noexcept {
    auto& promise = handle.promise();
    promise.wait = Routine::promise_type::Wait::RealTime;
    promise.afterFrame = Time::frameCount();
    promise.until = Time::realtimeAsDouble() + seconds;
}

}  // namespace harbour::engine
