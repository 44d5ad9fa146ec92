#pragma once

#include "engine/tween/TweenCore.h"

namespace engine {

// A tween that changes nothing: the core of a delayed call (its callback is the completion).
class IntervalCore : public TweenCore {
public:
    explicit IntervalCore(float duration) : TweenCore(Kind::Interval) { InitDuration(duration); }

protected:
    bool Startup() override { return true; }
    void Apply(double, int) override {}
};

}  // namespace engine
