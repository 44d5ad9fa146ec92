#pragma once

#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenTraits.h"

namespace engine {

// A tween of one value read by a getter and written by a setter.
template <typename T>
class ValueTweenCore : public TweenCore {
    static_assert(TweenTraits<T>::kSupported,
                  "No TweenTraits for this type: specialise engine::TweenTraits<T>.");

public:
    ValueTweenCore(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue) {
        InitDuration(duration);
    }

protected:
    bool Startup() override {
        if (!getter_ || !setter_) return false;
        start_ = getter_();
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
        setter_(value);
    }

    double Distance() const override { return TweenTraits<T>::Distance(change_); }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T end_;
    T start_{};
    T change_{};
    T last_{};
    bool hasLast_ = false;
};

}  // namespace engine
