#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SlotTable.h"

namespace engine {

// A list of listeners that a UI control calls (a button's click). Each listener names the object it
// belongs to first and is never called once that object is destroyed. Listeners are removed by the id
// that adding them returned, since functions cannot be compared.
template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    // A slot of this event's listener table and its generation: an id kept after its listener was
    // removed names nothing, even once a new listener took the slot.
    using ListenerId = HandleId;

    ListenerId AddListener(const Object& owner, Listener listener) {
        const ListenerId id = listeners_.Add({Ref<Object>(const_cast<Object*>(&owner)), std::move(listener)});
        order_.push_back(id);
        return id;
    }
    bool RemoveListener(ListenerId id) {
        if (!listeners_.Remove(id)) return false;
        order_.erase(std::find(order_.begin(), order_.end(), id));
        return true;
    }
    void RemoveAllListeners() {
        for (ListenerId id : order_) listeners_.Remove(id);
        order_.clear();
    }
    size_t ListenerCount() const { return listeners_.LiveCount(); }

    // In the order added; listeners added or removed by a listener take effect from the next call.
    void Invoke(Args... args) const {
        std::vector<Entry> snapshot;
        snapshot.reserve(order_.size());
        for (ListenerId id : order_) snapshot.push_back(*listeners_.Resolve(id));
        for (auto& entry : snapshot)
            if (entry.owner && entry.call) entry.call(args...);
    }

private:
    struct Entry {
        Ref<Object> owner;
        Listener call;
    };
    SlotTable<Entry> listeners_;
    std::vector<ListenerId> order_;
};

}  // namespace engine
