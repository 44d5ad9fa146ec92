#pragma once

#include <functional>
#include <memory>

#include "engine/core/CancellationToken.h"
#include "engine/core/Component.h"
#include "game/framework/observer/Observer.h"

namespace com::zelk::pattern::observer {

// Listening tied to a behaviour's object: it ends when the object is deactivated or destroyed. The
// behaviour owns every listening made here.
class ObserverExtensions {
public:
    static void ListenEvent(engine::Component& behaviour, ObserverEvent evt, const Listener& callback);

    // Runs on the first publish only; deactivation does not end it, the behaviour's destruction does.
    static void ListenOnce(engine::Component& behaviour, ObserverEvent evt, std::function<void()> callback);
    template <typename T>
    static void ListenOnce(engine::Component& behaviour, ObserverEvent evt, std::function<void(T)> callback);

    // Leaves the chain at the first publish after the token is cancelled, without calling back.
    template <typename T>
    static void ListenEvent(engine::Component& behaviour, ObserverEvent evt, std::function<void(T)> callback,
                            engine::CancellationToken token);

    template <typename T>
    static void Publish(engine::Component*, ObserverEvent evt, const T& param) {
        Observer::Publish<T>(evt, param);
    }

    static void RegisterOnDisable(engine::Component& behaviour, std::function<void()> onDisable);
};

template <typename T>
void ObserverExtensions::ListenOnce(engine::Component& behaviour, ObserverEvent evt,
                                    std::function<void(T)> callback) {
    auto self = std::make_shared<std::unique_ptr<Listener>>();
    Listener wrapper = Listener::OfPayload<T>([self, evt, callback](T param) {
        // Leave first: a callback that throws must not stay subscribed.
        if (*self) Observer::Unsubscribe(evt, **self);
        self->reset();
        callback(param);
    });
    *self = std::make_unique<Listener>(wrapper.Key());
    Observer::Subscribe(behaviour, evt, wrapper);
}

template <typename T>
void ObserverExtensions::ListenEvent(engine::Component& behaviour, ObserverEvent evt,
                                     std::function<void(T)> callback, engine::CancellationToken token) {
    auto self = std::make_shared<std::unique_ptr<Listener>>();
    Listener wrapper = Listener::OfPayload<T>([self, evt, callback, token](T param) {
        if (token.IsCancellationRequested()) {
            if (*self) Observer::Unsubscribe(evt, **self);
            self->reset();
            return;
        }
        callback(param);
    });
    *self = std::make_unique<Listener>(wrapper.Key());
    Observer::Subscribe(behaviour, evt, wrapper);
    RegisterOnDisable(behaviour, [self, evt] {
        if (*self) Observer::Unsubscribe(evt, **self);
        self->reset();
    });
}

}  // namespace com::zelk::pattern::observer
