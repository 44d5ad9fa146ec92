#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

// A list of listeners that a UI control calls (a button's click). Each listener names the object it
// belongs to first and is never called once that object is destroyed. Listeners are removed by the id
// that adding them returned, since functions cannot be compared.
template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = int;

    ListenerId AddListener(const Object& owner, Listener listener) {
        const ListenerId id = nextId_++;
        listeners_.push_back({id, Ref<Object>(const_cast<Object*>(&owner)), std::move(listener)});
        return id;
    }
    bool RemoveListener(ListenerId id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->id == id) {
                listeners_.erase(it);
                return true;
            }
        return false;
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        auto snapshot = listeners_;
        for (auto& entry : snapshot)
            if (entry.owner && entry.call) entry.call(args...);
    }

private:
    struct Entry {
        ListenerId id;
        Ref<Object> owner;
        Listener call;
    };
    std::vector<Entry> listeners_;
    ListenerId nextId_ = 1;
};

}  // namespace engine
