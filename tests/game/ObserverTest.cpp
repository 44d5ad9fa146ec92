/*
 * Exercises the event bus: who hears a publish, in which order, and when a listening ends. Small
 * components write what they hear into one shared list, and the tests compare that list after each
 * publish. A listening can end by an explicit unsubscribe, by running once, by deactivation or
 * destruction of its object, or by a cancelled token. The bus is static, so the fixture empties it
 * before and after each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/framework/observer/DisableUnsubscriber.h"
#include "game/framework/observer/Observer.h"
#include "game/framework/observer/ObserverExtensions.h"
#include "tests/support/EngineTest.h"

using namespace com::zelk::pattern::observer;

namespace {

// Shared by all listeners, so it shows their order as well as their number. SetUp clears it, and
// tests clear it again to look at a single publish.
std::vector<std::string> heard;

class Ear : public engine::Component {
public:
    void OnPanel(int id) { heard.push_back(name + ":" + std::to_string(id)); }
    void OnPlain() { heard.push_back(name); }
    // Kept apart from the object's name, so two Ears on one object can be told apart.
    std::string name;
};

class ObserverTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Observer::ClearAll();
        heard.clear();
    }
    void TearDown() override {
        // Listeners pointing at this test's components are dropped before the base fixture tears
        // down.
        Observer::ClearAll();
        EngineTest::TearDown();
    }
    Ear* MakeEar(const std::string& name) {
        auto* e = engine::GameObject::Create(name)->AddComponent<Ear>();
        e->name = name;
        return e;
    }
};

TEST_F(ObserverTest, SubscribeTwiceRunsTwiceAndUnsubscribeRemovesOneCopy) {
    Ear* a = MakeEar("a");
    Observer::Publish(ObserverEvent::GameStarted);  // nobody listens: nothing happens
    Observer::Subscribe(*a, ObserverEvent::GameStarted, Listener::Of(a, &Ear::OnPlain));
    Observer::Subscribe(*a, ObserverEvent::GameStarted, Listener::Of(a, &Ear::OnPlain));
    Observer::Publish(ObserverEvent::GameStarted);
    EXPECT_EQ(heard.size(), 2u);
    // This Listener is built anew and still finds its subscription, so two listeners on the same
    // object and method count as equal. One call removes one copy, and the second copy still
    // answers the next publish.
    Observer::Unsubscribe(ObserverEvent::GameStarted, Listener::Of(a, &Ear::OnPlain));
    heard.clear();
    Observer::Publish(ObserverEvent::GameStarted);
    EXPECT_EQ(heard.size(), 1u);
    Observer::Unsubscribe(ObserverEvent::GameStarted, Listener::Of(a, &Ear::OnPlain));
    EXPECT_FALSE(Observer::HasListeners(ObserverEvent::GameStarted));
}

TEST_F(ObserverTest, WrongSignatureReachesNobodyOnPublishAndFailsOnSubscribe) {
    Ear* a = MakeEar("a");
    // The first subscription gives the event an int argument. A publish with no argument or with a
    // string then matches no listener, and subscribing a method without an argument throws and
    // leaves the list as it was.
    Observer::Subscribe(*a, ObserverEvent::ShowPanel, Listener::Of(a, &Ear::OnPanel));
    Observer::Publish(ObserverEvent::ShowPanel);
    Observer::Publish<std::string>(ObserverEvent::ShowPanel, "x");
    EXPECT_TRUE(heard.empty());
    Observer::Publish<int>(ObserverEvent::ShowPanel, 3);
    EXPECT_EQ(heard, std::vector<std::string>{"a:3"});
    EXPECT_THROW(Observer::Subscribe(*a, ObserverEvent::ShowPanel, Listener::Of(a, &Ear::OnPlain)),
                 std::invalid_argument);
    EXPECT_EQ(Observer::ListenerCount(ObserverEvent::ShowPanel), 1u);
}

TEST_F(ObserverTest, ListenOnceRunsOnceEvenIfItsCallbackThrows) {
    Ear* a = MakeEar("a");
    Observer::Subscribe(*a, ObserverEvent::HidePanel, Listener::Of(a, &Ear::OnPanel));
    int once = 0;
    ObserverExtensions::ListenOnce<int>(*a, ObserverEvent::HidePanel, [&](int) {
        ++once;
        throw std::runtime_error("listener failed");
    });
    // The exception from the callback reaches the publisher, and the single listening must be gone
    // all the same. Otherwise the second publish would throw again and never reach the count
    // below.
    EXPECT_THROW(Observer::Publish<int>(ObserverEvent::HidePanel, 1), std::runtime_error);
    heard.clear();
    Observer::Publish<int>(ObserverEvent::HidePanel, 2);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(heard, std::vector<std::string>{"a:2"});
}

TEST_F(ObserverTest, DeactivationEndsExactlyTheObjectsOwnListeningsInOrder) {
    Ear* a = MakeEar("a");
    Ear* a2 = a->GetGameObject()->AddComponent<Ear>();
    a2->name = "a2";
    Ear* b = MakeEar("b");
    ObserverExtensions::ListenEvent(*a, ObserverEvent::ShowPanel, Listener::Of(a, &Ear::OnPanel));
    ObserverExtensions::ListenEvent(*a2, ObserverEvent::ShowPanel, Listener::Of(a2, &Ear::OnPanel));
    ObserverExtensions::ListenEvent(*b, ObserverEvent::ShowPanel, Listener::Of(b, &Ear::OnPanel));
    // Both Ears listen through ListenEvent and share one DisableUnsubscriber on their object, so
    // switching that object off ends both listenings and leaves the one on b alone.
    EXPECT_EQ(a->GetGameObject()->GetComponents<DisableUnsubscriber>().size(), 1u);
    a->GetGameObject()->SetActive(false);
    Observer::Publish<int>(ObserverEvent::ShowPanel, 7);
    EXPECT_EQ(heard, std::vector<std::string>{"b:7"});
    a->GetGameObject()->SetActive(true);  // not restored
    heard.clear();
    Observer::Publish<int>(ObserverEvent::ShowPanel, 8);
    EXPECT_EQ(heard, std::vector<std::string>{"b:8"});
}

TEST_F(ObserverTest, DestroyedListenerDoesNotDangle) {
    Ear* a = MakeEar("a");
    Ear* b = MakeEar("b");
    Observer::Subscribe(*a, ObserverEvent::ShowPanel, Listener::Of(a, &Ear::OnPanel));
    Observer::Subscribe(*b, ObserverEvent::ShowPanel, Listener::Of(b, &Ear::OnPanel));
    // There is no Unsubscribe here: the bus itself has to notice that the owner is dead.
    engine::DestroyImmediate(a->GetGameObject());
    engine::World::Current().Step(0.016);  // a's memory is freed here
    Observer::Publish<int>(ObserverEvent::ShowPanel, 1);
    EXPECT_EQ(heard, std::vector<std::string>{"b:1"});
    EXPECT_EQ(Observer::ListenerCount(ObserverEvent::ShowPanel), 1u);
}

TEST_F(ObserverTest, CancelledTokenLeavesOnTheNextPublishWithoutCallingBack) {
    Ear* a = MakeEar("a");
    engine::CancellationTokenSource source;
    int calls = 0;
    ObserverExtensions::ListenEvent<int>(
        *a, ObserverEvent::GameOver, [&](int) { ++calls; }, source.Token());
    Observer::Publish<int>(ObserverEvent::GameOver, 1);
    source.Cancel();
    // Cancelling does not touch the list, so the listener is still counted. The next publish drops
    // it without calling it, which keeps calls at 1.
    EXPECT_TRUE(Observer::HasListeners(ObserverEvent::GameOver));
    Observer::Publish<int>(ObserverEvent::GameOver, 2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Observer::HasListeners(ObserverEvent::GameOver));
}

TEST_F(ObserverTest, ChangesDuringAPublishTakeEffectNextTime) {
    Ear* a = MakeEar("a");
    Ear* b = MakeEar("b");
    int lateCalls = 0;
    // The first listener adds one and removes another while the publish is running. The publish
    // keeps to the listeners it began with: b is still heard although it was removed, and the
    // added one is not called.
    Observer::Subscribe(*a, ObserverEvent::GamePaused, Listener::Of([&] {
        heard.push_back("adder");
        Observer::Subscribe(*a, ObserverEvent::GamePaused, Listener::Of([&] { ++lateCalls; }));
        Observer::Unsubscribe(ObserverEvent::GamePaused, Listener::Of(b, &Ear::OnPlain));
    }));
    Observer::Subscribe(*b, ObserverEvent::GamePaused, Listener::Of(b, &Ear::OnPlain));
    Observer::Subscribe(*a, ObserverEvent::GamePaused, Listener::Of(a, &Ear::OnPlain));
    Observer::Publish(ObserverEvent::GamePaused);
    EXPECT_EQ(heard, (std::vector<std::string>{"adder", "b", "a"}));
    EXPECT_EQ(lateCalls, 0);
}

}  // namespace
