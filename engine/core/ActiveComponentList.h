#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

// The components a system steps: each adds itself when enabled and is dropped on the next pass once it
// is destroyed, disabled or its object is inactive. Weak handles, so a destroyed component is never
// touched. T keeps a private `bool listed_ = false;` and befriends this template.
template <typename T>
class ActiveComponentList {
  public:
    void Add(T* component) {
        if (!component || component->listed_) return;
        component->listed_ = true;
        items_.push_back(Ref<T>(component));
    }

    // Calls step(T&) on every live, enabled entry; entries added during the pass wait for the next.
    // The list is closed up in the same pass; it is checked again only when some object died or some
    // component was switched on or off meanwhile.
    template <typename Fn>
    void ForEach(Fn&& step) {
        Pass(step, true);
    }

    // The same for a step that never enables, disables, makes or destroys anything (nor runs code that
    // might): nothing changes during the pass, so the one pass also drops what it skips.
    template <typename Fn>
    void ForEachSelfContained(Fn&& step) {
        Pass(step, false);
    }

    size_t Size() const { return items_.size(); }

  private:
    template <typename Fn>
    void Pass(Fn& step, bool mayChange) {
        const uint64_t stamp = mayChange ? Object::ActivityStamp() : 0;
        const size_t n = items_.size();
        size_t out = 0;
        for (size_t i = 0; i < n; ++i) {
            T* c = items_[i].Get();
            if (!c) continue;
            if (!c->IsActiveAndEnabled()) {
                c->listed_ = false;
                continue;
            }
            step(*c);
            if (out != i) items_[out] = std::move(items_[i]);
            ++out;
        }
        if (!mayChange) {
            items_.resize(out);
            return;
        }
        for (size_t i = n; i < items_.size(); ++i) items_[out++] = std::move(items_[i]);
        items_.resize(out);
        if (Object::ActivityStamp() != stamp) Compact();
    }

    void Compact() {
        size_t out = 0;
        for (size_t i = 0; i < items_.size(); ++i) {
            T* c = items_[i].Get();
            if (!c) continue;
            if (!c->IsActiveAndEnabled()) {
                c->listed_ = false;
                continue;
            }
            if (out != i) items_[out] = std::move(items_[i]);
            ++out;
        }
        items_.resize(out);
    }

    std::vector<Ref<T>> items_;
};

}  // namespace engine
