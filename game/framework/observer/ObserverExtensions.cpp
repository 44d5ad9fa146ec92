/*
 * Adds listenings that end by themselves on top of the plain event bus. A lasting one is paired
 * with an action that unsubscribes it when the object is disabled; a one-time one removes itself
 * when it is called.
 */
#include "game/framework/observer/ObserverExtensions.h"

#include "engine/core/GameObject.h"
#include "game/framework/observer/DisableUnsubscriber.h"

namespace com::zelk::pattern::observer {

void ObserverExtensions::ListenEvent(engine::Component& behaviour, ObserverEvent evt,
                                     const Listener& callback) {
    Observer::Subscribe(behaviour, evt, callback);
    RegisterOnDisable(behaviour, [evt, callback] { Observer::Unsubscribe(evt, callback); });
}

void ObserverExtensions::ListenOnce(engine::Component& behaviour, ObserverEvent evt,
                                    std::function<void()> callback) {
    // Filled after the wrapper exists, because the lambda needs a key to its own listener. The key
    // holds no callable, so no ownership cycle forms.
    auto self = std::make_shared<std::unique_ptr<Listener>>();
    Listener wrapper = Listener::Of([self, evt, callback] {
        // Leaving before the callback means that a throw, or a nested publish of the same event,
        // cannot run it again.
        if (*self) Observer::Unsubscribe(evt, **self);
        self->reset();
        callback();
    });
    *self = std::make_unique<Listener>(wrapper.Key());
    Observer::Subscribe(behaviour, evt, wrapper);
}

void ObserverExtensions::RegisterOnDisable(engine::Component& behaviour, std::function<void()> onDisable) {
    if (!behaviour.IsAlive()) return;
    engine::GameObject* go = behaviour.GetGameObject();
    // One unsubscriber per object is shared by all its behaviours that register here.
    auto* unsubscriber = go->GetComponent<DisableUnsubscriber>();
    if (!unsubscriber) unsubscriber = go->AddComponent<DisableUnsubscriber>();
    unsubscriber->Add(std::move(onDisable));
}

}  // namespace com::zelk::pattern::observer
