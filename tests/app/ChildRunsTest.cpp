#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/ChildRuns.h"

namespace harbour::app {
namespace {

// Results come back in order whatever order the children end in, each child sees this
// process's state as it was, and what a child changes stays in it.
TEST(ChildRunsTest, HandsResultsBackInOrderFromSeparateProcesses) {
    int shared = 7;
    std::vector<std::string> results;
    std::vector<size_t> order;
    RunInChildren(
        6, 3,
        [&](size_t i) {
            // The first children finish last.
            std::this_thread::sleep_for(std::chrono::milliseconds(30 * (6 - static_cast<int>(i))));
            shared += static_cast<int>(i);
            return std::to_string(shared) + "@" + std::to_string(::getpid());
        },
        [&](size_t i, const std::string& bytes) {
            order.push_back(i);
            results.push_back(bytes);
        });
    EXPECT_EQ(order, (std::vector<size_t>{0, 1, 2, 3, 4, 5}));
    ASSERT_EQ(results.size(), 6u);
    for (size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(results[i].substr(0, results[i].find('@')), std::to_string(7 + i));
        EXPECT_NE(results[i].substr(results[i].find('@') + 1), std::to_string(::getpid()));
    }
    EXPECT_EQ(shared, 7);
}

TEST(ChildRunsTest, LargeResultsArriveWhole) {
    std::string received;
    RunInChildren(
        2, 2, [](size_t i) { return std::string(3'000'000 + i, static_cast<char>('a' + i)); },
        [&](size_t, const std::string& bytes) { received += bytes; });
    ASSERT_EQ(received.size(), 6'000'001u);
    EXPECT_EQ(received.find('b'), 3'000'000u);
}

// A failing piece: the pieces before it are handed back, its message is thrown, none after it
// is handed back; a child that dies without a word is named too.
TEST(ChildRunsTest, StopsAtTheFirstFailure) {
    for (unsigned jobs : {1u, 4u}) {
        std::vector<size_t> delivered;
        try {
            RunInChildren(
                6, jobs,
                [](size_t i) -> std::string {
                    if (i == 2) throw std::runtime_error("seed two broke");
                    return "ok";
                },
                [&](size_t i, const std::string&) { delivered.push_back(i); });
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "seed two broke");
        }
        EXPECT_EQ(delivered, (std::vector<size_t>{0, 1})) << jobs << " jobs";
    }
    try {
        RunInChildren(
            1, 1, [](size_t) -> std::string { _exit(3); }, [](size_t, const std::string&) {});
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "a run ended with status 3 and no result");
    }
}

}  // namespace
}  // namespace harbour::app
