#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEnums.h"

namespace Runner::Tween {

// Slides its object back and forth (or on) by a relative offset, forever, from its first frame or a
// random moment within the first 2 s.
class TweenMover : public engine::Component {
public:
    static constexpr float kMaxStartDelay = 2.0f;

    engine::Ease _ease = engine::Ease::InOutQuad;
    engine::LoopType _loopType = engine::LoopType::Yoyo;
    engine::Vector3 _relativeTargetPoint{-6, 0, 0};
    float _targetPointArriveDuration = 2;
    bool _useDelayedStart = true;

    void Start() override;
    void OnDestroy() override;

private:
    engine::Tween _tween;
};

}  // namespace Runner::Tween
