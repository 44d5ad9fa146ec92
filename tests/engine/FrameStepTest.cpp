/*
 * Steps the world by hand and checks where one piece of the frame falls among the others. Probe
 * components, a drawing system and a routine write names into one shared list; hooks set by a test
 * run inside the callbacks to press, destroy or load something in the middle of a frame. Start
 * comes only in a probe's first step, so a test about a later frame steps once and clears the list
 * before the part it compares.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PhysicsBuilder.h"
#include "tests/support/UiBuilder.h"

// Each test pins one step of the frame order written down in engine/README.md against its
// neighbours, so that moving the step in World::Step breaks the test.

using namespace engine;

namespace {

std::vector<std::string> calls;

void Record(const std::string& what) {
    calls.push_back(what);
}

// False when either name is missing, so an event that never happened fails the check too. The
// first occurrence of a name is the one that counts.
bool Before(const std::string& first, const std::string& second) {
    auto a = std::find(calls.begin(), calls.end(), first);
    auto b = std::find(calls.begin(), calls.end(), second);
    return a != calls.end() && b != calls.end() && a < b;
}

std::string Joined() {
    std::string out;
    for (auto& c : calls) out += c + " ";
    return out;
}

// Records its callbacks; the hooks run inside them.
class Probe : public Component {
public:
    std::string tag = "probe";
    // Empty unless a test sets them. An empty hook is skipped, as calling an empty std::function
    // throws.
    std::function<void()> onStart, onUpdate, onDestroy;
    void Start() override {
        Record(tag + ".Start");
        if (onStart) onStart();
    }
    void FixedUpdate() override { Record(tag + ".FixedUpdate"); }
    void Update() override {
        Record(tag + ".Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Record(tag + ".LateUpdate"); }
    void OnDestroy() override {
        Record(tag + ".OnDestroy");
        if (onDestroy) onDestroy();
    }
    void OnTriggerEnter(Collider*) override { Record(tag + ".OnTriggerEnter"); }
};

// Takes the drawing slot, which no system holds headless.
class DrawProbe : public EngineSystem {
public:
    SystemSlot Slot() const override { return SystemSlot::Draw; }
    void Draw() override { Record(std::string("Draw") + (Input::GetMouseButtonDown(0) ? "+press" : "")); }
};

Routine EndOfFrame() {
    co_await WaitForEndOfFrame{};
    Record("end-of-frame");
}

// The tag is set after AddComponent returns. That is early enough, because none of the callbacks
// recorded here runs while the component is being added.
Probe* MakeProbe(const std::string& tag) {
    auto* probe = GameObject::Create(tag)->AddComponent<Probe>();
    probe->tag = tag;
    return probe;
}

class FrameStepTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // One fixed step a frame.
        World::Current().GetTime().SetFixedDeltaTime(1.0f / 60.0f);
        calls.clear();
    }
    void Step() { World::Current().Step(1.0 / 60.0); }
};

TEST_F(FrameStepTest, GameDeltaIsTheRealDeltaCappedAtAThirdOfASecondThenScaled) {
    // real is the step passed in, scale the time scale, game the delta expected from both. A step
    // of 1.0 at scale 0.5 is first cut to 1/3 and then halved to 1/6; scaling first would give
    // 0.5, cut to 1/3.
    struct Case {
        double real;
        float scale;
        float game;
    };
    for (const Case c :
         {Case{0.1, 1, 0.1f}, Case{1.0, 1, 1.0f / 3}, Case{1.0, 0.5f, 1.0f / 6}, Case{5.0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.real) + " x " + std::to_string(c.scale));
        Time::SetTimeScale(c.scale);
        // The cases share one world whose game time keeps growing, so the increase is checked and
        // not the total.
        const double before = Time::GameTime();
        World::Current().Step(c.real);
        EXPECT_NEAR(Time::DeltaTime(), c.game, 1e-6);
        EXPECT_NEAR(Time::GameTime() - before, c.game, 1e-6);
        // The unscaled delta keeps the full step, 5.0 in the last case, with neither cap nor
        // scale.
        EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), static_cast<float>(c.real));
    }
}

TEST_F(FrameStepTest, TheMainThreadQueueIsDrainedBeforeInputIsReadAndBeforeStart) {
    // Reading the button in Start proves both halves: the queue ran before input was taken in, and
    // input was taken in before Start.
    MakeProbe("a")->onStart = [] { Record(Input::GetMouseButtonDown(0) ? "press seen" : "no press"); };
    // Posted from elsewhere before the frame: the press it feeds counts in this frame.
    MainThreadQueue::Post([] {
        Record("queue");
        Input::PointerDown({10, 10});
    });
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"queue", "a.Start", "press seen", "a.FixedUpdate", "a.Update",
                                               "a.LateUpdate"}))
        << Joined();
}

TEST_F(FrameStepTest, InputAndPointerOverUiAreReadyBeforeStart) {
    Canvas* canvas = testing_support::UiBuilder::MakeCanvas();
    testing_support::UiBuilder::MakeEventSystem();
    testing_support::UiBuilder::MakeImage("panel", canvas->GetTransform(), {0, 0}, {400, 400});
    MakeProbe("a")->onStart = [] {
        Record(Input::GetMouseButtonDown(0) ? "press" : "no press");
        Record(EventSystem::Current()->IsPointerOverGameObject() ? "over ui" : "not over ui");
    };
    // The point must lie on the panel, or Start would record "not over ui".
    Input::PointerDown({540, 960});
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "press", "over ui", "a.FixedUpdate", "a.Update",
                                               "a.LateUpdate"}))
        << Joined();
}

TEST_F(FrameStepTest, TriggerContactsComeAfterFixedUpdateAndBeforeUpdate) {
    // Both shapes sit at the origin, so they overlap from the first fixed step and nothing has to
    // move.
    GameObject* zone = testing_support::MakeBox("zone", {0, 0, 0}, {2, 2, 2}, true);
    GameObject* mover = testing_support::MakeSphere("mover", {0, 0, 0});
    testing_support::AddBody(mover, true);
    auto* probe = mover->AddComponent<Probe>();
    probe->tag = "mover";
    (void)zone;
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"mover.Start", "mover.FixedUpdate", "mover.OnTriggerEnter",
                                               "mover.Update", "mover.LateUpdate"}))
        << Joined();
}

TEST_F(FrameStepTest, DrawComesAfterLateUpdateAndBeforeEndOfFrameRoutines) {
    // Asking for the system is what adds it to the world, so the result is not kept.
    World::Current().GetSystem<DrawProbe>();
    Probe* probe = MakeProbe("a");
    // Gets Start out of the way, so the compared frame holds only the repeating callbacks.
    Step();
    calls.clear();
    probe->StartCoroutine(EndOfFrame());
    Step();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate", "Draw", "end-of-frame"}))
        << Joined();
}

TEST_F(FrameStepTest, EndOfFrameRoutinesRunBeforeDeferredDestroys) {
    Probe* keeper = MakeProbe("keeper");
    Probe* doomed = MakeProbe("doomed");
    doomed->onUpdate = [doomed] { Destroy(doomed->GetGameObject()); };
    // The routine belongs to the keeper, so it does not depend on the object that is being
    // destroyed.
    keeper->StartCoroutine(EndOfFrame());
    Step();
    EXPECT_TRUE(Before("end-of-frame", "doomed.OnDestroy")) << Joined();
}

TEST_F(FrameStepTest, DeferredDestroysThenTheSceneLoadThenTheDestroysItAsked) {
    // made is created and asked to go while the scene is being built, so it is destroyed in the
    // same frame without reaching Start.
    SceneManager::RegisterScene("Next", [] {
        Record("scene built");
        Probe* made = MakeProbe("made");
        Destroy(made->GetGameObject());
    });
    // Kept over the load: only its own deferred destroy ends it.
    Probe* kept = MakeProbe("kept");
    DontDestroyOnLoad(kept->GetGameObject());
    // Neither ask acts at once: Draw still runs, then kept is destroyed, then the scene is built.
    // kept gets no LateUpdate, as it has already asked to be destroyed.
    kept->onUpdate = [kept] {
        Destroy(kept->GetGameObject());
        SceneManager::LoadScene("Next");
    };
    World::Current().GetSystem<DrawProbe>();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"kept.Start", "kept.FixedUpdate", "kept.Update", "Draw",
                                               "kept.OnDestroy", "scene built", "made.OnDestroy"}))
        << Joined();
}

TEST_F(FrameStepTest, EndFrameClearsThePressOnlyAfterDrawDestroysAndTheSceneLoad) {
    SceneManager::RegisterScene("Next", [] { Record(Input::GetMouseButtonDown(0) ? "load+press" : "load"); });
    World::Current().GetSystem<DrawProbe>();
    Probe* doomed = MakeProbe("doomed");
    doomed->onUpdate = [doomed] {
        // The first step has no press and only gets Start done. The asks are made in the step that
        // follows PointerDown.
        if (!Input::GetMouseButtonDown(0)) return;
        DontDestroyOnLoad(doomed->GetGameObject());
        Destroy(doomed->GetGameObject());
        SceneManager::LoadScene("Next");
    };
    doomed->onDestroy = [] { Record(Input::GetMouseButtonDown(0) ? "destroy+press" : "destroy"); };
    Step();
    Input::PointerDown({10, 10});
    calls.clear();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"doomed.FixedUpdate", "doomed.Update", "Draw+press",
                                               "doomed.OnDestroy", "destroy+press", "load+press"}))
        << Joined();
    calls.clear();
    Step();
    // The pointer was not lifted, yet the press counts for one frame only.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
}

}  // namespace

namespace {

// Inherits the Draw slot, so it claims the place that DrawProbe already holds.
class SecondDrawProbe : public DrawProbe {};

TEST_F(FrameStepTest, EverySystemHasItsOwnPlaceInTheFrame) {
    World::Current().GetSystem<DrawProbe>();
    EXPECT_THROW(World::Current().GetSystem<SecondDrawProbe>(), std::logic_error);
    // A set drops duplicates, so equal sizes mean that no slot is listed twice.
    std::set<SystemSlot> places(World::kSystemOrder.begin(), World::kSystemOrder.end());
    EXPECT_EQ(places.size(), World::kSystemOrder.size());
}

}  // namespace
