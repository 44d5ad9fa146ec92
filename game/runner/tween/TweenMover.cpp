/*
 * Starts one endless move tween per object and ends it with the object.
 */
#include "game/runner/tween/TweenMover.h"

#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"

namespace Runner::Tween {

void TweenMover::Start() {
    engine::Transform* tf = GetTransform();
    // The target is fixed from the position at Start: from x = 10, the default offset of -6 gives
    // x = 4.
    _tween = engine::DOMove(tf, tf->GetPosition() + _relativeTargetPoint, _targetPointArriveDuration)
                 .SetEase(_ease)
                 .SetLoops(-1, _loopType);
    if (_useDelayedStart) _tween.SetDelay(engine::Random::Range(0.0f, kMaxStartDelay));
}

void TweenMover::OnDestroy() {
    engine::DOKill(GetTransform());
}

}  // namespace Runner::Tween
