/*
 * Checks coroutines and delayed calls: when they resume, which clock they follow and what ends
 * them. The small routines write to a log or flag owned by the test, which steps the world and
 * then compares what was written. A routine runs at once up to its first await, and the world's
 * frames carry it on from there as long as its owner is active and alive.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/DelayedCalls.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ServiceObject.h"

using namespace engine;

namespace {

class Host : public Component {};

// The flag is a pointer into the test's stack, so it has to outlive the routine. It is set after
// the wait, which makes it show whether the wait ended.
Routine WaitGame(float s, bool* done) {
    co_await WaitForSeconds{s};
    *done = true;
}
Routine WaitReal(float s, bool* done) {
    co_await WaitForSecondsRealtime{s};
    *done = true;
}

using RoutineTest = testing_support::EngineTest;

// The wait is 0.5 s and is checked at 0.4 s and 1.0 s. At time scale 0 the game clock stands
// still, so the game wait never ends, while the real-time wait ends as usual.
TEST_F(RoutineTest, GameAndRealClocksAtTimeScaleZeroAndOne) {
    struct Case {
        float scale;
        bool real;
        bool doneAfterOneSecond;
    };
    for (Case c : {Case{1, false, true}, Case{1, true, true}, Case{0, false, false}, Case{0, true, true}}) {
        World::Reset();
        World::Current().GetTime().SetTimeScale(c.scale);
        bool done = false;
        auto* host = GameObject::Create("host")->AddComponent<Host>();
        host->StartCoroutine(c.real ? WaitReal(0.5f, &done) : WaitGame(0.5f, &done));
        World::Current().RunFor(0.4);
        EXPECT_FALSE(done);
        World::Current().RunFor(0.6);
        EXPECT_EQ(done, c.doneAfterOneSecond) << "scale " << c.scale << (c.real ? " real" : " game");
    }
}

Routine Steps(std::vector<int>* log) {
    log->push_back(1);
    co_await NextFrame{};
    log->push_back(2);
    co_await NextFrame{};
    log->push_back(3);
}

TEST_F(RoutineTest, RunsSynchronouslyToFirstAwaitAndStopsWithItsObject) {
    std::vector<int> log;
    GameObject* go = GameObject::Create("host");
    auto* host = go->AddComponent<Host>();
    RoutineHandle h = host->StartCoroutine(Steps(&log));
    EXPECT_EQ(log, std::vector<int>{1});
    World::Current().Step(0.016);
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    // Deactivating ends the routine for good and does not pause it: activating the object again
    // later leaves the log without a 3.
    go->SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    World::Current().RunFrames(3);
    EXPECT_EQ(log, (std::vector<int>{1, 2}));

    go->SetActive(true);
    log.clear();
    host->StartCoroutine(Steps(&log));
    Destroy(go);
    World::Current().RunFrames(3);
    // The 1 comes from the synchronous start; destroying the owner before the next frame keeps the
    // 2 from being logged.
    EXPECT_EQ(log, std::vector<int>{1});
}

Routine Child(std::vector<int>* log) {
    log->push_back(10);
    co_await WaitForSeconds{0.1f};
    log->push_back(11);
}
Routine Parent(std::vector<int>* log) {
    co_await Child(log);
    log->push_back(20);
    // The predicate is checked again as frames run. The log holds 10, 11 and 20 at this point, so
    // the routine waits until the test adds a fourth entry.
    co_await WaitUntil{[log] { return log->size() >= 4; }};
    log->push_back(30);
}

TEST_F(RoutineTest, ChildRoutinesAndPredicates) {
    std::vector<int> log;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    host->StartCoroutine(Parent(&log));
    // The awaited child starts inside the parent's own start, so 10 is logged before a frame has
    // run.
    EXPECT_EQ(log, std::vector<int>{10});
    World::Current().RunFor(0.2);
    EXPECT_EQ(log, (std::vector<int>{10, 11, 20}));
    log.push_back(99);
    World::Current().Step(0.016);
    EXPECT_EQ(log, (std::vector<int>{10, 11, 20, 99, 30}));
}

Routine DestroysItsOwner(GameObject* go, bool* after) {
    co_await NextFrame{};
    // Destroys the owner while its routine is still on the stack. The routine must survive until
    // its next await and then not be resumed, so the flag stays false.
    DestroyImmediate(go);
    co_await NextFrame{};
    *after = true;
}
Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("bad routine");
}

TEST_F(RoutineTest, OwnerDestroyedFromInsideAndThrowingRoutines) {
    bool after = false;
    GameObject* go = GameObject::Create("host");
    go->AddComponent<Host>()->StartCoroutine(DestroysItsOwner(go, &after));
    GameObject::Create("other")->AddComponent<Host>()->StartCoroutine(Throws());
    World::Current().RunFrames(4);
    EXPECT_FALSE(after);
    // The exception is thrown while a frame resumes the routine; it is logged as an error and does
    // not stop the frame loop.
    EXPECT_TRUE(LogSink().Contains(LogLevel::Error, "bad routine"));
    EXPECT_EQ(World::Current().GetRoutines().Count(), 0u);
}

TEST_F(RoutineTest, DelayedCallsDieWithTheirOwner) {
    int fired = 0;
    GameObject* owner = GameObject::Create("owner");
    DelayedCall::After(*owner, 0.5, [&] { ++fired; });
    // This call belongs to another owner and runs on real time, so it fires at time scale 0 and is
    // untouched by the destruction below.
    DelayedCall::After(
        testing_support::ServiceObject(), 0.5, [&] { ++fired; }, TimeBase::Real);
    World::Current().GetTime().SetTimeScale(0);
    World::Current().RunFor(1.0);
    EXPECT_EQ(fired, 1) << "only the real-time call runs at time scale 0";
    World::Current().GetTime().SetTimeScale(1);
    Destroy(owner);
    // At scale 1 this second would be enough for the game-time call's 0.5 s; the count stays at 1
    // because its owner is gone.
    World::Current().RunFor(1.0);
    EXPECT_EQ(fired, 1);
}

}  // namespace
