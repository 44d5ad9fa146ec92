#pragma once

#include <string_view>

#include "engine/tween/TweenEnums.h"

namespace engine {

// The easing formulas: map the elapsed fraction t in [0, 1] to the eased fraction (0 at t = 0, 1 at t = 1;
// back and elastic curves go past the ends in between).
class Easing {
public:
    static constexpr Ease kDefault = Ease::OutQuad;
    static constexpr float kDefaultOvershoot = 1.70158f;

    // Unset resolves to kDefault. For the back curves `overshootOrAmplitude` is the overshoot; for the
    // elastic curves it is the amplitude (at least 1) and `period` the period as a fraction of the
    // duration (0 means 0.3).
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot,
                          float period = 0);
    static Ease Resolve(Ease ease) { return ease == Ease::Unset ? kDefault : ease; }

    // The curves the tween pass computes inline, for t already in [0, 1]; Evaluate uses these very ones.
    static float OutQuad(float t) { return t * (2 - t); }
    static float OutBack(float t, float s) {
        // 1 + (s + 1)(t - 1)^3 + s(t - 1)^2
        const float u = t - 1;
        return 1 + (s + 1) * u * u * u + s * u * u;
    }

    // Names as the data files write them ("OutQuad", "InOutBack", ...).
    static std::string_view Name(Ease ease);
    static bool TryParse(std::string_view name, Ease& out);
};

}  // namespace engine
