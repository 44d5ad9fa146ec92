/*
 * Checks scene loading by registering two scenes that each create one named object, then looking
 * for those names after a load. Loads requested between frames take effect immediately, those
 * requested during a frame wait for its end, and background loads advance with the frames until
 * activation is allowed.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class SceneLoadTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so the scenes are registered on top of the state it
        // prepares.
        EngineTest::SetUp();
        SceneManager::RegisterScene("First", [] { GameObject::Create("first-object"); });
        SceneManager::RegisterScene("Second", [] { GameObject::Create("second-object"); });
    }
    // Skips empty entries and objects that are no longer alive, since the world's list may still
    // hold an object after it was destroyed.
    static bool Exists(const std::string& name) {
        for (auto& o : World::Current().Objects())
            if (o && o->IsAlive() && o->GetName() == name) return true;
        return false;
    }
};

TEST_F(SceneLoadTest, LoadReplacesTheSceneButKeepsPersistentObjects) {
    SceneManager::LoadScene("First");
    GameObject* kept = GameObject::Create("kept");
    DontDestroyOnLoad(kept);
    // Not marked itself; it survives the load because its parent does.
    GameObject* keptChild = GameObject::Create("kept-child", kept->GetTransform());
    SceneManager::LoadScene("Second");
    EXPECT_FALSE(Exists("first-object"));
    EXPECT_TRUE(Exists("second-object"));
    EXPECT_TRUE(IsLive(kept));
    EXPECT_TRUE(IsLive(keptChild));
    EXPECT_EQ(SceneManager::GetActiveSceneName(), "Second");
}

TEST_F(SceneLoadTest, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    SceneManager::LoadScene("First");
    auto op = SceneManager::LoadSceneAsync("Second");
    ASSERT_TRUE(op);
    // Has to be set before the first frame runs, or the load could activate the scene by itself.
    op->SetAllowSceneActivation(false);
    bool completed = false;
    op->OnCompleted([&] { completed = true; });
    World::Current().RunFrames(10);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    // While the load is held back, the old scene stays in place.
    EXPECT_TRUE(Exists("first-object"));
    op->SetAllowSceneActivation(true);
    World::Current().Step(0.016);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(Exists("first-object"));
    EXPECT_TRUE(Exists("second-object"));
}

TEST_F(SceneLoadTest, UnknownSceneIsAnError) {
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    SceneManager::LoadScene("Nowhere");
    // One error from each of the two calls; the background version also returns null, so callers
    // have to check the result.
    EXPECT_EQ(LogSink().Count(LogLevel::Error), 2u);
}

TEST_F(SceneLoadTest, LoadRequestedInAFrameHappensAtItsEnd) {
    SceneManager::LoadScene("First");
    struct Loader : Component {
        // Replacing the scene right here would destroy this component while its own Update is
        // running, so the load waits until the frame's updates are over.
        void Update() override { SceneManager::LoadScene("Second"); }
    };
    GameObject::Create("loader")->AddComponent<Loader>();
    World::Current().Step(0.016);
    EXPECT_TRUE(Exists("second-object"));
    EXPECT_FALSE(Exists("loader"));
}

}  // namespace
