/*
 * Keeps for each event a chain of listeners that is never edited in place. Subscribing and
 * unsubscribing copy the chain, change the copy and swap it in, while publishing walks the chain
 * it picked up at the start. An event that loses its last listener loses its table entry too, so a
 * stored chain is not empty.
 */
#include "game/framework/observer/Observer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace com::zelk::pattern::observer {
namespace {
// The front listener speaks for the whole chain, since each later one was checked against it when
// added.
void CheckSignature(const Observer::Chain& chain, const Listener& listener) {
    if (!chain.empty() && chain.front().PayloadType() != listener.PayloadType())
        throw std::invalid_argument("Listener signature does not match the event's listeners (event type " +
                                    std::string(listener.PayloadType().name()) + ")");
}
}  // namespace

std::map<ObserverEvent, std::shared_ptr<const Observer::Chain>>& Observer::EventTable() {
    static std::map<ObserverEvent, std::shared_ptr<const Chain>> table;
    return table;
}

void Observer::Subscribe(const engine::Object& owner, ObserverEvent evt, const Listener& unowned) {
    const Listener listener = unowned.OwnedBy(owner);
    auto& table = EventTable();
    auto it = table.find(evt);
    if (it == table.end()) {
        table[evt] = std::make_shared<const Chain>(Chain{listener});
        return;
    }
    CheckSignature(*it->second, listener);
    auto next = std::make_shared<Chain>(*it->second);
    // Duplicates are kept: a listener subscribed twice runs twice per publish and takes two calls
    // to remove.
    next->push_back(listener);
    it->second = std::move(next);
}

void Observer::Unsubscribe(ObserverEvent evt, const Listener& listener) {
    auto& table = EventTable();
    auto it = table.find(evt);
    if (it == table.end()) return;
    CheckSignature(*it->second, listener);
    const Chain& chain = *it->second;
    // The occurrence added last goes.
    auto found = std::find(chain.rbegin(), chain.rend(), listener);
    if (found == chain.rend()) return;
    auto next = std::make_shared<Chain>(chain);
    // Turns the reverse position into a forward index: in A, B, A the last A is 3 steps from rend,
    // so index 2 is erased.
    next->erase(next->begin() + (std::distance(found, chain.rend()) - 1));
    if (next->empty()) table.erase(it);
    else it->second = std::move(next);
}

void Observer::Publish(ObserverEvent evt) { PublishRaw(evt, typeid(void), nullptr); }

void Observer::PublishRaw(ObserverEvent evt, const std::type_info& payload, const void* param) {
    auto& table = EventTable();
    auto it = table.find(evt);
    if (it == table.end()) return;
    // This shared copy keeps the chain alive while callbacks change the table; a listener
    // unsubscribed during the pass can still run in it.
    std::shared_ptr<const Chain> chain = it->second;
    if (chain->empty() || chain->front().PayloadType() != std::type_index(payload)) return;
    bool sawDead = false;
    for (const Listener& l : *chain) {
        if (!l.IsTargetAlive()) {
            sawDead = true;
            continue;
        }
        l.Invoke(param);
    }
    if (!sawDead) return;
    // Listeners of destroyed objects leave the chain.
    auto now = table.find(evt);
    // Callbacks may have erased or replaced the entry, so the current chain is pruned, not the
    // walked one, which would undo their changes.
    if (now == table.end()) return;
    auto next = std::make_shared<Chain>();
    for (const Listener& l : *now->second)
        if (l.IsTargetAlive()) next->push_back(l);
    if (next->empty()) table.erase(now);
    else now->second = std::move(next);
}

void Observer::ClearAll() { EventTable().clear(); }

// Listeners of destroyed owners still count here until a publish drops them.
bool Observer::HasListeners(ObserverEvent evt) { return EventTable().count(evt) != 0; }

size_t Observer::ListenerCount(ObserverEvent evt) {
    auto it = EventTable().find(evt);
    return it == EventTable().end() ? 0 : it->second->size();
}

}  // namespace com::zelk::pattern::observer
