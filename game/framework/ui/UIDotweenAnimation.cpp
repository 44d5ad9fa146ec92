/*
 * Turns one animation record into an engine tween. Initialize stores the rectangle and, on
 * request, puts it at From; Play then tweens it to To from where it stands. Play keeps no hold on
 * the tween it returns, so stopping it is up to the caller.
 */
#include "game/framework/ui/UIDotweenAnimation.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"

namespace com::zelk::ui::runtime {

using namespace engine;

// Scales keep z at 1: a rectangle of depth scale 0 cannot be inverted, which breaks hit tests.
void UIDotweenAnimation::Initialize(RectTransform* rectTarget, bool isReset) {
    _rectTarget = rectTarget;
    RectTransform* rt = _rectTarget.Get();
    // The rectangle is already stored, so a call without a reset binds the record and leaves the
    // target unmoved.
    if (!isReset || !rt) return;
    switch (animationType) {
        case AnimationType::Scale:
            rt->SetLocalScale({From.x, From.y, 1});
            break;
        case AnimationType::Move:
            rt->SetAnchoredPosition(From);
            break;
        case AnimationType::Rotate:
            rt->SetLocalEulerAngles({From.x, From.y, 0});
            break;
        case AnimationType::None:
            break;
    }
}

Tween UIDotweenAnimation::Play() const {
    RectTransform* rt = _rectTarget.Get();
    if (!rt) return Tween();
    Tween tween;
    switch (animationType) {
        case AnimationType::Scale:
            tween = DOScale(rt, Vector3{To.x, To.y, 1}, Duration);
            break;
        case AnimationType::Move:
            tween = DOAnchorPos(rt, To, Duration);
            break;
        case AnimationType::Rotate:
            tween = DOLocalRotate(rt, Vector3{To.x, To.y, 0}, Duration, RotateMode::Fast);
            break;
        case AnimationType::None:
            return Tween();
    }
    tween.SetDelay(Delay).SetLoops(Loop, LoopType).SetEase(Ease);
    // With a To.y of 90, a rectangle at 30 degrees ends at 120 when relative and at 90 otherwise.
    if (animationType == AnimationType::Rotate && IsRelative) tween.SetRelative(true);
    return tween;
}

}  // namespace com::zelk::ui::runtime
