#pragma once

#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenTraits.h"

namespace engine {

// A value counted from a start to an end and reported on each update (Tweens::Value): the value lives in
// the core, so there is no getter or setter to build, call or free. Plays exactly as the same count
// through a getter and a setter of a shared value would.
template <typename T>
class CountTweenCore final : public TweenCore {
public:
    CountTweenCore(T from, T to, float duration, std::function<void(T)> onValue)
        : onValue_(std::move(onValue)), value_(from), end_(to) {
        InitDuration(duration);
    }

protected:
    bool Startup() override {
        start_ = value_;
        const T end = relative_ ? TweenTraits<T>::Add(start_, end_) : end_;
        change_ = TweenTraits<T>::Sub(end, start_);
        return true;
    }

    void Apply(double loopTime, int loopIndex) override {
        const double e = EasedFraction(loopTime);
        const double factor = loopType_ == LoopType::Incremental ? loopIndex + e : e;
        const T value = TweenTraits<T>::At(start_, change_, factor);
        if constexpr (TweenTraits<T>::kDiscrete) {
            if (hasLast_ && value == last_) return;
            hasLast_ = true;
            last_ = value;
        }
        if (!LinksAlive()) {
            KillSilently();
            return;
        }
        value_ = value;
        if (onValue_) onValue_(value);
    }

    double Distance() const override { return TweenTraits<T>::Distance(change_); }

private:
    std::function<void(T)> onValue_;
    T value_;
    T end_;
    T start_{};
    T change_{};
    T last_{};
    bool hasLast_ = false;
};

}  // namespace engine
