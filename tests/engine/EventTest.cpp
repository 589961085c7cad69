#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Event.h"

namespace harbour::engine {
namespace {

TEST(EventTest, HandlersRunInOrderAddedAndRemoveByHandle) {
    Event<int> event;
    std::vector<std::string> order;
    EXPECT_FALSE(event.HasHandlers());
    event.Invoke(1);  // no handler: nothing happens

    const EventHandle a = event.Add([&](int v) { order.push_back("a" + std::to_string(v)); });
    const EventHandle b = event.Add([&](int v) { order.push_back("b" + std::to_string(v)); });
    event.Add([&](int v) { order.push_back("c" + std::to_string(v)); });
    event.Invoke(1);
    EXPECT_TRUE(event.Remove(b));
    EXPECT_FALSE(event.Remove(b));
    EXPECT_FALSE(event.Remove(EventHandle{}));
    event.Invoke(2);
    EXPECT_EQ(order, (std::vector<std::string>{"a1", "b1", "c1", "a2", "c2"}));

    event.RemoveAll();
    EXPECT_FALSE(event.HasHandlers());
    EXPECT_FALSE(event.Remove(a));
}

TEST(EventTest, SetIsFixedWhenARaiseBegins) {
    Event<> event;
    std::vector<std::string> order;
    EventHandle second;
    event.Add([&] {
        order.push_back("first");
        // Removing a later handler mid-raise: it still runs in this raise.
        event.Remove(second);
        // Adding mid-raise: the new handler waits for the next raise.
        event.Add([&] { order.push_back("added"); });
    });
    second = event.Add([&] { order.push_back("second"); });

    event.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    order.clear();
    event.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "added"}));
}

TEST(EventTest, NestedRaiseSeesRemovalsMadeBeforeItBegan) {
    Event<int> event;
    std::vector<std::string> order;
    EventHandle victim;
    event.Add([&](int depth) {
        order.push_back("outer" + std::to_string(depth));
        if (depth == 0) {
            event.Remove(victim);
            event.Invoke(1);  // begins after the removal: skips the victim
        }
    });
    victim = event.Add([&](int depth) { order.push_back("victim" + std::to_string(depth)); });

    event.Invoke(0);
    // The outer raise began before the removal, so it still runs the victim.
    EXPECT_EQ(order, (std::vector<std::string>{"outer0", "outer1", "victim0"}));
    EXPECT_EQ(event.handlerCount(), 1u);
}

TEST(EventTest, ThrowingHandlerLeavesTheEventUsable) {
    Event<> event;
    int runs = 0;
    EventHandle thrower = event.Add([&] {
        event.Remove(thrower);
        throw std::runtime_error("handler failed");
    });
    event.Add([&] { ++runs; });
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    event.Invoke();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(event.handlerCount(), 1u);
}

// A subscription removes its handler when it goes, is moved or reset; one that outlives its
// event does nothing (an object subscribed to a controller destroyed first).
TEST(EventTest, SubscriptionRemovesItsHandlerWhenItGoes) {
    Event<> event;
    int runs = 0;
    {
        Subscription scoped = event.Subscribe([&] { ++runs; });
        EXPECT_TRUE(scoped.active());
        event.Invoke();
    }
    event.Invoke();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(event.HasHandlers());

    Subscription first = event.Subscribe([&] { runs += 10; });
    Subscription moved = std::move(first);
    EXPECT_FALSE(first.active());
    EXPECT_FALSE(first.Reset());
    event.Invoke();
    EXPECT_EQ(runs, 11);
    moved = event.Subscribe([&] { runs += 100; });  // reassigning drops the old handler
    event.Invoke();
    EXPECT_EQ(runs, 111);
    EXPECT_EQ(event.handlerCount(), 1u);
    EXPECT_TRUE(moved.Reset());
    EXPECT_FALSE(event.HasHandlers());

    auto gone = std::make_unique<Event<>>();
    Subscription orphan = gone->Subscribe([&] { ++runs; });
    gone.reset();
    EXPECT_FALSE(orphan.active());
    EXPECT_FALSE(orphan.Reset());
}

}  // namespace
}  // namespace harbour::engine
