#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// Weak handle to an engine object. Its boolean test is the liveness test: a destroyed object reads
// as none. Keep these instead of raw pointers across frames.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            ptr_ = object;
            life_ = static_cast<const Object*>(object)->Life();
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.RawUnchecked()), life_(other.LifeUnchecked()) {}

    T* Get() const { return IsAlive() ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return IsAlive(); }
    bool IsAlive() const { return life_ && life_->alive; }
    void Reset() { ptr_ = nullptr; life_.reset(); }

    // Identity comparison (two handles to the same object), independent of liveness.
    bool operator==(const Ref& other) const { return ptr_ == other.ptr_; }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !IsAlive(); }

    T* RawUnchecked() const { return ptr_; }
    const std::shared_ptr<LifeBlock>& LifeUnchecked() const { return life_; }

    template <typename U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeBlock> life_;
};

// The liveness test on a raw pointer that may point at a destroyed (not yet freed) object.
inline bool IsLive(const Object* object) { return object && object->IsAlive(); }

}  // namespace engine
