#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

// A primitive's outline. The world's shapes (a figure's body, a shadow, a box face) fit in place, so
// a frame of them needs no heap; longer outlines (rounded panels) move to the heap.
class PointList {
public:
    static constexpr size_t kInline = 20;

    PointList() = default;
    PointList(std::initializer_list<Vector2> points) { assign(points.begin(), points.end()); }
    PointList(const std::vector<Vector2>& points) { assign(points.begin(), points.end()); }  // NOLINT

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const Vector2* data() const { return size_ <= kInline ? local_.data() : spill_.data(); }
    Vector2* data() { return size_ <= kInline ? local_.data() : spill_.data(); }
    const Vector2* begin() const { return data(); }
    const Vector2* end() const { return data() + size_; }
    Vector2* begin() { return data(); }
    Vector2* end() { return data() + size_; }
    const Vector2& operator[](size_t i) const { return data()[i]; }
    Vector2& operator[](size_t i) { return data()[i]; }
    const Vector2& front() const { return data()[0]; }
    const Vector2& back() const { return data()[size_ - 1]; }

    void clear() {
        size_ = 0;
        spill_.clear();
    }
    void reserve(size_t n) {
        if (n > kInline) spill_.reserve(n);
    }
    void push_back(Vector2 p) {
        if (size_ < kInline) {
            local_[size_++] = p;
            return;
        }
        if (size_ == kInline) spill_.assign(local_.begin(), local_.end());
        spill_.push_back(p);
        ++size_;
    }
    void assign(const Vector2* points, size_t count) {
        if (count <= kInline) {
            spill_.clear();
            std::copy(points, points + count, local_.begin());
        } else {
            spill_.assign(points, points + count);
        }
        size_ = count;
    }
    template <typename It>
    void assign(It first, It last) {
        clear();
        for (; first != last; ++first) push_back(*first);
    }

private:
    // The count first and the inline points last, so a list left empty touches only its first bytes.
    size_t size_ = 0;
    std::vector<Vector2> spill_;  // every point, once there are more than kInline
    std::array<Vector2, kInline> local_{};
};

}  // namespace engine
