#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectTransform.h"

// Press feedback for a button: its rectangle shrinks while the pointer holds it and grows back on
// release. A new press does not stop a tween still running; the two run side by side.
class ButtonScaleEffect : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    float _scaleDownFactor = 0.8f;
    // Seconds of game time.
    float _duration = 0.25f;
    engine::Ref<engine::RectTransform> _rectTransform;

    bool WantsFrameCallbacks() const override { return false; }
    void Awake() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    void ScaleTo(float scale);
};
