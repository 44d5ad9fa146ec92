/*
 * Uses small probe classes to pin down how a singleton component, and its asset counterpart, is
 * found, created, kept and given up. Instance() serves a cached or scene-placed object if there is
 * one; otherwise it copies the template named by the class's resource attribute, or makes an empty
 * object. The result is remembered in statics per type, so SetUp resets those before each fixture
 * test. Scene loads and the quit signal then show how long an instance lasts.
 */
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/framework/singleton/Singleton.h"
#include "game/framework/singleton/SingletonAsset.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using com::zelk::pattern::singleton::ResourceAttribute;
using com::zelk::pattern::singleton::Singleton;

namespace singleton_test {

// Shared by the two probes that override Init. It rises when Instance() creates an object and
// stays put when one is adopted from a scene.
int initCalls = 0;

// The member defaults to 0 and the template writes 42, so reading 42 proves that the object came
// from the template.
class FromTemplate : public Singleton<FromTemplate> {
public:
    static ResourceAttribute Resource() { return ResourceAttribute("SingletonTemplate"); }
    void Init() override { ++initCalls; }
    int value = 0;
};

// Names a template that the fixture does not register, which forces the fallback to an empty
// object.
class MissingTemplate : public Singleton<MissingTemplate> {
public:
    static ResourceAttribute Resource() { return ResourceAttribute("NoSuchTemplate"); }
};

// Gives only the flag, without a name: no template is asked for and the object goes with its
// scene.
class NotKept : public Singleton<NotKept> {
public:
    static ResourceAttribute Resource() { return ResourceAttribute(false); }
};

// Has no attribute at all, which counts as no template and kept across loads.
class Plain : public Singleton<Plain> {
public:
    void Init() override { ++initCalls; }
};

// Asks for itself while it wakes: must get itself, not a second instance.
class Nested : public Singleton<Nested> {
public:
    // Awake runs while the outer Instance() call is still creating the object, so the instance
    // must be findable before that call returns.
    void Awake() override { seenInAwake = Instance(); }
    Nested* seenInAwake = nullptr;
};

class SingletonTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        initCalls = 0;
        // Statics outlive a test. Without these resets a pointer or state from an earlier test
        // would be served instead of a new instance. A new probe class needs its own line here.
        FromTemplate::ResetStaticsForTests();
        MissingTemplate::ResetStaticsForTests();
        NotKept::ResetStaticsForTests();
        Plain::ResetStaticsForTests();
        Nested::ResetStaticsForTests();
        Resources::RegisterTemplate("SingletonTemplate", [](Transform* parent) {
            GameObject* go = GameObject::Create("template-root", parent);
            go->AddComponent<FromTemplate>()->value = 42;
            return go;
        });
        Resources::RegisterTemplate("EmptyTemplate", [](Transform* parent) {
            return GameObject::Create("empty", parent);
        });
        // An empty scene: loading it removes whatever is not kept across loads.
        SceneManager::RegisterScene("Other", [] {});
    }
    void TearDown() override {
        Resources::Unregister("SingletonTemplate");
        Resources::Unregister("EmptyTemplate");
        EngineTest::TearDown();
    }
};

TEST(ResourceAttributeTest, ConstructorsSetNameAndPersistFlag) {
    // A default attribute holds an empty name, while a flag-only one holds no name at all. The two
    // are different values of the optional and must not be merged.
    EXPECT_EQ(ResourceAttribute().Name(), std::optional<std::string>(""));
    EXPECT_TRUE(ResourceAttribute().IsDontDestroyOnLoad());
    EXPECT_EQ(ResourceAttribute("GameConfig").Name(), std::optional<std::string>("GameConfig"));
    EXPECT_TRUE(ResourceAttribute("GameConfig").IsDontDestroyOnLoad());
    EXPECT_EQ(ResourceAttribute(false).Name(), std::nullopt);
    EXPECT_FALSE(ResourceAttribute(false).IsDontDestroyOnLoad());
    EXPECT_EQ(ResourceAttribute("A", false).Name(), std::optional<std::string>("A"));
    EXPECT_FALSE(ResourceAttribute("A", false).IsDontDestroyOnLoad());
}

TEST_F(SingletonTest, TemplateCopyIsNamedKeptAcrossLoadsAndServedOnce) {
    FromTemplate* a = FromTemplate::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->value, 42);
    // The copy is renamed from "template-root" to the marker plus the class name.
    EXPECT_EQ(a->GetGameObject()->GetName(), "[Singleton]FromTemplate");
    EXPECT_EQ(initCalls, 1);
    EXPECT_EQ(FromTemplate::Instance(), a);
    // Still 1: the second Instance() returned the stored object and did not run Init again.
    EXPECT_EQ(initCalls, 1);
    SceneManager::LoadScene("Other");
    EXPECT_EQ(FromTemplate::Instance(), a);
}

TEST_F(SingletonTest, MissingTemplateLogsOnceAndMakesAnEmptyObject) {
    MissingTemplate* m = MissingTemplate::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetGameObject()->GetName(), "[Singleton]MissingTemplate");
    // The failed template costs one error, and the caller still gets a usable object, so
    // Instance() need not be checked for a missing template.
    EXPECT_EQ(LogSink().Count(LogLevel::Error), 1u);
    EXPECT_TRUE(LogSink().Contains(LogLevel::Error,
                                   "Could not instantiate prefab even though prefab attribute was set: "));
}

TEST_F(SingletonTest, FlagOnlyAttributeIsNotKeptAcrossLoadsAndNoAttributeIs) {
    NotKept* n = NotKept::Instance();
    Plain* p = Plain::Instance();
    SceneManager::LoadScene("Other");
    // IsAvailable() only asks and creates nothing. It has to come before the next Instance() call,
    // which would make a new object and hide the loss.
    EXPECT_FALSE(NotKept::IsAvailable());
    EXPECT_TRUE(Plain::IsAvailable());
    EXPECT_NE(NotKept::Instance(), n);
    EXPECT_EQ(Plain::Instance(), p);
}

TEST_F(SingletonTest, SceneInstanceIsAdoptedUnchanged) {
    SceneManager::RegisterScene("WithPlain", [] { GameObject::Create("scene-plain")->AddComponent<Plain>(); });
    SceneManager::LoadScene("WithPlain");
    Plain* p = Plain::Instance();
    EXPECT_EQ(p->GetGameObject()->GetName(), "scene-plain");
    // An adopted object keeps its own name and does not get Init called; Init belongs to objects
    // that Instance() makes.
    EXPECT_EQ(initCalls, 0);
    // Adoption does not make the object persistent either. It goes with its scene, and the next
    // Instance() creates one under the generated name.
    SceneManager::LoadScene("Other");
    Plain* made = Plain::Instance();
    EXPECT_NE(made, nullptr);
    EXPECT_EQ(made->GetGameObject()->GetName(), "[Singleton]Plain");
}

TEST_F(SingletonTest, NestedCallDuringCreationGetsTheSameInstance) {
    Nested* n = Nested::Instance();
    EXPECT_EQ(n->seenInAwake, n);
    // The pointer check alone would miss a stray second object, so the world is searched as well.
    EXPECT_EQ(World::Current().FindObjectsByType<Nested>().size(), 1u);
}

TEST_F(SingletonTest, AfterQuitWarnsAndNeverCreates) {
    Plain* p = Plain::Instance();
    World::Current().SendApplicationQuit();
    // After the quit signal a living instance is still handed out, together with a warning.
    EXPECT_EQ(Plain::Instance(), p);
    EXPECT_TRUE(LogSink().Contains(LogLevel::Warning, "[Singleton] Instance 'singleton_test.Plain' already destroyed. Recreate again"));
    // Once that instance is gone, Instance() returns null instead of creating an object during
    // shutdown. Callers that run at quit must therefore expect null.
    DestroyImmediate(p->GetGameObject());
    EXPECT_EQ(Plain::Instance(), nullptr);
    EXPECT_EQ(World::Current().FindObjectsByType<Plain>().size(), 0u);
}

class OneAsset : public com::zelk::pattern::singleton::SingletonAsset<OneAsset> {
public:
    int value = 0;
};

TEST_F(SingletonTest, ASingletonAssetIsTheOnlyLoadedAssetOfItsType) {
    struct Case {
        int loaded;
        const char* error;  // none: the one asset is served
    };
    // The case with one asset has to come last: its result stays cached for the type, and the two
    // failing cases would then be served that asset instead of reporting an error.
    for (const Case c :
         {Case{0, "SingletonAsset: Results length is 0 of singleton_test.OneAsset"},
          Case{2, "SingletonAsset: Results length is greater than 1 of singleton_test.OneAsset"},
          Case{1, nullptr}}) {
        SCOPED_TRACE(c.loaded);
        // The full list of error messages is compared below, so nothing from the previous case may
        // remain.
        LogSink().Clear();
        std::vector<std::shared_ptr<OneAsset>> assets;
        for (int i = 0; i < c.loaded; ++i) {
            assets.push_back(std::make_shared<OneAsset>());
            assets.back()->value = 7 + i;
            Resources::RegisterAsset("OneAsset_" + std::to_string(i), assets.back());
        }
        OneAsset* found = OneAsset::Instance();
        if (c.error) {
            EXPECT_EQ(found, nullptr);
            EXPECT_EQ(LogSink().Messages(LogLevel::Error), std::vector<std::string>{c.error});
        } else {
            ASSERT_EQ(found, assets.front().get());
            // Kept once found, even after its resource is gone.
            Resources::Unregister("OneAsset_0");
            assets.clear();
            ASSERT_EQ(OneAsset::Instance(), found);
            EXPECT_EQ(found->value, 7);
            EXPECT_EQ(LogSink().Count(LogLevel::Error), 0u);
        }
        // Registrations go by name and would otherwise add to the next case's asset count.
        for (int i = 0; i < c.loaded; ++i) Resources::Unregister("OneAsset_" + std::to_string(i));
    }
}

}  // namespace singleton_test
