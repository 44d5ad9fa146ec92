/*
 * Tests two core helpers: a pool that hands out and takes back items, and a queue that carries
 * callbacks from other threads into the world's next step.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/World.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

using ObjectPoolTest = testing_support::EngineTest;

TEST_F(ObjectPoolTest, ReusesGivenBackItemsAndRefusesDoubleGiveBack) {
    int created = 0, destroyed = 0, got = 0, released = 0;
    // The factory numbers its items 1, 2, 3, so they can be told apart. The final 2 is the most
    // the pool keeps: 1 and 2 stay, 3 is destroyed.
    ObjectPool<int> pool([&] { return ++created; }, [&](int&) { ++got; }, [&](int&) { ++released; },
                         [&](int&) { ++destroyed; }, true, 4, 2);
    int a = pool.Get();
    int b = pool.Get();
    int c = pool.Get();
    EXPECT_EQ(created, 3);
    EXPECT_TRUE(pool.Release(a));
    EXPECT_FALSE(pool.Release(a));
    EXPECT_TRUE(LogSink().Contains(LogLevel::Error, "already been released"));
    EXPECT_TRUE(pool.Release(b));
    EXPECT_TRUE(pool.Release(c));  // beyond the two kept: discarded
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(pool.CountInactive(), 2);
    // The last item kept comes back first, without a call to the factory.
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(created, 3);
    EXPECT_EQ(pool.CountActive(), 1);
}

TEST_F(ObjectPoolTest, MainThreadQueueRunsPostedCallbacksAtTheNextFrame) {
    int ran = 0;
    std::thread worker([&] {
        // The worker only posts; the increments run inside Step on the test's thread, so a plain
        // int is enough.
        for (int i = 0; i < 100; ++i) MainThreadQueue::Post([&] { ++ran; });
    });
    worker.join();
    EXPECT_EQ(ran, 0);
    World::Current().Step(0.016);
    EXPECT_EQ(ran, 100);
}

}  // namespace
