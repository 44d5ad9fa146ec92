#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace com::zelk::pattern::observer {

// One listener of the event bus: what it calls and with which payload type (void for none). Two
// listeners made from the same object and member function are equal wherever they were made; a
// listener made from a bare function object is equal only to its own copies. A subscribed listener
// has an owner object (and, made from an engine object's member, that object too); it is skipped
// and dropped once either is destroyed.
class Listener {
public:
    template <typename C>
    static Listener Of(C* target, void (C::*method)()) {
        Listener l(typeid(void));
        l.invoke_ = [target, method](const void*) { (target->*method)(); };
        l.Bind(target, &method, sizeof method);
        return l;
    }

    template <typename C, typename T>
    static Listener Of(C* target, void (C::*method)(T)) {
        using P = std::decay_t<T>;
        Listener l(typeid(P));
        l.invoke_ = [target, method](const void* p) { (target->*method)(*static_cast<const P*>(p)); };
        l.Bind(target, &method, sizeof method);
        return l;
    }

    static Listener Of(std::function<void()> action) {
        Listener l(typeid(void));
        l.invoke_ = [action = std::move(action)](const void*) { action(); };
        l.id_ = NextId();
        return l;
    }

    template <typename T>
    static Listener OfPayload(std::function<void(T)> action) {
        using P = std::decay_t<T>;
        Listener l(typeid(P));
        l.invoke_ = [action = std::move(action)](const void* p) { action(*static_cast<const P*>(p)); };
        l.id_ = NextId();
        return l;
    }

    // A copy that compares equal but calls nothing: what a wrapper keeps to remove itself without
    // holding itself alive.
    Listener Key() const {
        Listener k(*this);
        k.invoke_ = nullptr;
        return k;
    }

    // This listener owned by `owner` (equal to this one: the owner plays no part in comparisons).
    Listener OwnedBy(const engine::Object& owner) const {
        Listener l(*this);
        l.owner_ = engine::Ref<engine::Object>(const_cast<engine::Object*>(&owner));
        return l;
    }

    std::type_index PayloadType() const { return payload_; }
    bool IsTargetAlive() const { return owner_ && (!bound_ || target_); }
    void Invoke(const void* payload) const { invoke_(payload); }

    bool operator==(const Listener& o) const {
        if (payload_ != o.payload_ || id_ != o.id_) return false;
        if (id_ != 0) return true;
        // A bound target is compared by identity, so a new object at a dead one's address differs.
        const bool sameTarget =
            bound_ ? o.bound_ && target_ == o.target_ : targetAddress_ == o.targetAddress_;
        return sameTarget && methodSize_ == o.methodSize_ &&
               std::memcmp(method_, o.method_, methodSize_) == 0;
    }

private:
    explicit Listener(const std::type_info& payload) : payload_(payload) {}
    static uint64_t NextId();

    template <typename C>
    void Bind(C* target, const void* method, size_t size) {
        targetAddress_ = target;
        methodSize_ = size <= sizeof method_ ? size : sizeof method_;
        std::memcpy(method_, method, methodSize_);
        if constexpr (std::is_base_of_v<engine::Object, C>) {
            bound_ = true;
            target_ = engine::Ref<engine::Object>(static_cast<engine::Object*>(target));
        }
    }

    std::type_index payload_;
    std::function<void(const void*)> invoke_;
    const void* targetAddress_ = nullptr;
    unsigned char method_[32] = {};
    size_t methodSize_ = 0;
    uint64_t id_ = 0;
    bool bound_ = false;
    engine::Ref<engine::Object> target_;
    engine::Ref<engine::Object> owner_;
};

}  // namespace com::zelk::pattern::observer
