/*
 * Pins the exact order of engine callbacks over three frames that are stepped by hand. Recorder
 * components and a routine append tagged names to one shared list, and the test compares the whole
 * list and then clears it, so a check sees only what came since the last one. The list lives
 * outside the world, which is why SetUp has to empty it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/DelayedCalls.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

std::vector<std::string> calls;

class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void Awake() override { calls.push_back(tag_ + ".Awake"); }
    void OnEnable() override { calls.push_back(tag_ + ".OnEnable"); }
    void Start() override { calls.push_back(tag_ + ".Start"); }
    void FixedUpdate() override { calls.push_back(tag_ + ".FixedUpdate"); }
    void Update() override {
        calls.push_back(tag_ + ".Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { calls.push_back(tag_ + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag_ + ".OnDestroy"); }
    std::function<void()> onUpdate;

private:
    std::string tag_;
};

// StartCoroutine runs the body at once up to the first co_await, so routine-begin is recorded
// before any frame. Both waits then end within the first frame, one before LateUpdate and one
// after it.
Routine RecordRoutine(std::string tag) {
    calls.push_back(tag + ".routine-begin");
    co_await NextFrame{};
    calls.push_back(tag + ".routine-next-frame");
    co_await WaitForEndOfFrame{};
    calls.push_back(tag + ".routine-end-of-frame");
}

class FrameOrderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
};

TEST_F(FrameOrderTest, CallbacksOfTwoFramesWithCreateAndDestroyInTheMiddle) {
    auto& world = World::Current();
    // Equal to the step length used below, so a frame holds one FixedUpdate.
    world.GetTime().SetFixedDeltaTime(1.0f / 60.0f);
    GameObject* a = GameObject::Create("a");
    auto* ra = a->AddComponent<Recorder>("a");
    GameObject* c = nullptr;
    // c is made inside a's Update in frame 1, so its Awake and OnEnable land in the middle of that
    // frame. The call delayed by 0 still runs in the same frame, after the routine and before
    // LateUpdate.
    ra->onUpdate = [&] {
        if (Time::FrameCount() == 1) {
            c = GameObject::Create("c");
            c->AddComponent<Recorder>("c");
            DelayedCall::After(*a, 0, [] { calls.push_back("delayed"); });
        }
        if (Time::FrameCount() == 2) Destroy(a);
    };
    ra->StartCoroutine(RecordRoutine("a"));
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.routine-begin"}));
    calls.clear();

    world.Step(1.0 / 60.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "c.Awake", "c.OnEnable",
                                               "a.routine-next-frame", "delayed", "a.LateUpdate",
                                               "a.routine-end-of-frame"}));
    calls.clear();

    world.Step(1.0 / 60.0);
    // c starts a frame after it was made; a gets no callback after asking to be destroyed, and goes
    // at the end of that frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Start", "a.FixedUpdate", "c.FixedUpdate", "a.Update",
                                               "c.Update", "c.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    calls.clear();
    // a is gone and c has already started, so only the repeating callbacks are left.
    world.Step(1.0 / 60.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.FixedUpdate", "c.Update", "c.LateUpdate"}));
}

}  // namespace
