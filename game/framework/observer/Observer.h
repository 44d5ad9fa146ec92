#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/framework/observer/Listener.h"
#include "game/framework/observer/ObserverEvent.h"

namespace com::zelk::pattern::observer {

// The process-wide event bus. Each event holds one immutable chain of listeners of one signature;
// a change builds a new chain, so a running publish never sees it. Main thread only.
class Observer {
public:
    using Chain = std::vector<Listener>;

    // The listener lives as long as its owner: once the owner is destroyed it is never called again.
    // Throws std::invalid_argument when the event's chain takes another payload type.
    static void Subscribe(const engine::Object& owner, ObserverEvent evt, const Listener& listener);
    static void Unsubscribe(ObserverEvent evt, const Listener& listener);

    static void Publish(ObserverEvent evt);
    template <typename T>
    static void Publish(ObserverEvent evt, const T& param) {
        PublishRaw(evt, typeid(T), &param);
    }

    static void ClearAll();
    static bool HasListeners(ObserverEvent evt);
    static size_t ListenerCount(ObserverEvent evt);

private:
    static void PublishRaw(ObserverEvent evt, const std::type_info& payload, const void* param);
    static std::map<ObserverEvent, std::shared_ptr<const Chain>>& EventTable();
};

}  // namespace com::zelk::pattern::observer
