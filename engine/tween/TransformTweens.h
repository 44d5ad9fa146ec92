#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEnums.h"

namespace engine {

// Shortcuts over `Tweens::To` for transforms. Each tween's target is the transform, so it dies with its
// object and `Tweens::Kill(transform)` finds it. A null or dead transform gives an empty handle.

Tween DOMove(Transform* transform, Vector3 endValue, float duration);
Tween DOMoveX(Transform* transform, float endValue, float duration);
Tween DOMoveY(Transform* transform, float endValue, float duration);
Tween DOMoveZ(Transform* transform, float endValue, float duration);
Tween DOLocalMove(Transform* transform, Vector3 endValue, float duration);
Tween DOLocalMoveX(Transform* transform, float endValue, float duration);
Tween DOLocalMoveY(Transform* transform, float endValue, float duration);
Tween DOLocalMoveZ(Transform* transform, float endValue, float duration);

// Local scale.
Tween DOScale(Transform* transform, Vector3 endValue, float duration);
Tween DOScale(Transform* transform, float endValue, float duration);

// Euler angles in degrees; Fast turns each angle the shortest way, FastBeyond360 the full difference.
Tween DORotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* transform, Vector3 endEuler, float duration,
                    RotateMode mode = RotateMode::Fast);

// Hops to `endValue`: `numJumps` arcs of `jumpPower` height above the straight line, landing on the end.
// The easing applies to the whole jump.
Tween DOJump(Transform* transform, Vector3 endValue, float jumpPower, int numJumps, float duration);
Tween DOLocalJump(Transform* transform, Vector3 endValue, float jumpPower, int numJumps, float duration);

// Kills every tween of the transform; returns how many.
int DOKill(Transform* transform, bool complete = false);

}  // namespace engine
