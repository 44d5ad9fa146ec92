#pragma once

#include <limits>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Runner::Tween {

// The scale animations of crowd members, on game time, eased out-back.
class TweeningHelper {
public:
    // The scale of a member that is not there: the smallest positive float, so nothing divides by zero
    // and the physics skips its shapes.
    static constexpr float kHiddenScale = std::numeric_limits<float>::denorm_min();
    static constexpr float kShowOvershoot = 3.0f;
    static constexpr float kHideOvershoot = 4.0f;

    // Switches the object on and grows it from the hidden scale to (1, 1, 1).
    static engine::Tween ShowSmoothly(engine::Transform* transform, float duration);
    // Shrinks the object to the hidden scale and switches it off when the shrink completes (a shrink
    // killed early leaves it on).
    static engine::Tween HideSmoothly(engine::Transform* transform, float duration);
};

}  // namespace Runner::Tween
