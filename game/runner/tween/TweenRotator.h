#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEnums.h"

namespace Runner::Tween {

// Turns its object by relative Euler angles, forever.
class TweenRotator : public engine::Component {
public:
    static constexpr float kMaxStartDelay = 2.0f;

    engine::LoopType _loopType = engine::LoopType::Restart;
    engine::Ease _ease = engine::Ease::Unset;
    engine::Vector3 _relativeTargetRotation{0, 180, 0};
    float _targetPointArriveDuration = 1;
    bool _useDelayedStart = false;

    // Presets: a roller turning on about y, a smasher swinging about z.
    void SetupRoller();
    void SetupSmasher();

    void Start() override;
    void OnDestroy() override;

private:
    engine::Tween _tween;
};

}  // namespace Runner::Tween
