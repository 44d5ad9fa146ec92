/*
 * Builds the tweens that move, scale, turn and jump a transform, and hands each one to
 * Tweens::Register, whose handle goes back to the caller. Moves and scales go through Typed, which
 * makes one TransformTweenCore for a property and either one axis or all of them. Rotations and
 * jumps make their own kinds of core but follow the same order: check that the transform is live,
 * build the core, register it.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Ref.h"
#include "engine/tween/JumpTweenCore.h"
#include "engine/tween/RotationTweenCore.h"
#include "engine/tween/TransformTweenCore.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

using Property = TransformTweenCore::Property;

// The core writes the transform only while it lives: the tween checks its target first.
Tween Typed(Transform* t, Property property, int axis, Vector3 end, float duration) {
    // Checked before a core is built, so a dead transform registers nothing and the caller gets an
    // empty handle.
    if (!IsLive(t)) return Tween();
    return Tweens::Register(MakeTweenCore<TransformTweenCore>(t, property, axis, end, duration));
}

Tween Position(Transform* t, Vector3 end, float duration, bool local) {
    return Typed(t, local ? Property::LocalPosition : Property::Position, TransformTweenCore::kAllAxes, end,
                 duration);
}

// One axis; the other two follow the transform as it is when each step runs.
Tween Axis(Transform* t, int axis, float end, float duration, bool local) {
    // The end value fills all three components, so it is there whichever axis is named: DOMoveY to
    // 5 passes {5, 5, 5} with axis 1.
    return Typed(t, local ? Property::LocalPosition : Property::Position, axis, Vector3{end, end, end},
                 duration);
}

}  // namespace

Tween DOMove(Transform* t, Vector3 end, float duration) {
    return Position(t, end, duration, false);
}
Tween DOMoveX(Transform* t, float end, float duration) {
    return Axis(t, 0, end, duration, false);
}
Tween DOMoveY(Transform* t, float end, float duration) {
    return Axis(t, 1, end, duration, false);
}
Tween DOMoveZ(Transform* t, float end, float duration) {
    return Axis(t, 2, end, duration, false);
}
Tween DOLocalMove(Transform* t, Vector3 end, float duration) {
    return Position(t, end, duration, true);
}
Tween DOLocalMoveX(Transform* t, float end, float duration) {
    return Axis(t, 0, end, duration, true);
}
Tween DOLocalMoveY(Transform* t, float end, float duration) {
    return Axis(t, 1, end, duration, true);
}
Tween DOLocalMoveZ(Transform* t, float end, float duration) {
    return Axis(t, 2, end, duration, true);
}

Tween DOScale(Transform* t, Vector3 end, float duration) {
    return Typed(t, Property::LocalScale, TransformTweenCore::kAllAxes, end, duration);
}

// One number becomes the same end on each axis: 2 gives {2, 2, 2}.
Tween DOScale(Transform* t, float end, float duration) {
    return DOScale(t, Vector3{end, end, end}, duration);
}

Tween DORotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    if (!IsLive(t)) return Tween();
    return Tweens::Register(MakeTweenCore<RotationTweenCore>(t, endEuler, duration, mode, false));
}

// Differs from DORotate only in the last flag, which selects local rotation; the jumps below are
// paired the same way.
Tween DOLocalRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    if (!IsLive(t)) return Tween();
    return Tweens::Register(MakeTweenCore<RotationTweenCore>(t, endEuler, duration, mode, true));
}

Tween DOJump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration) {
    if (!IsLive(t)) return Tween();
    return Tweens::Register(MakeTweenCore<JumpTweenCore>(t, end, jumpPower, numJumps, duration, false));
}

Tween DOLocalJump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration) {
    if (!IsLive(t)) return Tween();
    return Tweens::Register(MakeTweenCore<JumpTweenCore>(t, end, jumpPower, numJumps, duration, true));
}

// A null or dead transform counts as zero kills, without a search.
int DOKill(Transform* t, bool complete) {
    return IsLive(t) ? Tweens::Kill(t, complete) : 0;
}

}  // namespace engine
