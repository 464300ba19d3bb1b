// Events: raising while handlers change, and subscriptions that outlive the event.
#include "engine/core/Event.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace Tavolin::Engine;

// Checks that an Event can be raised while its handlers subscribe, unsubscribe or raise it again.
// Subscribe returns a Subscription that owns the registration: dropping or resetting it removes
// the handler, so tests keep each one in a local. Handlers append letters and values to a string,
// which shows who ran and in what order.
TEST(Event, HandlersAddedDuringRaiseWaitForTheNextRaise) {
    Event<int> e;
    std::string calls;
    Subscription late;
    auto first = e.Subscribe([&](int v) {
        calls += "a" + std::to_string(v);
        // The IsActive guard subscribes once only, during Raise(1); "b" therefore first appears
        // with the value 2.
        if (!late.IsActive()) late = e.Subscribe([&](int w) { calls += "b" + std::to_string(w); });
    });
    e.Raise(1);
    EXPECT_EQ(calls, "a1");
    e.Raise(2);
    EXPECT_EQ(calls, "a1a2b2");
}

TEST(Event, HandlerRemovedDuringRaiseIsNotCalledAfterwards) {
    Event<> e;
    std::string calls;
    Subscription second;
    // The second handler was registered when the raise began, yet it must be skipped once its
    // subscription is reset.
    auto first = e.Subscribe([&] { calls += "a"; second.Reset(); });
    second = e.Subscribe([&] { calls += "b"; });
    auto third = e.Subscribe([&] { calls += "c"; });
    e.Raise();
    EXPECT_EQ(calls, "ac");
    EXPECT_EQ(e.HandlerCount(), 2u);
}

TEST(Event, HandlerMayUnsubscribeItselfAndKeepRunning) {
    Event<> e;
    int calls = 0;
    Subscription self;
    std::string captured = "still alive";
    std::string seen;
    self = e.Subscribe([&, captured] {
        // This removes the handler while it is running, so the event has to keep the callable and
        // its captured copy alive until it returns.
        self.Reset();
        seen = captured;  // the handler's own state must survive its removal
        ++calls;
    });
    e.Raise();
    e.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, "still alive");
}

TEST(Event, SubscriptionOutlivingTheEventIsHarmless) {
    Subscription s;
    {
        Event<int> e;
        s = e.Subscribe([](int) {});
        EXPECT_TRUE(s.IsActive());
    }
    EXPECT_FALSE(s.IsActive());
    // Resetting after the event is gone must do nothing.
    s.Reset();
}

TEST(Event, DroppedSubscriptionUnsubscribes) {
    Event<> e;
    int calls = 0;
    { auto s = e.Subscribe([&] { ++calls; }); e.Raise(); }
    e.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(Event, HandlersRunInSubscriptionOrderAndNestedRaisesWork) {
    Event<int> e;
    std::string calls;
    // Raise(2) runs to its end inside the first handler, giving a2 b2 before b1. The test on v
    // stops the recursion.
    auto a = e.Subscribe([&](int v) { calls += "a" + std::to_string(v); if (v == 1) e.Raise(2); });
    auto b = e.Subscribe([&](int v) { calls += "b" + std::to_string(v); });
    e.Raise(1);
    EXPECT_EQ(calls, "a1a2b2b1");
}
