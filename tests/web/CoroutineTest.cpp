/*
 * Steps a small coroutine by hand to check that its body runs only when resumed. Steps owns the
 * coroutine frame through its handle.
 */
#include <gtest/gtest.h>

#include <coroutine>
#include <vector>

namespace {

// A generator-like coroutine that records where it stopped.
struct Steps {
    struct promise_type {
        std::vector<int>* seen = nullptr;
        Steps get_return_object() { return Steps{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        // The body waits for the first resume.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Suspending at the end keeps the frame alive, so done() may still be asked and the
        // destructor has a frame to destroy.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    std::coroutine_handle<promise_type> handle;
    ~Steps() { handle.destroy(); }
};

Steps Count(std::vector<int>& seen) {
    seen.push_back(1);
    co_await std::suspend_always{};
    seen.push_back(2);
}

TEST(CoroutineTest, SuspendsAndResumes) {
    std::vector<int> seen;
    Steps steps = Count(seen);
    EXPECT_TRUE(seen.empty());
    steps.handle.resume();
    EXPECT_EQ(seen, std::vector<int>{1});
    steps.handle.resume();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_TRUE(steps.handle.done());
}

}  // namespace
