/*
 * Runs one endless relative rotation, configured by the fields or a preset. Start reads the fields
 * once, so a preset has to be applied before it.
 */
#include "game/runner/tween/TweenRotator.h"

#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"

namespace Runner::Tween {

void TweenRotator::SetupRoller() {
    _relativeTargetRotation = {0, 180, 0};
    // Each loop continues from the last one's end (180, 360, 540 degrees), and the linear ease
    // keeps the speed even across the joins.
    _loopType = engine::LoopType::Incremental;
    _ease = engine::Ease::Linear;
}

void TweenRotator::SetupSmasher() {
    _relativeTargetRotation = {0, 0, 90};
    _loopType = engine::LoopType::Yoyo;
    _ease = engine::Ease::InCubic;
}

void TweenRotator::Start() {
    engine::Transform* tf = GetTransform();
    _tween = engine::DORotate(tf, _relativeTargetRotation, _targetPointArriveDuration,
                              engine::RotateMode::FastBeyond360)
                 .SetRelative(true)
                 .SetEase(_ease)
                 .SetLoops(-1, _loopType);
    if (_useDelayedStart) _tween.SetDelay(engine::Random::Range(0.0f, kMaxStartDelay));
}

void TweenRotator::OnDestroy() {
    // The tween loops without end, so it has to be killed before its transform goes away.
    engine::DOKill(GetTransform());
}

}  // namespace Runner::Tween
