/*
 * Checks how a signal identifies its listeners and what happens when the list changes during a
 * call.
 */
#include "engine/core/signal.h"

#include <gtest/gtest.h>

namespace {

struct Counter : Tracked {
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }
    int total = 0;
};

TEST(Signal, ListenersAreToldApartByObjectAndMethod) {
    Counter a;
    Counter b;
    Signal<int> signal;
    signal.Add({&a, &Counter::Add});
    signal.Add({&a, &Counter::Add});
    EXPECT_FALSE(signal.Remove({&b, &Counter::Add}));
    EXPECT_FALSE(signal.Remove({&a, &Counter::Subtract}));
    // The same listener was added twice and one removal takes away one entry, so the call below
    // still adds 3 once.
    EXPECT_TRUE(signal.Remove({&a, &Counter::Add}));
    signal(3);
    EXPECT_EQ(a.total, 3);
}

TEST(Signal, ARoundKeepsItsListButSkipsTheDestroyed) {
    Counter kept;
    auto destroyed = std::make_unique<Counter>();
    Signal<int> signal;
    // Clears the signal and destroys the next listener's owner in the middle of a round. The last
    // listener is still called in this round, but not in the second.
    signal.Add({Owner::Process(), [&](int) {
                    signal.Clear();
                    destroyed.reset();
                }});
    signal.Add({destroyed.get(), [](int) { ADD_FAILURE(); }});
    signal.Add({&kept, &Counter::Add});
    signal(1);
    signal(1);
    EXPECT_EQ(kept.total, 1);
}

}  // namespace
