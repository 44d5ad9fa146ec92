#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

// A primitive's outline. The world's shapes (a figure's body, a shadow, a box face) fit in place, so
// a frame of them needs no heap; longer outlines (rounded panels) move to the heap. A list can also
// show points its maker keeps (a render list's buffer for the frame) without copying them; a copy of
// it, or a change to it, owns its points again.
class PointList {
public:
    static constexpr size_t kInline = 20;

    PointList() = default;
    PointList(std::initializer_list<Vector2> points) { assign(points.begin(), points.end()); }
    PointList(const std::vector<Vector2>& points) { assign(points.begin(), points.end()); }  // NOLINT
    PointList(const PointList& other) { CopyFrom(other); }
    PointList(PointList&& other) noexcept { MoveFrom(other); }
    PointList& operator=(const PointList& other) {
        if (this != &other) CopyFrom(other);
        return *this;
    }
    PointList& operator=(PointList&& other) noexcept {
        if (this != &other) MoveFrom(other);
        return *this;
    }
    ~PointList() = default;

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const Vector2* data() const { return shown_ ? shown_ : Owned(); }
    Vector2* data() {
        Own();
        return Owned();
    }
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
        shown_ = nullptr;
        spill_.clear();
    }
    void reserve(size_t n) {
        Own();
        if (n > kInline) spill_.reserve(n);
    }
    void push_back(Vector2 p) {
        Own();
        if (size_ < kInline) {
            local_[size_++] = p;
            return;
        }
        if (size_ == kInline) spill_.assign(local_.begin(), local_.end());
        spill_.push_back(p);
        ++size_;
    }
    void assign(const Vector2* points, size_t count) {
        shown_ = nullptr;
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
    // Shows count points kept elsewhere, which must stay as they are while this list is read.
    void Show(const Vector2* points, size_t count) {
        if (!spill_.empty()) spill_.clear();
        shown_ = points;
        size_ = count;
    }

private:
    const Vector2* Owned() const { return size_ <= kInline ? local_.data() : spill_.data(); }
    Vector2* Owned() { return size_ <= kInline ? local_.data() : spill_.data(); }
    // Copies shown points in, so they can be changed.
    void Own() {
        if (shown_) assign(shown_, size_);
    }
    void CopyFrom(const PointList& other) {
        if (other.shown_) {
            assign(other.shown_, other.size_);
            return;
        }
        shown_ = nullptr;
        spill_ = other.spill_;
        if (other.size_ <= kInline)
            std::copy(other.local_.begin(), other.local_.begin() + other.size_, local_.begin());
        size_ = other.size_;
    }
    // A moved list shows what the other showed.
    void MoveFrom(PointList& other) {
        if (other.shown_) {
            Show(other.shown_, other.size_);
        } else if (other.size_ <= kInline) {
            CopyFrom(other);
        } else {
            shown_ = nullptr;
            spill_ = std::move(other.spill_);
            size_ = other.size_;
        }
        other.clear();
    }

    // The count first and the inline points last, so a list left empty or showing others' points
    // touches only its first bytes.
    size_t size_ = 0;
    const Vector2* shown_ = nullptr;  // the points shown, when they are kept elsewhere
    std::vector<Vector2> spill_;      // every point, once there are more than kInline
    std::array<Vector2, kInline> local_{};
};

}  // namespace engine
