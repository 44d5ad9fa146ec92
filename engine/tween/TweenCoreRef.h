#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {

// A share of a tween core, counted inside the core (TweenCore::Retain and Release): cores live on the main
// thread only, so the count is a plain integer, and the last share gives the core back to its pool. The
// tween pass makes and drops dozens of cores a frame; a shared control block would add a block of counts
// and their atomic updates to each.
template <typename T>
class TweenCoreRef {
public:
    TweenCoreRef() = default;
    TweenCoreRef(std::nullptr_t) {}
    // A new share of a core that still has one (TweenCore::Shared).
    explicit TweenCoreRef(T* core) : core_(core) {
        if (core_) core_->Retain();
    }
    TweenCoreRef(const TweenCoreRef& other) : TweenCoreRef(other.core_) {}
    TweenCoreRef(TweenCoreRef&& other) noexcept : core_(std::exchange(other.core_, nullptr)) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    TweenCoreRef(TweenCoreRef<U>&& other) noexcept : core_(other.Leave()) {}
    TweenCoreRef& operator=(TweenCoreRef other) noexcept {
        std::swap(core_, other.core_);
        return *this;
    }
    ~TweenCoreRef() {
        if (core_) core_->Release();
    }

    T* get() const { return core_; }
    T* operator->() const { return core_; }
    T& operator*() const { return *core_; }
    explicit operator bool() const { return core_ != nullptr; }

private:
    template <typename U>
    friend class TweenCoreRef;
    // Gives the share up without releasing it (the receiver takes it over).
    T* Leave() { return std::exchange(core_, nullptr); }

    T* core_ = nullptr;
};

}  // namespace engine
