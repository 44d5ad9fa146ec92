#pragma once

#include "engine/tween/TweenTraits.h"

namespace engine {

// The start, change and last written value of a tween of one value, whatever holds the value.
template <typename T>
struct ValueCurve {
    T end;
    T start{};
    T change{};
    T last{};
    bool hasLast = false;

    void Begin(T from, bool relative) {
        start = from;
        const T target = relative ? TweenTraits<T>::Add(start, end) : end;
        change = TweenTraits<T>::Sub(target, start);
    }
    // The value at the factor; false when a stepped value would only repeat the last one.
    bool At(double factor, T& value) {
        value = TweenTraits<T>::At(start, change, factor);
        if constexpr (TweenTraits<T>::kDiscrete) {
            if (hasLast && value == last) return false;
            hasLast = true;
            last = value;
        }
        return true;
    }
    double Distance() const { return TweenTraits<T>::Distance(change); }
};

}  // namespace engine
