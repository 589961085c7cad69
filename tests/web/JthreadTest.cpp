#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/Threads.h"

namespace {

// A jthread joins when it goes and when it is replaced, so the work is done by then.
TEST(JthreadTest, JoinsWhenDestroyedOrReplaced) {
    std::jthread empty;
    EXPECT_FALSE(empty.joinable());
    if (!harbour::engine::kThreads)
        GTEST_SKIP() << "the web build starts no threads; the type only compiles there";
    std::atomic<int> done{0};
    {
        std::jthread first([&done] { ++done; });
        first = std::jthread([&done] { ++done; });
        EXPECT_GE(done.load(), 1);
    }
    EXPECT_EQ(done.load(), 2);
}

}  // namespace
