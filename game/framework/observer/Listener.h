#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>

#include "engine/core/Object.h"

namespace com::zelk::pattern::observer {

// One listener of the event bus: what it calls and with which payload type (void for none). Two
// listeners made from the same object and member function are equal wherever they were made; a
// listener made from a bare function object is equal only to its own copies. A listener bound to an
// engine object is skipped once that object is destroyed.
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

    std::type_index PayloadType() const { return payload_; }
    bool IsTargetAlive() const { return !bound_ || (life_ && life_->alive); }
    void Invoke(const void* payload) const { invoke_(payload); }

    bool operator==(const Listener& o) const {
        if (payload_ != o.payload_ || id_ != o.id_) return false;
        if (id_ != 0) return true;
        return target_ == o.target_ && methodSize_ == o.methodSize_ &&
               std::memcmp(method_, o.method_, methodSize_) == 0;
    }

private:
    explicit Listener(const std::type_info& payload) : payload_(payload) {}
    static uint64_t NextId();

    template <typename C>
    void Bind(C* target, const void* method, size_t size) {
        target_ = target;
        methodSize_ = size <= sizeof method_ ? size : sizeof method_;
        std::memcpy(method_, method, methodSize_);
        if constexpr (std::is_base_of_v<engine::Object, C>) {
            bound_ = true;
            life_ = static_cast<const engine::Object*>(target)->Life();
        }
    }

    std::type_index payload_;
    std::function<void(const void*)> invoke_;
    const void* target_ = nullptr;
    unsigned char method_[32] = {};
    size_t methodSize_ = 0;
    uint64_t id_ = 0;
    bool bound_ = false;
    std::shared_ptr<engine::LifeBlock> life_;
};

}  // namespace com::zelk::pattern::observer
