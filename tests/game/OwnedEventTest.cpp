// The running stage's events: listeners in order, gone with their owner, and safe to add or remove
// while the event runs.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/runner/OwnedEvent.h"
#include "tests/support/EngineTest.h"

namespace {

using OwnedEventTest = testing_support::EngineTest;

TEST_F(OwnedEventTest, ListenersRunInOrderAndGoWithTheirOwner) {
    Runner::OwnedEvent<int> event;
    engine::GameObject* a = engine::GameObject::Create("A");
    engine::GameObject* b = engine::GameObject::Create("B");
    std::vector<int> calls;
    event.Add(*a, [&calls](int v) { calls.push_back(v); });
    const int second = event.Add(*b, [&calls](int v) { calls.push_back(v * 10); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 10}));

    // A switched-off owner still listens; a destroyed one never again.
    a->SetActive(false);
    engine::DestroyImmediate(b);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 10, 2}));
    EXPECT_TRUE(event.HasListeners());
    event.Remove(second);
    engine::DestroyImmediate(a);
    EXPECT_FALSE(event.HasListeners());
    event.Invoke(3);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(OwnedEventTest, AListenerMayRemoveOthersAndAddNewOnesWhileItRuns) {
    Runner::OwnedEvent<> event;
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    std::vector<char> calls;
    int last = 0;
    event.Add(*owner, [&] {
        calls.push_back('a');
        event.Remove(last);
        // Many additions move the list's storage under the running call.
        for (int i = 0; i < 64; ++i) event.Add(*owner, [&calls] { calls.push_back('n'); });
    });
    last = event.Add(*owner, [&calls] { calls.push_back('b'); });
    event.Invoke();
    // The removed one is skipped, the added ones wait for the next call.
    EXPECT_EQ(calls, (std::vector<char>{'a'}));
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls.size(), 65u);
}

}  // namespace
