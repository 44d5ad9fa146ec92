/*
 * Follows objects and components from creation to destruction: when the callbacks run, when
 * handles turn empty, and how templates, build scopes and parenting affect this. Most tests attach
 * a component that counts its callbacks into one shared Counters value, then change the object
 * tree or step the world and compare the counts. Destruction and waking can both be deferred, so
 * the place of each check before or after a step or scope end matters.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Kept outside the component, so the counts can still be read once the component is destroyed.
struct Counters {
    int awake = 0, enable = 0, disable = 0, destroy = 0, update = 0;
};

class Counted : public Component {
public:
    explicit Counted(Counters* c) : c_(c) {}
    void Awake() override { ++c_->awake; }
    void OnEnable() override { ++c_->enable; }
    void OnDisable() override { ++c_->disable; }
    void OnDestroy() override { ++c_->destroy; }
    void Update() override { ++c_->update; }

private:
    Counters* c_;
};

class Thrower : public Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

// Outlives the world's teardown, which still calls OnDisable/OnDestroy.
Counters counters;

class ObjectLifetimeTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The value is shared by all tests here, so counts left by an earlier test's teardown must
        // be wiped.
        counters = {};
    }
};

TEST_F(ObjectLifetimeTest, HandlesReadAsNoneAfterDestroy) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->GetTransform());
    // Declared as Ref, not as a raw pointer: the handle can be asked whether its target still
    // exists, which a raw pointer to a destroyed component cannot.
    Ref<Counted> comp = child->AddComponent<Counted>(&counters);
    Ref<GameObject> parentRef = parent, childRef = child;

    Destroy(parent);
    // Deferred: still alive until the end of the frame, but no longer called.
    EXPECT_TRUE(parentRef);
    World::Current().Step(0.016);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(comp);
    EXPECT_EQ(comp.Get(), nullptr);
    // The component was marked before its first frame, so it gets no Update at all, yet OnDisable
    // and OnDestroy still run once. The child was not destroyed by name; it goes with its parent.
    EXPECT_EQ(counters.update, 0);
    EXPECT_EQ(counters.disable, 1);
    EXPECT_EQ(counters.destroy, 1);

    GameObject* other = GameObject::Create("other");
    Ref<Counted> c2 = other->AddComponent<Counted>(&counters);
    // Unlike Destroy, this empties the handle and hides the component from GetComponent before any
    // step has run.
    DestroyImmediate(c2.Get());
    EXPECT_FALSE(c2);
    EXPECT_EQ(other->GetComponent<Counted>(), nullptr);
    World::Current().Step(0.016);  // freed here; the handle stays safe
    EXPECT_FALSE(c2);
}

TEST_F(ObjectLifetimeTest, ActiveHierarchyDrivesAwakeEnableAndDisable) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->GetTransform());
    root->SetActive(false);
    child->AddComponent<Counted>(&counters);
    EXPECT_EQ(counters.awake, 0) << "no Awake while the parent is inactive";
    root->SetActive(true);
    EXPECT_EQ(counters.awake, 1);
    EXPECT_EQ(counters.enable, 1);
    child->SetActive(false);
    root->SetActive(false);
    // Two objects were switched off but the count is 1: the child was already inactive when its
    // root followed, so nothing changed for it.
    EXPECT_EQ(counters.disable, 1);
    root->SetActive(true);
    EXPECT_EQ(counters.enable, 1) << "child itself is still inactive";
    child->SetActive(true);
    EXPECT_EQ(counters.enable, 2);
    // Awake ran once for the component's life, while OnEnable ran again on the second activation.
    EXPECT_EQ(counters.awake, 1);
}

TEST_F(ObjectLifetimeTest, TemplateComponentsWakeAfterTheTreeIsWired) {
    std::string seenName;
    struct Reader : Component {
        std::string* out = nullptr;
        // Needs both the out pointer and a first child. Neither exists when AddComponent returns,
        // so this works because Awake is held back until the template has built its whole tree.
        void Awake() override { *out = GetTransform()->GetChild(0)->GetGameObject()->GetName(); }
    };
    Resources::RegisterTemplate("Tpl", [&](Transform* parent) {
        GameObject* go = GameObject::Create("tpl", parent);
        auto* r = go->AddComponent<Reader>();
        r->out = &seenName;  // set after AddComponent, before Awake
        GameObject::Create("part", go->GetTransform())->AddComponent<Counted>(&counters);
        go->GetTransform()->SetLocalPosition({1, 2, 3});
        return go;
    });
    GameObject* holder = GameObject::Create("holder");
    holder->GetTransform()->SetPosition({10, 0, 0});
    InstantiateResult made = Resources::InstantiateByName("Tpl", holder->GetTransform());
    ASSERT_NE(made.object, nullptr);
    EXPECT_EQ(seenName, "part");
    EXPECT_EQ(counters.awake, 1);
    EXPECT_EQ(made.object->GetTransform()->GetLocalPosition(), Vector3(1, 2, 3));
    // The template's local position (1, 2, 3) is kept under a holder at (10, 0, 0), which puts the
    // object at (11, 2, 3) in the world.
    EXPECT_EQ(made.object->GetTransform()->GetPosition(), Vector3(11, 2, 3));

    EXPECT_NE(Resources::InstantiateByName("Missing").error, "");
    Resources::RegisterAsset("AnAsset", std::make_shared<Asset>());
    // The name is registered, but to a plain asset, so the error differs from that of a missing
    // name.
    InstantiateResult wrongKind = Resources::InstantiateByName("AnAsset");
    EXPECT_EQ(wrongKind.object, nullptr);
    EXPECT_NE(wrongKind.error.find("not an object template"), std::string::npos);
    // The builder captures this test's locals by reference, so it must not stay registered after
    // they go out of scope.
    Resources::Unregister("Tpl");
    Resources::Unregister("AnAsset");
}

TEST_F(ObjectLifetimeTest, ComponentAddedInABuildScopeToAnOlderObjectWakesAtItsEnd) {
    GameObject* older = GameObject::Create("older");
    {
        BuildScope scope;
        older->AddComponent<Counted>(&counters);
        EXPECT_EQ(counters.awake, 0);
    }
    EXPECT_EQ(counters.awake, 1);
    EXPECT_EQ(counters.enable, 1);
}

TEST_F(ObjectLifetimeTest, FindFirstObjectByTypeSkipsInactiveAndDestroyed) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Counted>(&counters);
    GameObject* b = GameObject::Create("b");
    Counted* cb = b->AddComponent<Counted>(&counters);
    a->SetActive(false);
    // The object a also has a Counted, but is inactive, so the search passes it over and finds the
    // one on b.
    EXPECT_EQ(FindFirstObjectByType<Counted>(), cb);
    DestroyImmediate(b);
    // No step has run since DestroyImmediate, so the search must already leave out the destroyed
    // component.
    EXPECT_EQ(FindFirstObjectByType<Counted>(), nullptr);
}

TEST_F(ObjectLifetimeTest, AThrowingUpdateIsLoggedAndTheFrameGoesOn) {
    GameObject::Create("bad")->AddComponent<Thrower>();
    GameObject::Create("good")->AddComponent<Counted>(&counters);
    World::Current().RunFrames(2);
    // One count per frame: the exception ends the failing Update, not the updates of other objects
    // or the next frame.
    EXPECT_EQ(counters.update, 2);
    EXPECT_TRUE(LogSink().Contains(LogLevel::Error, "Update of 'bad' failed: boom"));
}

TEST_F(ObjectLifetimeTest, ReparentingKeepsWorldPlacementAndRefusesCycles) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    a->GetTransform()->SetPosition({1, 0, 0});
    a->GetTransform()->SetLocalScale({2, 2, 2});
    b->GetTransform()->SetPosition({3, 4, 0});
    b->GetTransform()->SetParent(a->GetTransform());
    EXPECT_NEAR(b->GetTransform()->GetPosition().x, 3, 1e-5);
    // Reparenting keeps the world x of 3, so the local x is worked out from the parent: (3 - 1) /
    // 2 = 1.
    EXPECT_NEAR(b->GetTransform()->GetLocalPosition().x, 1, 1e-5);
    // Here a is already the parent of b, so this would close a loop. The call is refused and a
    // stays a root.
    a->GetTransform()->SetParent(b->GetTransform());
    EXPECT_EQ(a->GetTransform()->GetParent(), nullptr);
    // A zero scale must not poison positions with NaN.
    a->GetTransform()->SetLocalScale({0, 0, 0});
    // Turning a world position into a local one divides by the parent's scale, which is zero here.
    b->GetTransform()->SetPosition({5, 5, 5});
    EXPECT_TRUE(b->GetTransform()->GetLocalPosition().IsFinite());
}

}  // namespace
