#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ObjectPool.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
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
    DestroyImmediate(first.Get());
    World::Current().Step(1.0 / 60.0);
    Ref<GameObject> newcomer(GameObject::Create("newcomer"));
    EXPECT_FALSE(newcomer == first);
    EXPECT_TRUE(pool.Release(newcomer)) << "a new object is not the dead one already in the pool";
    EXPECT_EQ(pool.CountInactive(), 2);
}

void HandleCopiedAcrossASceneLoad() {
    SceneManager::RegisterScene("One", [] { GameObject::Create("in-one"); });
    SceneManager::RegisterScene("Two", [] { GameObject::Create("in-two"); });
    SceneManager::LoadScene("One");
    Ref<GameObject> sceneObject(Named("in-one"));
    GameObject* kept = GameObject::Create("kept");
    DontDestroyOnLoad(kept);
    Ref<GameObject> keptRef(kept);
    ASSERT_TRUE(sceneObject);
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
    };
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
    for (int i = 0; i < 50; ++i) GameObject::Create("filler");
    EXPECT_EQ(ref.Get(), &kept);
    World::Reset();
    Ref<Object> stale;
    {
        Kept gone;
        stale = Ref<Object>(&gone);
    }
    Kept next;
    EXPECT_FALSE(stale);
    EXPECT_FALSE(stale == Ref<Object>(&next));
}

}  // namespace
