#pragma once

#include <cassert>
#include <cstddef>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/ObjectTable.h"

namespace engine {

// Handle to an engine object: a slot of the world's object table and its generation, with the typed
// address, which is handed out only while the slot still has that generation. Its boolean test
// is the liveness test: a destroyed object reads as none. Equality is identity: two handles are equal
// when they were made for the same object, so a handle to a dead object never equals one to a live
// object, even one that took its slot or its address. Keep these instead of raw pointers across frames.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            id_ = static_cast<const Object*>(object)->GetHandleId();
            ptr_ = object;
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : id_(other.Id()), ptr_(other.AddressUnchecked()) {}

    T* Get() const { return IsAlive() ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return IsAlive(); }
    bool IsAlive() const { return ObjectTable::Current().Resolve(id_) != nullptr; }
    void Reset() {
        id_ = {};
        ptr_ = nullptr;
    }
    HandleId Id() const { return id_; }
    // For conversions only: may point at freed memory.
    T* AddressUnchecked() const { return ptr_; }

    bool operator==(const Ref& other) const { return id_ == other.id_; }
    // Against a raw pointer: the same live object (a dead handle equals only nullptr).
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !IsAlive(); }

    template <typename U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

private:
    HandleId id_;
    T* ptr_ = nullptr;
};

// The liveness test on a raw pointer that may point at a destroyed (not yet freed) object.
inline bool IsLive(const Object* object) { return object && object->IsAlive(); }

// The engine's registries of raw pointers (update list, colliders and bodies, UI nodes, children) drop
// an entry before its object leaves the table; debug builds check it wherever a registry is read.
inline void AssertRegistered([[maybe_unused]] const Object* object) {
    assert(object && object->IsAlive() && "a registry still lists a destroyed object");
}

}  // namespace engine
