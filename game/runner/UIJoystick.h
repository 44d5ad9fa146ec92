#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "game/runner/so/InputChannelSO.h"

namespace Runner {

// A floating joystick read from the primary pointer: the background jumps under the press, dragging
// away from it gives a value per axis, and everything it sees goes out on the input channel. It must
// sit on an overlay canvas, whose world positions are screen pixels.
class UIJoystick : public engine::Component {
public:
    // Longest press, in seconds of game time, that counts as a tap.
    static constexpr float TapThreshold = 0.2f;

    // Set in the scene.
    engine::Ref<engine::CanvasGroup> _background;
    // The shared channel asset.
    std::shared_ptr<SO::InputChannelSO> _inputChannelSo;
    float _pressedOpacity = 0.5f;
    // Drag distance for a full value, as a fraction of the screen width.
    float _maxRange = 0.2f;
    bool _horizontalAxisEnabled = true;
    bool _verticalAxisEnabled = true;
    bool _isCenterDynamic = false;

    engine::Vector2 JoystickValue() const { return _joystickValue; }
    engine::Transform* KnobTransform() const { return _knobTransform.Get(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InputChannelSoOnSetActiveInput(bool activeness);
    float EvaluateInputValue(float input) const;
    void SetJoystickPosition();
    void CalculateAndUpdateInput();
    void ResetJoystick();

    engine::Ref<engine::Transform> _knobTransform;
    engine::Vector2 _joystickValue;
    float _initialOpacity = 1.0f;
    float _touchTime = 0;
    int _setActiveSubscription = 0;
};

}  // namespace Runner
