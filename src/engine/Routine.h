#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>

namespace harbour::engine {

// A routine that runs across frames: a C++20 coroutine returning Routine, started with
// Behaviour::StartCoroutine. It runs at once up to its first co_await; after that the scene
// resumes it in the frame's routine step once what it awaits is done:
//   co_await NextFrame{};              // the next frame, whatever the time scale
//   co_await WaitForSeconds{1.5f};     // 1.5 s of scaled time (never while the scale is 0)
//   co_await WaitForSecondsRealtime{1};// 1 s of unscaled time
class Routine {
public:
    struct promise_type {
        enum class Wait : std::uint8_t { Frame, ScaledTime, RealTime };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        // The wait in progress: never before frame `afterFrame` has passed, and, for a timed
        // wait, not before the clock reaches `until`.
        Wait wait = Wait::Frame;
        int afterFrame = 0;
        double until = 0;
        std::exception_ptr exception;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the caller, who destroys it.
    Handle Release() noexcept;

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Identifies a started routine for StopCoroutine; 0 means none.
using RoutineId = std::uint64_t;

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace harbour::engine
