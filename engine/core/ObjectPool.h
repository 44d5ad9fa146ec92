/*
 * Hands out idle items before creating new ones, with optional hooks on get, release and destroy.
 * Idle items sit in a vector used as a stack, while items in use are known only by count:
 * countAll_ covers both kinds, so the active number is the difference. The pool keeps no reference
 * of its own to an item it has handed out.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

// A pool of reusable items. Give-back of an item already in the pool is refused with an error
// (when the check is on); beyond maxSize given-back items are discarded.
template <typename T>
class ObjectPool {
public:
    ObjectPool(std::function<T()> create, std::function<void(T&)> onGet = nullptr,
               std::function<void(T&)> onRelease = nullptr, std::function<void(T&)> onDestroy = nullptr,
               bool collectionCheck = true, int defaultCapacity = 10, int maxSize = 10000)
        : create_(std::move(create)),
          onGet_(std::move(onGet)),
          onRelease_(std::move(onRelease)),
          onDestroy_(std::move(onDestroy)),
          collectionCheck_(collectionCheck),
          maxSize_(maxSize < 1 ? 1 : maxSize) {
        free_.reserve(static_cast<size_t>(defaultCapacity > 0 ? defaultCapacity : 0));
    }
    ~ObjectPool() { Clear(); }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    T Get() {
        // T needs a default constructor because of this line. The item given back last is the
        // first reused.
        T item;
        if (free_.empty()) {
            item = create_();
            ++countAll_;
        } else {
            item = std::move(free_.back());
            free_.pop_back();
        }
        if (onGet_) onGet_(item);
        return item;
    }

    // Returns false when the give-back was refused.
    bool Release(T item) {
        // Compares with == along the whole free list, so the cost of a release grows with the
        // number of idle items.
        if (collectionCheck_ && std::find(free_.begin(), free_.end(), item) != free_.end()) {
            Log::Error("Trying to release an object that has already been released to the pool.");
            return false;
        }
        // Runs also for an item about to be discarded. With maxSize 2 and two idle items, a third
        // release calls onRelease_, then onDestroy_, and lowers countAll_ by one.
        if (onRelease_) onRelease_(item);
        if (static_cast<int>(free_.size()) < maxSize_) {
            free_.push_back(std::move(item));
        } else {
            if (onDestroy_) onDestroy_(item);
            --countAll_;
        }
        return true;
    }

    // Touches idle items only: with 5 created and 3 idle, countAll_ drops to 2, the ones still in
    // use.
    void Clear() {
        for (auto& item : free_)
            if (onDestroy_) onDestroy_(item);
        countAll_ -= static_cast<int>(free_.size());
        free_.clear();
    }

    int CountAll() const { return countAll_; }
    int CountInactive() const { return static_cast<int>(free_.size()); }
    int CountActive() const { return countAll_ - CountInactive(); }

private:
    std::function<T()> create_;
    std::function<void(T&)> onGet_, onRelease_, onDestroy_;
    bool collectionCheck_;
    int maxSize_;
    int countAll_ = 0;
    std::vector<T> free_;
};

}  // namespace engine
