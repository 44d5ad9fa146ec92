/*
 * Tweens the button's rectangle to the pressed scale on pointer down and back on pointer up;
 * without a RectTransform, Awake logs an error and presses have no effect.
 */
#include "game/ui/ButtonScaleEffect.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"

void ButtonScaleEffect::Awake() {
    _rectTransform = GetGameObject()->GetTransformAs<engine::RectTransform>();
    if (!_rectTransform)
        engine::Log::Error("RectTransform is missing on " + GetGameObject()->GetName() + ".");
}

void ButtonScaleEffect::OnPointerDown(engine::PointerEventData&) {
    ScaleTo(_scaleDownFactor);
}

void ButtonScaleEffect::OnPointerUp(engine::PointerEventData&) {
    // Returns to an absolute scale of 1, so a button laid out at another scale would not get its
    // own size back.
    ScaleTo(1.0f);
}

void ButtonScaleEffect::ScaleTo(float scale) {
    if (engine::RectTransform* rect = _rectTransform.Get())
        engine::DOScale(rect, scale, _duration).SetEase(engine::Ease::OutQuad).SetOwner(*this);
}
