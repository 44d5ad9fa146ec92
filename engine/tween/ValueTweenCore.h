/*
 * Drives one value from a getter to a setter. Startup reads the getter once to fix the curve's
 * start and change; Apply then turns loop time into a factor and writes the value there.
 */
#pragma once

#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenTraits.h"
#include "engine/tween/ValueCurve.h"

namespace engine {

// A tween of one value read by a getter and written by a setter.
template <typename T>
class ValueTweenCore : public TweenCore {
    static_assert(TweenTraits<T>::kSupported,
                  "No TweenTraits for this type: specialise engine::TweenTraits<T>.");

public:
    ValueTweenCore(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), curve_{endValue} {
        InitDuration(duration);
    }

protected:
    bool Startup() override {
        // Calling an empty std::function throws, so a missing getter or setter fails the startup
        // instead.
        if (!getter_ || !setter_) return false;
        curve_.Begin(getter_(), relative_);
        return true;
    }

    void Apply(double loopTime, int loopIndex) override {
        T value;
        // The link is checked right before the write, so the setter is not called once it is lost.
        if (!curve_.At(LoopFactor(loopTime, loopIndex), value) || !StillLinked()) return;
        setter_(value);
    }

    double Distance() const override { return curve_.Distance(); }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    ValueCurve<T> curve_;
};

}  // namespace engine
