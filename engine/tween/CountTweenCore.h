#pragma once

#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenTraits.h"
#include "engine/tween/ValueCurve.h"

namespace engine {

// A value counted from a start to an end and reported on each update (Tweens::Value): the value lives in
// the core, so there is no getter or setter to build, call or free. Plays exactly as the same count
// through a getter and a setter of a shared value would.
template <typename T>
class CountTweenCore final : public TweenCore {
public:
    CountTweenCore(T from, T to, float duration, std::function<void(T)> onValue)
        : onValue_(std::move(onValue)), value_(from), curve_{to} {
        InitDuration(duration);
    }

protected:
    bool Startup() override {
        curve_.Begin(value_, relative_);
        return true;
    }

    void Apply(double loopTime, int loopIndex) override {
        T value;
        if (!curve_.At(LoopFactor(loopTime, loopIndex), value) || !StillLinked()) return;
        value_ = value;
        if (onValue_) onValue_(value);
    }

    double Distance() const override { return curve_.Distance(); }

private:
    std::function<void(T)> onValue_;
    T value_;
    ValueCurve<T> curve_;
};

}  // namespace engine
