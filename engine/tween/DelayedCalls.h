#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/TimeBase.h"
#include "engine/tween/Tween.h"

namespace engine {

// Delayed calls are tweens (one mechanism): the handle is a tween handle (IsActive, Kill).
using DelayedCallHandle = Tween;

// Runs an action once after a wait on game or real time; dropped when its owner (named first, never
// left out) is destroyed first.
class DelayedCall {
public:
    static DelayedCallHandle After(const Object& owner, double seconds, std::function<void()> action,
                                   TimeBase base = TimeBase::Game);
};

}  // namespace engine
