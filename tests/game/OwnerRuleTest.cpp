/*
 * Checks that deferred work is bound to an owner, first at compile time and then at run time. The
 * concepts ask whether calls to the timers, tweens, routines, UI events and the bus compile with
 * and without an owner, and the static_asserts fix the answers. The test then arms five kinds of
 * work on a living owner to prove that they fire, and on a dying one to prove that they do not.
 * Both halves are needed, since a signature that demands an owner does not show that the work
 * stops with it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/tween/DelayedCalls.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiEvent.h"
#include "game/framework/observer/Observer.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using com::zelk::pattern::observer::Listener;
using com::zelk::pattern::observer::Observer;
using com::zelk::pattern::observer::ObserverEvent;

namespace {

// Deferred work without an owner does not compile: each concept asks whether a call without one (or
// with a null one) is well-formed, next to the owned call that is.
template <typename Action>
concept DelayedCallWithoutOwner = requires(Action a) {
    // A requires expression only checks that the call is well-formed; nothing is scheduled.
    DelayedCall::After(0.5, a);
};
template <typename Action>
concept DelayedCallWithNullOwner = requires(Action a) {
    // nullptr needs its own check, because an owner parameter taken as a pointer would accept it
    // where a reference does not.
    DelayedCall::After(nullptr, 0.5, a);
};
template <typename Action>
concept OwnedDelayedCall = requires(Action a, const Object& o) {
    // The accepted twin guards the refused ones: if After were renamed or its other parameters
    // changed, those would fail for the wrong reason, and this one would expose it.
    DelayedCall::After(o, 0.5, a);
};
template <typename Action>
concept TweenDelayedCallWithoutOwner = requires(Action a) {
    Tweens::DelayedCall(0.5f, a);
};
template <typename Get, typename Set>
concept TweenWithoutTarget = requires(Get g, Set s) {
    Tweens::To<float>(g, s, 1.0f, 1.0f);
};
template <typename Get, typename Set>
concept TweenWithNullTarget = requires(Get g, Set s) {
    Tweens::To<float>(nullptr, g, s, 1.0f, 1.0f);
};
template <typename Get, typename Set>
concept OwnedTween = requires(Get g, Set s, const Object& o) {
    Tweens::To<float>(o, g, s, 1.0f, 1.0f);
};
template <typename Report>
concept ValueWithoutOwner = requires(Report r) {
    Tweens::Value(0.0f, 1.0f, 1.0f, r);
};
// The class is a template parameter because NewSequence() has no argument that depends on one.
// Written directly on Tweens, a call that does not compile would be an error instead of making the
// concept false.
template <typename Library>
concept SequenceWithoutOwner = requires {
    Library::NewSequence();
};
template <typename Library>
concept OwnedSequence = requires(const Object& o) {
    Library::NewSequence(o);
};
template <typename R>
concept RoutineWithoutOwner = requires(R r) {
    // The routine is moved in, so a refusal is not caused by an attempt to copy it.
    Routines::Start(std::move(r));
};
template <typename R>
concept OwnedRoutine = requires(R r, const Object& o) {
    Routines::Start(o, std::move(r));
};
template <typename Event, typename Action>
concept UiListenerWithoutOwner = requires(Event e, Action a) {
    // The assert passes UiEvent<>& as the type, so the expression works on a reference to an event
    // and does not need a copy.
    e.AddListener(a);
};
template <typename Event, typename Action>
concept OwnedUiListener = requires(Event e, Action a, const Object& o) {
    e.AddListener(o, a);
};
template <typename L>
concept SubscriptionWithoutOwner = requires(L l) {
    Observer::Subscribe(ObserverEvent::GameStarted, l);
};
template <typename L>
concept OwnedSubscription = requires(L l, const Object& o) {
    Observer::Subscribe(o, ObserverEvent::GameStarted, l);
};

using Action = std::function<void()>;
using Getter = std::function<float()>;
using Setter = std::function<void(float)>;
// A failure here stops the build, so an overload without an owner cannot slip back in unnoticed.
static_assert(!DelayedCallWithoutOwner<Action> && !DelayedCallWithNullOwner<Action> &&
              OwnedDelayedCall<Action>);
static_assert(!TweenDelayedCallWithoutOwner<Action>);
static_assert(!TweenWithoutTarget<Getter, Setter> && !TweenWithNullTarget<Getter, Setter> &&
              OwnedTween<Getter, Setter>);
static_assert(!ValueWithoutOwner<Setter>);
static_assert(!SequenceWithoutOwner<Tweens> && OwnedSequence<Tweens>);
static_assert(!RoutineWithoutOwner<Routine> && OwnedRoutine<Routine>);
static_assert(!UiListenerWithoutOwner<UiEvent<>&, Action> && OwnedUiListener<UiEvent<>&, Action>);
static_assert(!SubscriptionWithoutOwner<Listener> && OwnedSubscription<Listener>);

// Waits a frame before counting, which leaves a gap in which the owner can die. The counter is
// used through a pointer and has to outlive the routine.
Routine FiresAfterAFrame(int* fired) {
    co_await NextFrame{};
    ++*fired;
}

class OwnerRuleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Observer::ClearAll();
    }
    void TearDown() override {
        Observer::ClearAll();
        EngineTest::TearDown();
    }
};

// Each case arms one kind of deferred work on `owner`; `fire` then gives it every chance to run.
struct OwnerCase {
    const char* name;
    // The counter belongs to the test's loop; the armed work holds just a pointer to it.
    std::function<void(GameObject& owner, int* fired)> arm;
    // Empty for work that time alone sets off; the UI listener and the bus subscription need an
    // explicit call.
    std::function<void()> fire;
};

TEST_F(OwnerRuleTest, WorkWhoseOwnerDiesBeforeItFiresNeverRuns) {
    // Lives outside the cases and outlasts every owner, so a listener left behind would still be
    // reached by Invoke.
    UiEvent<> click;
    const OwnerCase cases[] = {
        {"tween",
         [](GameObject& owner, int* fired) {
             // Both lambdas share the value, because the tween goes on using it after arm has
             // returned. The setter counts as well, so a single update after the owner's death is
             // noticed and not only the completion.
             auto value = std::make_shared<float>(0.0f);
             Tweens::To<float>(
                 owner, [value] { return *value; }, [value, fired](float v) { *value = v, ++*fired; }, 1.0f,
                 0.1f)
                 .OnComplete([fired] { ++*fired; });
         },
         [] {}},
        {"delayed call",
         [](GameObject& owner, int* fired) { DelayedCall::After(owner, 0.1, [fired] { ++*fired; }); }, [] {}},
        {"routine", [](GameObject& owner, int* fired) { Routines::Start(owner, FiresAfterAFrame(fired)); },
         [] {}},
        {"UI listener",
         [&click](GameObject& owner, int* fired) { click.AddListener(owner, [fired] { ++*fired; }); },
         [&click] { click.Invoke(); }},
        {"bus subscription",
         [](GameObject& owner, int* fired) {
             Observer::Subscribe(owner, ObserverEvent::GameStarted, Listener::Of([fired] { ++*fired; }));
         },
         [] { Observer::Publish(ObserverEvent::GameStarted); }},
    };
    for (const OwnerCase& c : cases) {
        // Five kinds of work and two ways to die make ten runs, and each starts with a new world,
        // no click listeners and an empty bus.
        for (const bool immediate : {false, true}) {
            SCOPED_TRACE(std::string(c.name) +
                         (immediate ? ", destroyed at once" : ", destroyed at the frame's end"));
            World::Reset();
            click.RemoveAllListeners();
            Observer::ClearAll();

            // The owner alive: the work runs, so the case below is not empty.
            int aliveFired = 0;
            GameObject* keeper = GameObject::Create("keeper");
            c.arm(*keeper, &aliveFired);
            // 0.5 s is well past the 0.1 s of the tween and the delayed call.
            World::Current().RunFor(0.5);
            c.fire();
            // More than zero instead of exactly one, because the tween counts each of its updates.
            EXPECT_GT(aliveFired, 0);
            DestroyImmediate(keeper);

            // A counter of its own, so nothing the keeper's work did can be mistaken for the
            // owner's.
            int fired = 0;
            GameObject* owner = GameObject::Create("owner");
            c.arm(*owner, &fired);
            // DestroyImmediate kills the owner before any time passes, while Destroy leaves it
            // until the end of the frame. The work must stay silent in both cases.
            if (immediate)
                DestroyImmediate(owner);
            else
                Destroy(owner);
            World::Current().RunFor(0.5);
            c.fire();
            EXPECT_EQ(fired, 0);
        }
    }
}

}  // namespace
