#include "engine/tween/TransformTweens.h"

#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/JumpTweenCore.h"
#include "engine/tween/RotationTweenCore.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// The getter and setter touch the transform only while it lives: the tween checks its target first.
Tween Position(Transform* t, Vector3 end, float duration, bool local) {
    if (!IsLive(t)) return Tween();
    if (local)
        return Tweens::To<Vector3>(
            *t, [t] { return t->GetLocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end,
            duration);
    return Tweens::To<Vector3>(
        *t, [t] { return t->GetPosition(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration);
}

// One axis; the other two follow the transform as it is when each step runs.
Tween Axis(Transform* t, int axis, float end, float duration, bool local) {
    if (!IsLive(t)) return Tween();
    auto get = [t, local]() { return local ? t->GetLocalPosition() : t->GetPosition(); };
    auto component = [axis](Vector3& v) -> float& { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); };
    return Tweens::To<float>(
        *t,
        [get, component] {
            Vector3 v = get();
            return component(v);
        },
        [t, local, get, component](float value) {
            Vector3 v = get();
            component(v) = value;
            if (local)
                t->SetLocalPosition(v);
            else
                t->SetPosition(v);
        },
        end, duration);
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
    if (!IsLive(t)) return Tween();
    return Tweens::To<Vector3>(
        *t, [t] { return t->GetLocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end, duration);
}

Tween DOScale(Transform* t, float end, float duration) {
    return DOScale(t, Vector3{end, end, end}, duration);
}

Tween DORotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    if (!IsLive(t)) return Tween();
    return Tweens::Register(std::make_shared<RotationTweenCore>(t, endEuler, duration, mode, false));
}

Tween DOLocalRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    if (!IsLive(t)) return Tween();
    return Tweens::Register(std::make_shared<RotationTweenCore>(t, endEuler, duration, mode, true));
}

Tween DOJump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration) {
    if (!IsLive(t)) return Tween();
    return Tweens::Register(std::make_shared<JumpTweenCore>(t, end, jumpPower, numJumps, duration, false));
}

Tween DOLocalJump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration) {
    if (!IsLive(t)) return Tween();
    return Tweens::Register(std::make_shared<JumpTweenCore>(t, end, jumpPower, numJumps, duration, true));
}

int DOKill(Transform* t, bool complete) {
    return IsLive(t) ? Tweens::Kill(t, complete) : 0;
}

}  // namespace engine
