#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Runner {

// An event of the running stage. Every listener names the object it belongs to and goes with it: a
// listener whose owner is destroyed is never called again, so no callback outlives its component.
template <typename... Args>
class OwnedEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns the id that Remove takes.
    int Add(const engine::Object& owner, Listener listener) {
        const int id = ++lastId_;
        listeners_.push_back(
            {id, engine::Ref<engine::Object>(const_cast<engine::Object*>(&owner)), std::move(listener)});
        return id;
    }
    void Remove(int id) {
        for (Entry& e : listeners_)
            if (e.id == id) e.removed = true;
        if (invoking_ == 0) Compact();
    }
    // Listeners whose owner is still alive.
    bool HasListeners() const {
        for (const Entry& e : listeners_)
            if (!e.removed && e.owner) return true;
        return false;
    }
    // Calls the listeners present when the call began, in the order they were added, skipping those
    // removed or whose owner died meanwhile; a listener may add or remove listeners. Allocates nothing
    // for listeners that capture little (a pointer).
    void Invoke(Args... args) {
        ++invoking_;
        const size_t count = listeners_.size();
        for (size_t i = 0; i < count; ++i) {
            if (listeners_[i].removed || !listeners_[i].owner) continue;
            // A copy: the listener may grow the list, which moves the entries.
            const Listener call = listeners_[i].listener;
            call(args...);
        }
        if (--invoking_ == 0) Compact();
    }

private:
    struct Entry {
        int id;
        engine::Ref<engine::Object> owner;
        Listener listener;
        bool removed = false;
    };
    void Compact() {
        std::erase_if(listeners_, [](const Entry& e) { return e.removed || !e.owner; });
    }
    std::vector<Entry> listeners_;
    int lastId_ = 0;
    int invoking_ = 0;
};

}  // namespace Runner
