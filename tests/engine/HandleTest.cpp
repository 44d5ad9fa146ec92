/*
 * Checks that a handle kept after its target is gone does not name whatever took its place, be it
 * an object, a component, a tween, a routine or a listener. The usual pattern is to make a target,
 * keep its handle, end the target, make a successor that may take the same slot, and then use the
 * old handle, which must read as empty, compare unequal and act on nothing. The cases are plain
 * functions run from one table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ObjectPool.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiEvent.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

int destroyCalls = 0;

class Probe : public Component {
public:
    void OnDestroy() override { ++destroyCalls; }
};

class HandleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        destroyCalls = 0;
    }
};

// Passes over empty entries and objects that are destroyed but still listed. Gives null when no
// live object has the name, which turns into an empty Ref for the caller's assert to catch.
GameObject* Named(const std::string& name) {
    for (auto& o : World::Current().Objects())
        if (o && o->IsAlive() && o->GetName() == name) return o.get();
    return nullptr;
}

void DeadHandleAgainstTheNextObject() {
    // Freed memory is reused nearly always in a plain build (never under ASan's quarantine); the table's
    // slot is reused every time. Either way the old handle must not name the newcomer.
    int sameAddress = 0, sameSlot = 0;
    for (int i = 0; i < 500; ++i) {
        GameObject* a = GameObject::Create("a");
        Ref<GameObject> dead(a);
        // Address and slot are copied out while a is alive, and only for comparing; a itself may
        // not be read after the step.
        const void* oldAddress = a;
        const HandleId oldId = a->GetHandleId();
        Destroy(a);
        World::Current().Step(1.0 / 60.0);  // a's memory is freed here
        GameObject* b = GameObject::Create("b");
        Ref<GameObject> live(b);
        if (static_cast<const void*>(b) == oldAddress) ++sameAddress;
        if (b->GetHandleId().index == oldId.index) ++sameSlot;
        ASSERT_FALSE(dead);
        ASSERT_EQ(dead.Get(), nullptr);
        ASSERT_FALSE(dead == live);
        ASSERT_FALSE(dead == b);
        ASSERT_TRUE(live == b);
        ASSERT_EQ(live.Get(), b);
        DestroyImmediate(b);
    }
    // At least one slot must have been reused, or the loop proved nothing. Address reuse depends
    // on the allocator, so it is recorded and not required.
    EXPECT_GT(sameSlot, 0);
    ::testing::Test::RecordProperty("same_address_reuses", sameAddress);
}

void DestroyedComponentOfALiveObject() {
    GameObject* go = GameObject::Create("host");
    Ref<GameObject> host(go);
    Ref<Probe> first(go->AddComponent<Probe>());
    Destroy(first.Get());
    EXPECT_TRUE(first) << "a deferred destroy waits for the end of the frame";
    World::Current().Step(1.0 / 60.0);
    EXPECT_FALSE(first);
    EXPECT_TRUE(host);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    Ref<Probe> second(go->AddComponent<Probe>());
    EXPECT_TRUE(second);
    EXPECT_FALSE(first == second);
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(Ref<Component>(first).Get(), nullptr) << "a converted handle keeps the identity";
}

void PooledObjectReleasedAndReused() {
    using Pool = ObjectPool<Ref<GameObject>>;
    // The callbacks make an object, switch it on when it is handed out, switch it off when it is
    // taken back, and destroy it. The pool holds handles whose objects may have died meanwhile,
    // hence the checks before use.
    Pool pool([] { return Ref<GameObject>(GameObject::Create("pooled")); },
              [](Ref<GameObject>& g) {
                  if (g) g->SetActive(true);
              },
              [](Ref<GameObject>& g) {
                  if (g) g->SetActive(false);
              },
              [](Ref<GameObject>& g) { Destroy(g.Get()); });
    Ref<GameObject> first = pool.Get();
    EXPECT_TRUE(pool.Release(first));
    EXPECT_FALSE(pool.Release(first)) << "the same object twice is refused";
    Ref<GameObject> again = pool.Get();
    EXPECT_TRUE(again == first) << "the pool hands back the same object";
    EXPECT_TRUE(again->ActiveSelf());

    // A pooled object destroyed behind the pool's back; a newcomer may take its slot or address.
    EXPECT_TRUE(pool.Release(again));
    // first and again name the same object, so this ends the one lying in the pool, and the pool
    // is not told.
    DestroyImmediate(first.Get());
    World::Current().Step(1.0 / 60.0);
    Ref<GameObject> newcomer(GameObject::Create("newcomer"));
    EXPECT_FALSE(newcomer == first);
    EXPECT_TRUE(pool.Release(newcomer)) << "a new object is not the dead one already in the pool";
    // The dead handle still counts: one for again, one for newcomer.
    EXPECT_EQ(pool.CountInactive(), 2);
}

void HandleCopiedAcrossASceneLoad() {
    SceneManager::RegisterScene("One", [] { GameObject::Create("in-one"); });
    SceneManager::RegisterScene("Two", [] { GameObject::Create("in-two"); });
    // Outside a frame the load takes effect at once, so the new object can be looked up without a
    // step.
    SceneManager::LoadScene("One");
    Ref<GameObject> sceneObject(Named("in-one"));
    GameObject* kept = GameObject::Create("kept");
    DontDestroyOnLoad(kept);
    Ref<GameObject> keptRef(kept);
    ASSERT_TRUE(sceneObject);
    // Copied before the second load, so each copy must follow its own object: the first dies with
    // its scene, the second lives on with kept.
    const std::vector<Ref<GameObject>> copies{sceneObject, keptRef};
    SceneManager::LoadScene("Two");
    Ref<GameObject> newObject(Named("in-two"));
    ASSERT_TRUE(newObject);
    EXPECT_FALSE(copies[0]);
    EXPECT_FALSE(copies[0] == newObject);
    EXPECT_TRUE(copies[1]);
    EXPECT_EQ(copies[1].Get(), kept);
    EXPECT_TRUE(copies[1] == keptRef);
}

void ObjectDestroyedTwice() {
    GameObject* go = GameObject::Create("twice");
    go->AddComponent<Probe>();
    Ref<GameObject> ref(go);
    // Taken when the object is complete, so the destroy shows as a drop: with 10 live handles
    // here, 7 would remain.
    const size_t liveBefore = World::Current().Handles().LiveCount();
    Destroy(go);
    Destroy(go);  // same frame: the second ask does nothing
    World::Current().Step(1.0 / 60.0);
    EXPECT_EQ(destroyCalls, 1);
    EXPECT_FALSE(ref);
    Destroy(ref.Get());  // after the frame only the handle is safe to use: it reads as none
    DestroyImmediate(ref.Get());
    World::Current().Step(1.0 / 60.0);
    EXPECT_EQ(destroyCalls, 1);
    EXPECT_EQ(World::Current().Handles().LiveCount(), liveBefore - 3) << "object, transform and probe";

    GameObject* other = GameObject::Create("immediate");
    other->AddComponent<Probe>();
    DestroyImmediate(other);
    DestroyImmediate(other);  // memory still valid until the frame's end
    Destroy(other);
    World::Current().Step(1.0 / 60.0);
    EXPECT_EQ(destroyCalls, 2);
}

// Runs value from where it stands to 1 over the duration. The lambdas hold value by reference, so
// it must stay alive as long as the tween uses it.
Tween FloatTween(const Object& target, float& value, float duration) {
    return Tweens::To<float>(
        target, [&value] { return value; }, [&value](float v) { value = v; }, 1.0f, duration);
}

void TweenHandleAfterItsSlotWasReused() {
    GameObject* go = GameObject::Create("tweened");
    float oldValue = 0, newValue = 0;
    Tween old = FloatTween(*go, oldValue, 0.1f);
    World::Current().RunFor(0.3);  // completed, then dropped by the manager
    ASSERT_EQ(oldValue, 1.0f);
    int newKills = 0;
    Tween fresh = FloatTween(*go, newValue, 1.0f).OnKill([&] { ++newKills; });
    ASSERT_EQ(fresh.SlotId().index, old.SlotId().index) << "the new tween took the old one's slot";
    EXPECT_FALSE(old.IsActive());
    EXPECT_FALSE(old.IsPlaying());
    EXPECT_FALSE(old == fresh);
    old.Kill();
    old.Complete();
    old.SetDelay(5);
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_EQ(newKills, 0);
    // Half of the one-second tween. A Complete that got through the old handle would have left 1,
    // a delay of five seconds 0.
    World::Current().RunFor(0.5);
    EXPECT_GT(newValue, 0.0f);
    EXPECT_LT(newValue, 1.0f) << "neither completed nor delayed through the stale handle";
}

Routine OneFrame() { co_await NextFrame{}; }

// Has no end of its own. It counts once when started and once in each frame after that.
Routine EveryFrame(int& steps) {
    for (;;) {
        ++steps;
        co_await NextFrame{};
    }
}

Routine AwaitRoutine(RoutineHandle routine, bool& resumed) {
    co_await routine;
    resumed = true;
}

void RoutineHandleAfterItsSlotWasReused() {
    GameObject* go = GameObject::Create("routines");
    Probe* probe = go->AddComponent<Probe>();
    RoutineHandle old = probe->StartCoroutine(OneFrame());
    World::Current().RunFrames(2);
    ASSERT_FALSE(old.IsRunning());
    int steps = 0;
    RoutineHandle fresh = probe->StartCoroutine(EveryFrame(steps));
    ASSERT_EQ(fresh.SlotId().index, old.SlotId().index) << "the new routine took the old one's slot";
    EXPECT_FALSE(old.IsRunning());
    EXPECT_FALSE(old == fresh);
    old.Stop();
    probe->StopCoroutine(old);
    bool resumed = false;
    // A new routine runs at once until it has to wait, so resumed is true right after this call
    // only if the await did not suspend.
    Routines::Start(*go, AwaitRoutine(old, resumed));
    EXPECT_TRUE(resumed) << "awaiting a stale handle waits for nothing";
    World::Current().RunFrames(2);
    EXPECT_TRUE(fresh.IsRunning());
    // One step from the start and two from the frames; a stop let through by the old handle would
    // have left 1.
    EXPECT_EQ(steps, 3);
}

void StaleListenerIdRemovesNothing() {
    GameObject* owner = GameObject::Create("listening");
    UiEvent<> event;
    int oldCalls = 0, newCalls = 0;
    const UiEvent<>::ListenerId old = event.AddListener(*owner, [&] { ++oldCalls; });
    EXPECT_TRUE(event.RemoveListener(old));
    const UiEvent<>::ListenerId fresh = event.AddListener(*owner, [&] { ++newCalls; });
    ASSERT_EQ(fresh.index, old.index) << "the new listener took the old one's slot";
    // The slot is in use again, but by another listener, so matching the index alone would remove
    // the wrong one.
    EXPECT_FALSE(event.RemoveListener(old));
    EXPECT_EQ(event.ListenerCount(), 1u);
    event.Invoke();
    EXPECT_EQ(oldCalls, 0);
    EXPECT_EQ(newCalls, 1);
}

TEST_F(HandleTest, HandleCases) {
    const struct {
        const char* name;
        std::function<void()> run;
    } cases[] = {
        {"dead handle against the next object, many times", DeadHandleAgainstTheNextObject},
        {"destroyed component of a live object", DestroyedComponentOfALiveObject},
        {"pooled object released and reused", PooledObjectReleasedAndReused},
        {"handle copied across a scene load", HandleCopiedAcrossASceneLoad},
        {"object destroyed twice", ObjectDestroyedTwice},
        {"tween handle kept after its slot was reused", TweenHandleAfterItsSlotWasReused},
        {"routine handle kept after its slot was reused", RoutineHandleAfterItsSlotWasReused},
        {"stale listener id", StaleListenerIdRemovesNothing},
    };
    // SetUp runs once for the whole table, so the world and the count are renewed here for each
    // case. A failed ASSERT leaves only that case's function, and the next case still runs.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        World::Reset();
        destroyCalls = 0;
        c.run();
    }
}

TEST_F(HandleTest, AnAssetKeptAcrossAResetKeepsItsSlot) {
    struct Kept : Object {};
    Kept kept;
    Ref<Object> ref(&kept);
    World::Reset();
    // Takes up slots after the reset; had the reset given away the one kept holds, a filler could
    // now sit in it.
    for (int i = 0; i < 50; ++i) GameObject::Create("filler");
    EXPECT_EQ(ref.Get(), &kept);
    World::Reset();
    Ref<Object> stale;
    {
        // gone ends with this block while stale outlives it, and next may then get the same slot
        // or address.
        Kept gone;
        stale = Ref<Object>(&gone);
    }
    Kept next;
    EXPECT_FALSE(stale);
    EXPECT_FALSE(stale == Ref<Object>(&next));
}

}  // namespace
